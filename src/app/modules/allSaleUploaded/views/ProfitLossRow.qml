import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// One sold unit of "Profit/Loss": sale date, model, brand and colour, the SKU (a tap copies
// it), cost and selling price, and the difference (green from zero up, red below).
Pane {
    id: row

    property AllSaleUploadedController controller: null
    required property var texts

    padding: 8

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        DateBlock {
            serverDate: row.texts.saleDate || ""
            Layout.alignment: Qt.AlignTop
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Label {
                objectName: "model"
                text: row.texts.model || ""
                textFormat: Text.PlainText
                font.bold: true
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Label {
                objectName: "brandColour"
                text: row.texts.brandColour || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Label {
                objectName: "sku"
                text: row.texts.sku || ""
                textFormat: Text.PlainText
                color: "#1976d2"

                TapHandler {
                    onTapped: {
                        if (row.controller)
                            row.controller.copySku(row.texts.sku || "");
                    }
                }
            }

            Label {
                objectName: "prices"
                text: (row.texts.purchase || "") + "  →  " + (row.texts.sale || "")
                textFormat: Text.PlainText
                Layout.fillWidth: true
            }
        }

        Button {
            objectName: "difference"
            flat: true
            text: row.texts.difference || ""
            Accessible.name: text
            contentItem: Label {
                objectName: "differenceText"
                text: row.texts.difference || ""
                textFormat: Text.PlainText
                font.bold: true
                color: row.texts.isLoss === true ? "#c62828" : "#2e7d32"
            }
        }
    }
}
