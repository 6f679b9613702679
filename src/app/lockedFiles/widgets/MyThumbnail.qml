import QtQuick
import QtQuick.Controls.Material
import QtQuick.Shapes

// A network picture cropped to fill a circle. The corners outside the circle are painted in
// `surroundColor` (the surface it sits on), which works under every scene-graph backend.
Item {
    id: thumbnail

    property url imageUrl
    property real size: 40
    property color surroundColor: Material.backgroundColor

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.name: "Picture"

    // Stays centred (vertically too) when the item is given more room than the circle.
    Item {
        id: circle

        anchors.centerIn: parent
        width: thumbnail.size
        height: thumbnail.size

        Image {
            objectName: "picture"
            anchors.fill: parent
            source: thumbnail.imageUrl
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: thumbnail.size * 2
            sourceSize.height: thumbnail.size * 2
            asynchronous: true
        }

        Shape {
            anchors.fill: parent

            ShapePath {
                fillColor: thumbnail.surroundColor
                fillRule: ShapePath.OddEvenFill
                strokeColor: "transparent"
                startX: 0
                startY: 0

                PathLine {
                    x: thumbnail.size
                    y: 0
                }
                PathLine {
                    x: thumbnail.size
                    y: thumbnail.size
                }
                PathLine {
                    x: 0
                    y: thumbnail.size
                }
                PathLine {
                    x: 0
                    y: 0
                }
                PathMove {
                    x: 0
                    y: thumbnail.size / 2
                }
                PathArc {
                    x: thumbnail.size
                    y: thumbnail.size / 2
                    radiusX: thumbnail.size / 2
                    radiusY: thumbnail.size / 2
                }
                PathArc {
                    x: 0
                    y: thumbnail.size / 2
                    radiusX: thumbnail.size / 2
                    radiusY: thumbnail.size / 2
                }
            }
        }
    }
}
