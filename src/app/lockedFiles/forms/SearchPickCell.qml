import QtQuick
import QtQuick.Controls
import Kovanta

// A searchable pick: the closed field shows the picked entry's main text (or nothing).
FieldFrame {
    id: cell

    Column {
        width: cell.width

        Label {
            text: cell.field ? cell.field.label : ""
            textFormat: Text.PlainText
            font.pixelSize: 12
        }

        Button {
            objectName: cell.field ? cell.field.key : ""
            width: cell.width
            flat: true
            text: cell.field ? cell.field.displayText : ""
            enabled: cell.field ? cell.field.enabled && !cell.field.readOnly : true
            Accessible.name: cell.field ? cell.field.label : ""
            onClicked: picker.open()
        }
    }

    SearchPickerPopup {
        id: picker

        field: cell.field
    }
}
