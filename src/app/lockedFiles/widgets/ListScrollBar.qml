import QtQuick
import QtQuick.Controls

// The scroll bar of a long list or table: drawn for as long as the rows are longer than the
// view (not only while it moves), wide enough to be grabbed and dragged, its handle never
// shorter than a finger's width however many rows there are; the accessibility tree lists
// it. Pressing it gives its list the focus, so the list keys (ListKeyScroll) work next.
ScrollBar {
    id: bar

    // The list it scrolls (the one it is attached to).
    property Flickable view: null

    objectName: "listScrollBar"
    // A list that would scroll by no more than a few pixels (its footer's room) draws none,
    // nor one not laid out yet (Material keeps a bar that was on drawn for seconds).
    policy: bar.view && bar.view.height > 0 && bar.view.contentHeight > bar.view.height + 8 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    interactive: true
    minimumSize: bar.height > 0 ? Math.min(1, 32 / bar.height) : 0
    Accessible.name: "Scroll bar"
    onPressedChanged: {
        if (bar.pressed && bar.view)
            bar.view.forceActiveFocus(Qt.MouseFocusReason);
    }
}
