import QtQuick
import QtQuick.Controls
import Kovanta

// A text that acts as a link ("Forgot Password?"): a tap, Space or Enter presses it, and it is
// a Tab stop with a focus mark. With `linked` false it is a plain text: no Tab stop, and its
// presses are not passed on (`activated` is the press of a link only).
AbstractButton {
    id: link

    property color color: Themes.buttonColor
    property bool linked: true

    signal activated

    focusPolicy: linked ? Qt.StrongFocus : Qt.NoFocus
    padding: 2
    font.bold: true
    font.pixelSize: 14
    Accessible.role: linked ? Accessible.Link : Accessible.StaticText
    Accessible.name: text

    onClicked: {
        if (link.linked)
            link.activated();
    }

    contentItem: Label {
        text: link.text
        textFormat: Text.PlainText
        font: link.font
        color: link.color
    }

    FocusMark {
        shown: link.visualFocus
    }
}
