import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// One summary row of the sale value page (either tab): the name's square avatar, the name
// and "n PC | ₹…". A tap does nothing.
Pane {
    id: row

    property string rowName
    property string rowLine

    padding: 8

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        MyTextAvatar {
            objectName: "avatar"
            name: row.rowName
            shape: "rectangle"
            size: 40
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Label {
                objectName: "name"
                text: row.rowName
                textFormat: Text.PlainText
                font.bold: true
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Label {
                objectName: "line"
                text: row.rowLine
                textFormat: Text.PlainText
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
    }
}
