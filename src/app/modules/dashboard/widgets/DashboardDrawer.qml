import QtQuick
import QtQuick.Templates as T
import Kovanta

// A drawer of the dashboard page: a panel that slides in from the left or right edge over a
// dimmed page. It belongs to the page, so a page pushed on top covers it, and it is still
// open when that page closes. A tap on the dimmed page, Escape or Back closes it. While open
// it holds the keyboard: its first control takes the focus, Tab goes round its own controls
// only, and once it closes the focus goes back to the control that opened it.
FocusScope {
    id: drawer

    property bool fromRight: false
    property real panelWidth: 280
    property bool opened: false
    default property alias content: panel.data
    // Read by the window's key rules (WindowKeyRules).
    readonly property bool keepsTabInside: opened
    property Item opener: null
    property bool openedByKeyboard: false

    function open() {
        if (opened)
            return;
        opener = Window.activeFocusItem;
        const control = opener as T.Control;
        openedByKeyboard = control !== null && control.visualFocus;
        opened = true;
        if (!KeyboardFocus.focusFirstIn(drawer, openedByKeyboard))
            forceActiveFocus();
    }
    function close() {
        if (!opened)
            return;
        const hadFocus = drawer.activeFocus;
        opened = false;
        if (hadFocus && opener)
            opener.forceActiveFocus(openedByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason);
        opener = null;
    }

    visible: opened || slide.running
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
            drawer.close();
            event.accepted = true;
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: drawer.opened ? 0.4 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 200
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: drawer.close()
        }
    }

    Item {
        id: panel

        width: Math.min(drawer.panelWidth, drawer.width)
        height: drawer.height
        x: drawer.fromRight ? (drawer.opened ? drawer.width - width : drawer.width) : (drawer.opened ? 0 : -width)

        Behavior on x {
            NumberAnimation {
                id: slide

                duration: 200
            }
        }

        // Presses on the panel stay on the panel.
        MouseArea {
            anchors.fill: parent
            z: -1
        }
    }
}
