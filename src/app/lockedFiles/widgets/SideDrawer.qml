import QtQuick
import QtQuick.Controls

// A drawer at a side of the window. It and its dimming reach from the window's top to its
// bottom whichever page declares it: a page of the dashboard's body is shorter than the
// window, and a drawer as tall as that page left the window's foot undimmed and live.
Drawer {
    parent: Overlay.overlay
    height: parent ? parent.height : 0
}
