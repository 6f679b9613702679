pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kovanta

// The "Save Bill" speed dial: a round save button that opens upwards into the host's actions
// (each with its label and icon) and shows a close icon while open.
Item {
    id: dial

    property SpeedDialActions actions: null
    property bool open: false
    property url saveIcon

    implicitWidth: Math.max(mainButton.width, actionColumn.implicitWidth)
    implicitHeight: mainButton.height + (open ? actionColumn.implicitHeight + 12 : 0)
    onVisibleChanged: {
        if (!visible)
            open = false;
    }

    Column {
        id: actionColumn

        anchors.right: parent.right
        anchors.bottom: mainButton.top
        anchors.bottomMargin: 12
        spacing: 12
        visible: dial.open

        Repeater {
            model: dial.open ? dial.actions : null

            Row {
                id: action

                required property int index
                required property string label
                required property url icon
                required property color background
                required property color foreground

                anchors.right: parent.right
                spacing: 8
                layoutDirection: Qt.RightToLeft

                RoundButton {
                    objectName: "speedDialAction" + action.index
                    width: 48
                    height: 48
                    anchors.verticalCenter: parent.verticalCenter
                    icon.source: action.icon
                    icon.color: action.foreground
                    Material.background: action.background
                    Accessible.name: action.label
                    onClicked: {
                        dial.open = false;
                        dial.actions.trigger(action.index);
                    }
                }

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: action.label
                    textFormat: Text.PlainText
                    color: action.foreground
                    font.bold: true
                    padding: 6
                    background: Rectangle {
                        radius: 4
                        color: action.background
                    }
                }
            }
        }
    }

    RoundButton {
        id: mainButton

        objectName: "speedDial"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 56
        height: 56
        highlighted: true
        icon.source: dial.open ? CommonActions.assetUrl("assets/widgetIcons/close.svg") : dial.saveIcon
        icon.color: "white"
        ToolTip.text: "Save Bill"
        ToolTip.visible: hovered
        Accessible.name: "Save Bill"
        onClicked: dial.open = !dial.open
    }
}
