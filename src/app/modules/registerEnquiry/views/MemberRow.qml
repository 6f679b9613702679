import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// One member of the register: picture (or initials), name, city and the phone badge, with
// the edit button at the end.
Pane {
    id: row

    property string name
    property string city
    property string contact
    // The picture's media address; empty shows the initials instead.
    property string photoAddress

    signal tapped
    signal editPressed
    signal dialPressed

    padding: 8
    Accessible.role: Accessible.Button
    Accessible.name: row.name

    TapHandler {
        onTapped: row.tapped()
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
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

            FitLabel {
                objectName: "memberName"
                text: row.name
                font.bold: true
                font.pixelSize: 16
                Layout.fillWidth: true
            }

            Label {
                objectName: "memberCity"
                text: row.city
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Button {
                objectName: "contactBadge"
                padding: 4
                highlighted: true
                text: "\u260E " + row.contact
                font.pixelSize: 13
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
