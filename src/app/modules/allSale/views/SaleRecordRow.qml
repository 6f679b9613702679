pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// A bill of "Sale Records": date tile, party, badges and the net amount; a tap opens its
// lines with the bill's actions.
Pane {
    id: row

    property AllSaleController controller: null
    property var texts: ({})
    property bool expanded: false
    readonly property bool desktop: AppResponsiveWidget.isDesktop
    readonly property var lines: texts.lines || []

    padding: 8
    // The list hands scrolled-out rows to other bills: a bill starts with its items folded.
    ListView.onReused: row.expanded = false

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 6

        RowLayout {
            spacing: 10
            Layout.fillWidth: true

            SaleDateTile {
                day: row.texts.day || ""
                month: row.texts.month || ""
                year: row.texts.year || ""
                gstMark: row.texts.gstMark || false
                Layout.alignment: Qt.AlignTop
            }

            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true

                Label {
                    objectName: "partyName"
                    text: row.texts.name || ""
                    textFormat: Text.PlainText
                    font.bold: true
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "partyContact"
                    text: "\u260E " + (row.texts.contact || "")
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.Button
                    Accessible.name: "Call " + (row.texts.contact || "")
                    TapHandler {
                        onTapped: CommonActions.makePhoneCall(row.texts.contact || "")
                    }
                }
                Label {
                    objectName: "netAmount"
                    visible: !row.desktop
                    text: row.texts.netAmount || ""
                    textFormat: Text.PlainText
                    font.bold: true
                }
                SaleBadges {
                    texts: row.texts
                    desktop: row.desktop
                    onPrintPressed: row.controller.openPrint(row.texts.billId)
                    Layout.fillWidth: true
                }
            }

            Button {
                objectName: "netAmountButton"
                visible: row.desktop
                flat: true
                text: row.texts.netAmount || ""
                palette.buttonText: "#616161"
                Accessible.name: text
            }

            ToolButton {
                objectName: "expandBill"
                text: row.expanded ? "\u25B2" : "\u25BC"
                ToolTip.text: row.expanded ? "Hide Items" : "Show Items"
                Accessible.name: ToolTip.text
                onClicked: row.expanded = !row.expanded
            }
        }

        ColumnLayout {
            objectName: "billBody"
            visible: row.expanded
            spacing: 4
            Layout.fillWidth: true

            Label {
                objectName: "billTotals"
                text: row.texts.totals || ""
                textFormat: Text.PlainText
                Layout.fillWidth: true
            }

            Repeater {
                model: row.expanded ? row.lines : []

                SaleBillLine {
                    required property var modelData

                    line: modelData
                    onCopyPressed: row.controller.copySku(modelData.sku)
                    onDeletePressed: row.controller.deleteSaleLine(row.texts.billId, modelData.stockId)
                    Layout.fillWidth: true
                }
            }

            RowLayout {
                spacing: 6
                Layout.alignment: Qt.AlignRight

                Button {
                    objectName: "paymentInfo"
                    visible: row.texts.showsPaymentInfo || false
                    text: "Payment Info"
                    onClicked: row.controller.myFormPayment(row.texts.billId)
                }
                Button {
                    objectName: "addNew"
                    text: "Add New"
                    onClicked: {
                        row.controller.formEditReference = "0";
                        row.controller.addItemLater(row.texts.contact, row.texts.billId);
                    }
                }
                Button {
                    objectName: "editBill"
                    text: "Edit"
                    onClicked: {
                        row.controller.formEditReference = "0";
                        row.controller.myFormInvoice(row.texts.billId);
                    }
                }
            }
        }
    }
}
