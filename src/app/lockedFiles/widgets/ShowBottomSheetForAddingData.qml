import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The media source sheet: "Take a photo" emits `camera`, "Upload photos from device"
// emits `gallery`. The uploader opens and closes it.
Drawer {
    id: sheet

    signal camera
    signal gallery

    edge: Qt.BottomEdge
    width: parent ? parent.width : 0
    height: sheetColumn.implicitHeight + topPadding + bottomPadding
    topPadding: 12
    bottomPadding: 12

    ColumnLayout {
        id: sheetColumn

        anchors.fill: parent

        spacing: 0

        Label {
            text: "Upload Media"
            color: Material.color(Material.Grey)
            font.pixelSize: 16
            leftPadding: 16
            bottomPadding: 8
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        ItemDelegate {
            objectName: "takePhoto"
            text: "Take a photo"
            icon.source: "../../../assets/widgetIcons/camera.svg"
            Accessible.name: text
            Layout.fillWidth: true
            onClicked: sheet.camera()
        }

        ItemDelegate {
            objectName: "uploadPhotos"
            text: "Upload photos from device"
            icon.source: "../../../assets/widgetIcons/album.svg"
            Accessible.name: text
            Layout.fillWidth: true
            onClicked: sheet.gallery()
        }
    }
}
