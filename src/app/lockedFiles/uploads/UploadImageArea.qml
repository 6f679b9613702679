import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kovanta

// The empty image field: an outlined button that starts a pick-and-upload.
Button {
    id: area

    signal tapped

    implicitWidth: 300
    implicitHeight: 80
    flat: true
    icon.source: "../../../assets/widgetIcons/camera.svg"
    icon.width: 36
    icon.height: 36
    display: AbstractButton.IconOnly
    HoverTip {
        text: "Upload Media"
    }
    Accessible.name: "Upload Media"

    background: Rectangle {
        color: "transparent"
        radius: 4
        border.width: 1
        border.color: area.Material.hintTextColor
    }

    onClicked: area.tapped()
}
