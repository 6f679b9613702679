import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The least a Material Qt Quick Controls app shows: the baseline of the start-up bench.
ApplicationWindow {
    width: 1024
    height: 680
    visible: true
    title: "Kovanta"
    Material.theme: Material.Light

    Label {
        anchors.centerIn: parent
        text: "Kovanta"
    }
}
