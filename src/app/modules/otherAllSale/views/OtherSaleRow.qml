pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// An other-sale bill of the list and of the search: date tile, customer, badges and the net
// amount; a tap opens its totals, its lines and "Delete". The page wires the signals to its
// controller.
Pane {
    id: row

    required property var texts
    property bool expanded: false
    readonly property bool desktop: AppResponsiveWidget.isDesktop
    readonly property var lines: texts.lines || []

    signal printPressed
    signal copyPressed(string sku)
    signal deletePressed

    padding: 8
    // The list hands scrolled-out rows to other bills: a bill starts folded.
    ListView.onReused: row.expanded = false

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

                OtherSaleLine {
                    required property var modelData

                    line: modelData
                    onCopyPressed: row.copyPressed(modelData.sku)
                    Layout.fillWidth: true
                }
            }

            Button {
                objectName: "deleteBill"
                text: "Delete"
                palette.button: "#d32f2f"
                palette.buttonText: "white"
                Accessible.name: text
                onClicked: row.deletePressed()
                Layout.alignment: Qt.AlignRight
            }
        }
    }
}
