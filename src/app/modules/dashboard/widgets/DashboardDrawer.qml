import QtQuick

// A drawer of the dashboard page: a panel that slides in from the left or right edge over a
// dimmed page. It belongs to the page, so a page pushed on top covers it, and it is still
// open when that page closes. A tap on the dimmed page, Escape or Back closes it.
FocusScope {
    id: drawer

    property bool fromRight: false
    property real panelWidth: 280
    property bool opened: false
    default property alias content: panel.data

    function open() {
        opened = true;
    }
    function close() {
        opened = false;
    }

    visible: opened || slide.running
    onOpenedChanged: {
        if (opened)
            forceActiveFocus();
    }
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
