import QtQuick
import Kovanta

// A network picture, fitted whole, that zooms by pinching (0.9x to 3x, springing back from
// overshoots) and by double tapping (1x to 2x and back, around the tapped point).
Item {
    id: root

    property url imageUrl
    readonly property real zoomScale: picture.scale

    // Double tap at `point` (in this item's coordinates).
    function toggleZoomAt(point) {
        zoomTo(point, ZoomRules.doubleTapTarget(picture.scale));
    }

    function zoomTo(point, target) {
        zoomAnimation.stop();
        zoom.begin(point, picture.scale, Qt.point(picture.x, picture.y), target, Qt.size(width, height));
        zoomAnimation.from = picture.scale;
        zoomAnimation.to = target;
        zoomAnimation.start();
    }

    implicitWidth: ZoomRules.pictureWidth(Window.width)
    implicitHeight: picture.implicitWidth > 0 ? implicitWidth * picture.implicitHeight / picture.implicitWidth : implicitWidth * 0.75
    clip: true
    Accessible.role: Accessible.Graphic
    Accessible.name: "Zoomable picture"

    DoubleTapZoom {
        id: zoom
    }

    Image {
        id: picture

        width: root.width
        height: root.height
        source: root.imageUrl
        fillMode: Image.PreserveAspectFit
        transformOrigin: Item.TopLeft
        asynchronous: true
        onScaleChanged: {
            if (!zoomAnimation.running)
                return;
            const offset = zoom.offsetFor(scale);
            x = offset.x;
            y = offset.y;
        }
    }

    NumberAnimation {
        id: zoomAnimation

        target: picture
        property: "scale"
        duration: ZoomRules.animationMs
    }

    PinchHandler {
        id: pinch

        target: picture
        minimumScale: ZoomRules.gestureMinimumScale
        maximumScale: ZoomRules.gestureMaximumScale
        onActiveChanged: {
            if (!active)
                root.zoomTo(centroid.position, ZoomRules.settledScale(picture.scale));
        }
    }

    TapHandler {
        onDoubleTapped: eventPoint => root.toggleZoomAt(eventPoint.position)
    }
}
