pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kovanta

// A speed dial: a round button (named by label) in the page's bottom right corner that opens
// upwards into its actions (each with its label and icon) and shows a close icon while open.
// While open, the page under it is dimmed and a press on the dimming (or Escape) closes it,
// so the page's own buttons never show between the actions. The cart page's is "Save Bill".
Item {
    id: dial

    property SpeedDialActions actions: null
    property bool open: false
    property url mainIcon
    property string label: "Save Bill"
    // Opened from the keyboard: the first action takes the focus, and Escape gives it back.
    property bool keyboardOpened: false

    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.margins: Themes.floatingButtonMargin
    // Above the page's content, with the dimming between them.
    z: 2
    implicitWidth: Math.max(mainButton.width, actionColumn.implicitWidth)
    implicitHeight: mainButton.height + (open ? actionColumn.implicitHeight + 12 : 0)
    onVisibleChanged: {
        if (!visible)
            open = false;
    }

    // Takes every press, wheel turn and hover over the page while the dial is open.
    Rectangle {
        objectName: "speedDialBackdrop"
        parent: dial.parent
        anchors.fill: parent
        z: dial.z - 1
        visible: dial.open
        color: Qt.rgba(0, 0, 0, 0.32)

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onClicked: dial.open = false
            onWheel: wheel => wheel.accepted = true
        }
    }

    // A plain card behind the open actions: nothing of the dimmed page (a line's delete
    // button, a figure) shows between or behind them.
    Rectangle {
        objectName: "speedDialActionsCard"
        anchors.fill: actionColumn
        anchors.margins: -8
        visible: dial.open
        radius: 8
        color: Material.backgroundColor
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

                // The label is part of the action: a press on it does what the icon does.
                function trigger() {
                    if (!actionButton.enabled)
                        return;
                    // Closing the dial destroys this row: what the call needs is read first.
                    const actions = dial.actions;
                    const index = action.index;
                    dial.open = false;
                    actions.trigger(index);
                }

                anchors.right: parent.right
                spacing: 8
                layoutDirection: Qt.RightToLeft

                RoundButton {
                    id: actionButton

                    objectName: "speedDialAction" + action.index
                    width: 48
                    height: 48
                    anchors.verticalCenter: parent.verticalCenter
                    icon.source: action.icon
                    icon.color: action.foreground
                    Material.background: action.background
                    Accessible.name: action.label
                    enabled: dial.actions !== null && !dial.actions.running
                    onClicked: action.trigger()
                    Keys.onEscapePressed: {
                        dial.open = false;
                        mainButton.forceActiveFocus(Qt.TabFocusReason);
                    }
                    Component.onCompleted: {
                        if (action.index === 0 && dial.keyboardOpened)
                            actionButton.forceActiveFocus(Qt.TabFocusReason);
                    }

                    FocusMark {
                        shown: actionButton.visualFocus
                        cornerRadius: actionButton.height / 2
                    }
                }

                Label {
                    objectName: "speedDialLabel" + action.index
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

                    TextTap {
                        onTapped: action.trigger()
                    }
                }
            }
        }
    }

    FloatingButton {
        id: mainButton

        objectName: "speedDial"
        // The dial itself keeps the distance from the page's corner.
        anchors.margins: 0
        tip: dial.label
        // Open, the button closes the dial: its tip would lie over the nearest action.
        tipHeld: dial.open
        icon.source: dial.open ? CommonActions.assetUrl("assets/widgetIcons/close.svg") : dial.mainIcon
        icon.color: "white"
        onClicked: {
            dial.keyboardOpened = mainButton.visualFocus;
            dial.open = !dial.open;
        }
        Keys.onEscapePressed: event => {
            event.accepted = dial.open;
            dial.open = false;
        }
    }
}
