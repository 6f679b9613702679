pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// A saved sale bill: date tile, party, badges and the net amount; a tap opens its lines with
// the bill's actions. The sale list and the pending bills of Hold & Pending both list bills
// so; the texts say which actions show, the page answers the signals.
Pane {
    id: row

    required property var texts
    property bool expanded: false
    readonly property bool desktop: AppResponsiveWidget.isDesktop
    readonly property var lines: texts.lines || []

    padding: 8
    // The list hands scrolled-out rows to other bills: a bill starts with its items folded.
    ListView.onReused: row.expanded = false

    signal printPressed
    signal copyPressed(string sku)
    signal deleteLinePressed(string stockId)
    signal paymentPressed
    signal addPressed
    signal editPressed

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 6

        RowLayout {
            spacing: 10
            Layout.fillWidth: true

            SaleDateTile {
                texts: row.texts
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
                    onPrintPressed: row.printPressed()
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
                HoverTip {
                    text: row.expanded ? "Hide Items" : "Show Items"
                }
                Accessible.name: row.expanded ? "Hide Items" : "Show Items"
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

                BillUnitLine {
                    required property var modelData

                    line: modelData
                    onCopyPressed: row.copyPressed(modelData.sku)
                    onDeletePressed: row.deleteLinePressed(modelData.stockId)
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
                    onClicked: row.paymentPressed()
                }
                Button {
                    objectName: "addNew"
                    visible: row.texts.editable || false
                    text: "Add New"
                    onClicked: row.addPressed()
                }
                Button {
                    objectName: "editBill"
                    visible: row.texts.editable || false
                    text: "Edit"
                    onClicked: row.editPressed()
                }
            }
        }
    }
}
