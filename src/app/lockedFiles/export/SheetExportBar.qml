import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovanta

// The window's export bar: what the spreadsheet being made is doing ("Saving the
// spreadsheet…"), and "Cancel" while the rows of its list are still being loaded. A popup of
// its own near the bottom edge, over the drawers (a download is often asked for from one),
// taking no focus and no presses outside the bar; nothing is drawn while no spreadsheet is
// being made.
Item {
    Popup {
        parent: Overlay.overlay
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? parent.height - height - 80 : 0
        z: 999
        padding: 0
        modal: false
        dim: false
        focus: false
        closePolicy: Popup.NoAutoClose
        visible: SheetExport.running
        enter: null
        exit: null
        background: null

        Rectangle {
            implicitWidth: Math.min(row.implicitWidth + 24, 600)
            implicitHeight: row.implicitHeight + 16
            radius: 4
            color: "#323232"
            Accessible.role: Accessible.StatusBar
            Accessible.name: SheetExport.status

            RowLayout {
                id: row

                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 8
                spacing: 12

                Label {
                    objectName: "sheetExportStatus"
                    text: SheetExport.status
                    textFormat: Text.PlainText
                    color: "white"
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                    Layout.maximumWidth: 480
                }

                Button {
                    objectName: "sheetExportCancel"
                    visible: SheetExport.cancellable
                    text: "Cancel"
                    flat: true
                    Material.foreground: "#90caf9"
                    Accessible.name: text
                    onClicked: SheetExport.cancel()
                }
            }
        }
    }
}
