pragma ComponentBehavior: Bound
// (The delegates use this file's ids. Qt 6.4 cannot make a Loader's component or a view's
// header or footer in a bound file: keep those out of it.)

import QtQuick
import Kovanta

// A titled group of a form: its fields in the card's wrapping row.
MyCard {
    id: card

    property FormCells groupCells: null

    Repeater {
        model: card.groupCells

        Item {
            id: member

            required property var spans
            required property QtObject field

            width: FormGrid.cellWidth(spans, AppResponsiveWidget.windowWidth, card.availableWidth, 8)
            height: memberCell.height
            visible: member.field !== null && (member.field as FormField).shown

            FormFieldCell {
                id: memberCell

                width: member.width
                field: member.field as FormField
            }
        }
    }
}
