import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kovanta

// The progress button. Its look follows `buttonState` ("idle", "loading", "success",
// "fail"); `pressed` is emitted only while the state is "idle". The button is at most this
// item's width wide and sits centred in its height; while loading it narrows to a circle.
Item {
    id: root

    property string text
    property string buttonState: "idle"
    property alias icon: look.idleIcon
    property int fontSize: 15

    signal pressed

    // What a click does (Enter in the form's last field): `pressed` only while "idle".
    function press() {
        button.clicked();
    }

    implicitWidth: 350
    implicitHeight: 40

    RmButtonLook {
        id: look

        buttonState: root.buttonState
        text: root.text
    }

    Button {
        id: button

        objectName: "rmButton"
        anchors.centerIn: parent
        width: look.busy ? height : root.width
        height: root.height
        padding: 0
        text: look.label
        icon.source: look.iconSource
        icon.color: "white"
        font.bold: true
        font.letterSpacing: 2
        font.pixelSize: root.fontSize
        Material.foreground: "white"
        Accessible.name: look.label !== "" ? look.label : root.text
        onClicked: {
            if (look.pressable)
                root.pressed();
        }
        onActiveFocusChanged: {
            if (activeFocus)
                KeyboardFocus.reveal(root);
        }

        background: Rectangle {
            radius: height / 2
            color: look.colour

            FocusMark {
                shown: button.visualFocus
                cornerRadius: button.height / 2
            }
        }

        Behavior on width {
            NumberAnimation {
                duration: 200
                easing.type: Easing.InOutQuad
            }
        }

        BusyIndicator {
            anchors.centerIn: parent
            width: parent.height * 0.8
            height: width
            visible: look.busy
            running: look.busy
            Material.accent: "white"
            Accessible.name: "Loading"
        }
    }
}
