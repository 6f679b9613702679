import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// One staff login in the list: photo (or initials), name, access level and contact number,
// with the edit button at the end. No background of its own: the list's shows through, and
// every painted item costs each frame while the list scrolls.
Control {
    id: row

    property string name
    property string levelName
    property string contact
    // The photo's media address; empty shows the initials instead.
    property string photoAddress

    signal editPressed
    signal dialPressed

    padding: 8
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    contentItem: RowLayout {
        spacing: 12

        Item {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40

            MyThumbnail {
                visible: row.photoAddress !== ""
                imageUrl: row.photoAddress
                size: 40
            }

            MyTextAvatar {
                visible: row.photoAddress === ""
                name: row.name
                shape: "rectangle"
                size: 40
            }
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Label {
                objectName: "staffName"
                text: row.name
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 16
                maximumLineCount: 1
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Label {
                objectName: "levelName"
                text: row.levelName
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            // A plain pressable text: a styled flat button per row costs more than the row.
            AbstractButton {
                objectName: "contactBadge"
                padding: 4
                text: "\u260E " + row.contact
                font.pixelSize: 13
                contentItem: Label {
                    text: "\u260E " + row.contact
                    font.pixelSize: 13
                    textFormat: Text.PlainText
                }
                HoverTip {
                    text: "Call " + row.contact
                }
                Accessible.name: "Call " + row.contact
                onClicked: row.dialPressed()
            }
        }

        ListTrailingIcon {
            onPressed: row.editPressed()
        }
    }
}
