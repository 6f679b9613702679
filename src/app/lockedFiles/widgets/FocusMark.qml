import QtQuick
import QtQuick.Controls.Material

// The ring around a control that holds the keyboard focus, drawn just outside its parent.
Rectangle {
    property bool shown: false
    property real cornerRadius: 4

    objectName: "focusMark"
    anchors.fill: parent
    anchors.margins: -3
    radius: cornerRadius + 3
    color: "transparent"
    border.width: 2
    border.color: Material.accent
    visible: shown
}
