import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// A saved purchase bill: date block, vendor, contact, invoice and quantity badges and the net
// amount (a button that does nothing); opened, its body with the unit lines.
Pane {
    id: row

    component Badge: Label {
        id: badge

        property color fill

        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 12
        padding: 4
        background: Rectangle {
            radius: 4
            color: badge.fill
        }
    }

    property var texts: ({})
    property bool expanded: false
    // The opened bill's body (the page asks the controller by the bill's id).
    property var body: ({})

    signal copyPressed(string sku)
    signal deleteLinePressed(string stockId)
    signal addPressed
    signal editPressed

    padding: 8
    Accessible.name: row.texts.name || ""
    // The list hands scrolled-out rows to other bills: a bill starts folded.
    ListView.onReused: row.expanded = false

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 6

        RowLayout {
            spacing: 10
            Layout.fillWidth: true

            DateBlock {
                serverDate: row.texts.serverDate || ""
                Layout.alignment: Qt.AlignTop
            }

            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true

                Label {
                    objectName: "billName"
                    text: row.texts.name || ""
                    textFormat: Text.PlainText
                    font.bold: true
                    font.pixelSize: 16
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }

                Label {
                    objectName: "billContact"
                    text: "☎ " + (row.texts.contact || "")
                    textFormat: Text.PlainText
                    Accessible.name: row.texts.contact || ""
                    TapHandler {
                        onTapped: CommonActions.makePhoneCall(row.texts.contact || "")
                    }
                }

                Row {
                    spacing: 6

                    Badge {
                        objectName: "invoiceBadge"
                        text: row.texts.invoice || ""
                        fill: "#1976d2"
                    }
                    Badge {
                        objectName: "quantityBadge"
                        text: row.texts.quantity || ""
                        fill: "#388e3c"
                    }
                }
            }

            Button {
                objectName: "billNetAmount"
                flat: true
                text: row.texts.netAmount || ""
                palette.button: "#eeeeee"
                Accessible.name: text
            }

            ToolButton {
                objectName: "expandBill"
                text: row.expanded ? "\u25B2" : "\u25BC"
                HoverTip {
                    text: row.expanded ? "Hide Items" : "Show Items"
                }
                Accessible.name: row.expanded ? "Hide Items" : "Show Items"
                onClicked: row.expanded = !row.expanded
            }
        }

        ExpandedTilePurchase {
            objectName: "billBody"
            visible: row.expanded
            body: row.body
            onCopyPressed: sku => row.copyPressed(sku)
            onDeleteLinePressed: stockId => row.deleteLinePressed(stockId)
            onAddPressed: row.addPressed()
            onEditPressed: row.editPressed()
            Layout.fillWidth: true
        }
    }
}
