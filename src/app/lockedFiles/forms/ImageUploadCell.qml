import QtQuick
import QtQuick.Controls
import Kovanta

// An image to upload. A field whose opener gives its upload state ("uploadTarget", with
// "slot" and "folder") shows the image area: upload button, progress, or the stored picture
// with its remove button. Otherwise: the stored file name and a button that asks the opener
// to upload.
FieldFrame {
    id: cell

    readonly property var settings: cell.field ? cell.field.extra : ({})
    readonly property UploadTarget target: cell.settings.uploadTarget ? cell.settings.uploadTarget as UploadTarget : null

    showsLabel: false

    Loader {
        id: shown

        x: cell.target ? Math.max(0, (cell.width - width) / 2) : 0
        sourceComponent: cell.target ? imageArea : plainButton

        Component {
            id: imageArea

            ImageUploadField {
                property FormField field: null
                readonly property var settings: field ? field.extra : ({})

                target: settings.uploadTarget ? settings.uploadTarget as UploadTarget : null
                slot: settings.slot || "firstImage"
                folder: settings.folder || "profilePicture"
            }
        }

        Component {
            id: plainButton

            Row {
                id: plain

                property FormField field: null

                spacing: 8

                Button {
                    objectName: plain.field ? plain.field.key : ""
                    text: plain.field ? plain.field.label : ""
                    enabled: plain.field ? plain.field.enabled && !plain.field.readOnly : true
                    Accessible.name: text
                    onClicked: plain.field.requestUpload()
                }

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: plain.field ? plain.field.displayText : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                }
            }
        }

        // The area shows this field (the components above cannot see this file's ids).
        Binding {
            target: shown.item
            property: "field"
            value: cell.field
        }
    }
}
