import QtQuick
import QtQuick.Controls

// A page whose content comes later: its title, centred.
RoutePage {
    id: page

    Label {
        anchors.centerIn: parent
        text: page.title
        textFormat: Text.PlainText
        font.pixelSize: 24
    }
}
