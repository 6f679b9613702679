import QtQuick
import QtQuick.Controls
import Kovanta

// A picture that opens enlarged in a dialog when tapped (`large`, or `small` without one).
Item {
    id: root

    property url small
    property url large

    // What holds the picture (a row) may open it on its own tap too.
    function enlarge() {
        enlarged.open();
    }

    implicitWidth: thumbnail.implicitWidth
    implicitHeight: thumbnail.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: "Enlarge picture"
    Accessible.onPressAction: enlarged.open()

    Image {
        id: thumbnail

        anchors.fill: parent
        source: root.small
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }

    TapHandler {
        onTapped: enlarged.open()
    }

    Dialog {
        id: enlarged

        objectName: "enlargedDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        padding: 0
        width: ZoomRules.pictureWidth(root.Window.width)
        height: Math.min(root.Window.height, width * (picture.implicitWidth > 0 ? picture.implicitHeight / picture.implicitWidth : 0.75))

        enter: Transition {
            NumberAnimation {
                property: "scale"
                from: 0.3
                to: 1
                duration: 200
                easing.type: Easing.OutBack
            }
        }

        Image {
            id: picture

            objectName: "enlargedPicture"
            anchors.fill: parent

            source: String(root.large) !== "" ? root.large : root.small
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            Accessible.role: Accessible.Graphic
            Accessible.name: "Enlarged picture"
        }
    }
}
