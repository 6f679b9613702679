import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    id: window

    width: 1024
    height: 680
    visible: true
    title: "Kovanta"
    Material.theme: Material.Light

    Label {
        anchors.centerIn: parent
        text: "Kovanta"
        font.pixelSize: 32
    }
}
