import QtQuick
import QtQuick.Controls
import Kovanta

// Where the window draws its banner: a popup of its own over the top edge, stacked above
// every drawer, sheet and dialog, so a message is never hidden by what it talks about. It
// takes no focus and no presses outside the strip; the strip shows and hides with the
// banner service, at once.
Item {
    readonly property alias strip: strip

    Popup {
        parent: Overlay.overlay
        x: 0
        y: 0
        // Above the other popups, which keep the default stacking order.
        z: 1000
        width: parent ? parent.width : 0
        padding: 0
        modal: false
        dim: false
        focus: false
        closePolicy: Popup.NoAutoClose
        visible: BannerService.visible
        enter: null
        exit: null
        background: null

        BannerStrip {
            id: strip

            width: parent ? parent.width : 0
        }
    }
}
