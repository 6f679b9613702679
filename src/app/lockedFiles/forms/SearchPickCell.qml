import QtQuick
import QtQuick.Controls
import Kovanta

// A searchable pick: the closed field shows the picked entry's text (or its placeholder),
// and under it the entry's second line, so a pick reads as what it is, not only a figure.
FieldFrame {
    id: cell

    focusTarget: closed

    Column {
        width: cell.width

        ClosedPickerField {
            id: closed

            width: cell.width
            field: cell.field
            onActivated: picker.open()
        }

        Label {
            objectName: "pickedSubText"
            width: cell.width
            visible: text !== ""
            text: cell.field ? cell.field.displaySubText : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 12
            opacity: 0.75
        }
    }

    SearchPickerPopup {
        id: picker

        field: cell.field
    }
}
