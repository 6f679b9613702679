import QtQuick
import Kovanta

// Shows `wide` when the width this layout is given is desktop-wide (960 or more), else
// `narrow`. It follows its own width, not the window's: a 700-pixel pane of a wide window
// gets the narrow child.
Item {
    id: layout

    property Component narrow
    property Component wide
    readonly property bool showsWide: AppResponsiveWidget.showsWideLayout(width)
    readonly property alias item: loader.item

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    Loader {
        id: loader

        anchors.fill: parent
        sourceComponent: layout.showsWide ? layout.wide : layout.narrow
    }
}
