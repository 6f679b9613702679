import QtQuick
import QtQuick.Controls
import Kovanta

// The field once its file is stored: the picture from the server (fetched each time it shows,
// kept in no cache), enlarged on a tap, with a cancel icon that forgets it.
Item {
    id: area

    property string folder
    property string fileName
    readonly property string address: fileName.length > 0 ? MediaUploader.prepareMediaPath(folder, fileName) : ""

    signal remove

    implicitWidth: 200
    implicitHeight: 200

    Image {
        id: picture

        objectName: "storedPicture"
        anchors.fill: parent
        source: area.address
        cache: false
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        Accessible.role: Accessible.Button
        Accessible.name: "Enlarge picture"
        Accessible.onPressAction: enlarged.open()

        TapHandler {
            onTapped: enlarged.open()
        }
    }

    ToolButton {
        objectName: "removePicture"
        anchors.top: parent.top
        anchors.right: parent.right
        icon.source: "../../../assets/widgetIcons/cancel.svg"
        display: AbstractButton.IconOnly
        HoverTip {
            text: "Remove"
        }
        Accessible.name: "Remove"
        onClicked: area.remove()
    }

    Dialog {
        id: enlarged

        objectName: "enlargedDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        padding: 0
        width: ZoomRules.pictureWidth(area.Window.width)
        height: Math.min(area.Window.height, width * (large.implicitWidth > 0 ? large.implicitHeight / large.implicitWidth : 0.75))

        // The dialog's one child fills its content area (not `contentItem:`: that property is
        // deferred, and the picture needs an id).
        Image {
            id: large

            anchors.fill: parent

            // Loaded only while open, so no second copy stays in memory.
            source: enlarged.visible ? area.address : ""
            cache: false
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            Accessible.role: Accessible.Graphic
            Accessible.name: "Enlarged picture"
        }
    }
}
