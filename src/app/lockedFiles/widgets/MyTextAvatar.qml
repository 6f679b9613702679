import QtQuick
import Kovanta

// A name's initials on a colour chosen by their first letter; a rounded square or a circle.
Rectangle {
    id: avatar

    property string name
    // "circle" or "rectangle" (a square with rounded corners)
    property string shape: "circle"
    property real size: 40

    width: size
    height: size
    radius: shape === "circle" ? size / 2 : size / 8
    color: look.background
    Accessible.role: Accessible.Graphic
    Accessible.name: name

    TextAvatarLook {
        id: look

        name: avatar.name
    }

    Text {
        objectName: "initials"
        anchors.centerIn: parent
        text: look.initials
        textFormat: Text.PlainText
        color: "white"
        font.weight: Font.Bold
        font.pixelSize: 16
    }
}
