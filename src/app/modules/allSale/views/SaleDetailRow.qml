pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// A bill of "Sale Details": date tile, party, badges and one info bar per line.
Pane {
    id: row

    property AllSaleController controller: null
    property var texts: ({})
    readonly property bool desktop: AppResponsiveWidget.isDesktop

    padding: 8

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 10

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
                Layout.fillWidth: true
            }
            Label {
                text: "\u260E " + (row.texts.contact || "")
                textFormat: Text.PlainText
                Accessible.role: Accessible.Button
                Accessible.name: "Call " + (row.texts.contact || "")
                TapHandler {
                    onTapped: CommonActions.makePhoneCall(row.texts.contact || "")
                }
            }
            Label {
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
            Repeater {
                model: row.texts.lines || []

                Flow {
                    id: bar

                    required property var modelData

                    spacing: 0
                    Layout.fillWidth: true

                    Label {
                        objectName: "infoSku"
                        text: bar.modelData.sku + " | "
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        Accessible.role: Accessible.Button
                        Accessible.name: "Copy " + bar.modelData.sku
                        TapHandler {
                            onTapped: row.controller.copySku(bar.modelData.sku)
                        }
                    }
                    Label {
                        text: bar.modelData.info
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                    }
                }
            }
        }

        Button {
            visible: row.desktop
            flat: true
            text: row.texts.netAmount || ""
            palette.buttonText: "#616161"
            Accessible.name: text
        }
    }
}
