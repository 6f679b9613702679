pragma ComponentBehavior: Bound
// (The delegates use this file's ids. Qt 6.4 cannot make a Loader's component or a view's
// header or footer in a bound file: keep those out of it.)

import QtQuick
import QtQuick.Controls
import Kovanta

// One chip per option; a press picks or unpicks it. Picked ids that are not offered stay
// in the value and are not drawn.
FieldFrame {
    id: cell

    Flow {
        id: chips

        objectName: cell.field ? cell.field.key : ""
        width: cell.width
        spacing: 6

        Repeater {
            model: cell.field ? cell.field.choices : []

            Button {
                id: chip

                required property var modelData

                objectName: "chip " + chip.modelData.id
                text: chip.modelData.text
                checkable: true
                checked: cell.field ? cell.field.pickedIds.indexOf(chip.modelData.id) >= 0 : false
                enabled: cell.field ? cell.field.enabled && !cell.field.readOnly : true
                Accessible.name: text
                onClicked: cell.field.toggleChip(chip.modelData.id)
            }
        }
    }
}
