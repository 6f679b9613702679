import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// One access level in the list: initials, name and its kind badge; custom levels have a
// menu with their edit, page-access and activity-access forms.
Pane {
    id: row

    property string name
    property string badgeText
    property bool hasMenu: false

    signal editPressed
    signal pageAccessPressed
    signal activityAccessPressed

    padding: 8

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        MyTextAvatar {
            name: row.name
            shape: "rectangle"
            size: 40
        }

        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true

            FitLabel {
                objectName: "accessName"
                text: row.name
                font.bold: true
                font.pixelSize: 16
                Layout.fillWidth: true
            }

            Rectangle {
                objectName: "levelBadge"
                implicitWidth: badge.implicitWidth + 12
                implicitHeight: badge.implicitHeight + 6
                radius: 4
                color: "#1976d2"

                Label {
                    id: badge

                    anchors.centerIn: parent
                    text: row.badgeText
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 12
                }
            }
        }

        ToolButton {
            objectName: "editOptions"
            visible: row.hasMenu
            text: "\u22EE"
            font.pixelSize: 20
            HoverTip {
                text: "Edit Options"
            }
            Accessible.name: "Edit Options"
            onClicked: options.popup()

            Menu {
                id: options

                MenuItem {
                    objectName: "editEntry"
                    text: "Edit"
                    icon.source: CommonActions.assetUrl("assets/widgetIcons/edit.svg")
                    onTriggered: row.editPressed()
                }
                MenuItem {
                    objectName: "pageAccessEntry"
                    text: "Page Access"
                    icon.source: CommonActions.assetUrl("assets/widgetIcons/album.svg")
                    onTriggered: row.pageAccessPressed()
                }
                MenuItem {
                    objectName: "activityAccessEntry"
                    text: "Activity Access"
                    icon.source: CommonActions.assetUrl("assets/icons/eyeOpen.svg")
                    onTriggered: row.activityAccessPressed()
                }
            }
        }
    }
}
