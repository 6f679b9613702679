import QtQuick
import QtQuick.Controls
import Kovanta

// Draws the app's snack bar (SnackBarService). The window places one at its bottom centre.
Rectangle {
    visible: SnackBarService.shown
    implicitWidth: Math.min(message.implicitWidth + 32, 600)
    implicitHeight: message.implicitHeight + 28
    radius: 4
    color: "#323232"
    Accessible.role: Accessible.AlertMessage
    Accessible.name: SnackBarService.text

    Label {
        id: message

        objectName: "snackBarText"
        anchors.fill: parent
        anchors.margins: 14
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        text: SnackBarService.text
        textFormat: Text.PlainText
        color: "white"
    }
}
