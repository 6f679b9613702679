import QtQuick
import QtQuick.Controls

// A sheet that rises from the bottom edge across the window, as high as its content (each
// sheet sets contentHeight), which keeps the app's page margins from every edge. (The Material style sets each side's padding
// of a drawer on its own, so a plain `padding` would not reach them.)
Drawer {
    id: sheet

    readonly property int margin: 16

    edge: Qt.BottomEdge
    width: parent ? parent.width : 0
    height: Math.min(contentHeight + topPadding + bottomPadding, parent ? parent.height : Infinity)
    topPadding: sheet.margin
    bottomPadding: sheet.margin
    leftPadding: sheet.margin
    rightPadding: sheet.margin
}
