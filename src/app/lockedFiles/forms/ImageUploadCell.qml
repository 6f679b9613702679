import QtQuick
import QtQuick.Controls
import Kovanta

// An image to upload: the stored file name, and a button that asks the opener to upload.
FieldFrame {
    id: cell

    Row {
        spacing: 8

        Button {
            objectName: cell.field ? cell.field.key : ""
            text: cell.field ? cell.field.label : ""
            enabled: cell.field ? cell.field.enabled && !cell.field.readOnly : true
            Accessible.name: text
            onClicked: cell.field.requestUpload()
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: cell.field ? cell.field.displayText : ""
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
        }
    }
}
