import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Kovanta

// The hover tip of the button it is declared in. It goes at a press and is not shown again
// until the pointer has left the button and come back. Its text is the button's accessible
// name unless given.
ToolTip {
    id: tip

    // Any kind of button: the styled ones share only the template type.
    readonly property T.AbstractButton button: parent as T.AbstractButton
    // Kept hidden while true, whatever the pointer does.
    property bool held: false

    objectName: "hoverTip"
    text: button ? button.Accessible.name : ""
    visible: latch.shown && text !== "" && !held

    HoverTipLatch {
        id: latch

        hovered: tip.button !== null && tip.button.hovered
        pressed: tip.button !== null && tip.button.pressed
    }

    // A press from the keyboard (Enter, Space) spends the tip as a pointer press does.
    Connections {
        target: tip.button

        function onClicked() {
            latch.spend();
        }
    }
}
