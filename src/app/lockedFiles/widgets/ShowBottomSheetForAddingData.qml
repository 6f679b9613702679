import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovanta

// The media source sheet: "Take a photo" emits `camera`, "Upload photos from device"
// emits `gallery`. The uploader opens and closes it.
AppSheet {
    id: sheet

    signal camera
    signal gallery

    contentHeight: sheetColumn.implicitHeight

    ColumnLayout {
        id: sheetColumn

        anchors.fill: parent

        spacing: 0

        Label {
            text: "Upload Media"
            color: Material.color(Material.Grey)
            font.pixelSize: 16
            bottomPadding: 8
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        ItemDelegate {
            objectName: "takePhoto"
            text: "Take a photo"
            icon.source: "../../../assets/widgetIcons/camera.svg"
            leftPadding: 0
            Accessible.name: text
            Layout.fillWidth: true
            onClicked: sheet.camera()
        }

        ItemDelegate {
            objectName: "uploadPhotos"
            text: "Upload photos from device"
            icon.source: "../../../assets/widgetIcons/album.svg"
            leftPadding: 0
            Accessible.name: text
            Layout.fillWidth: true
            onClicked: sheet.gallery()
        }
    }
}
