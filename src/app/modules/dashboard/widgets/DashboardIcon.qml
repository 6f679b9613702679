import QtQuick
import QtQuick.Controls.impl

// A menu icon drawn in one colour (the icons are one-colour shapes).
IconImage {
    property real size: 24

    width: size
    height: size
    sourceSize.width: size
    sourceSize.height: size
    fillMode: Image.PreserveAspectFit
    Accessible.ignored: true
}
