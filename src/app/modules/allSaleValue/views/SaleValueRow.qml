import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// One summary row of the sale value page (either tab): the name's square avatar, the name
// and "n PC | ₹…". A tap does nothing.
Pane {
    id: row

    // The list's roles.
    required property string name
    required property string line

    padding: 8

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        MyTextAvatar {
            objectName: "avatar"
            name: row.name
            shape: "rectangle"
            size: 40
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Label {
                objectName: "name"
                text: row.name
                textFormat: Text.PlainText
                font.bold: true
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Label {
                objectName: "line"
                text: row.line
                textFormat: Text.PlainText
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
    }
}
