import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// A unit bought without a bill: date block, model, brand and colour with its status, and
// the SKU (a tap copies it) with its true value.
Pane {
    id: row

    property var texts: ({})

    signal skuPressed

    padding: 8
    Accessible.name: row.texts.title || ""

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 10

        DateBlock {
            serverDate: row.texts.serverDate || ""
            Layout.alignment: Qt.AlignTop
        }

        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true

            Label {
                objectName: "unitTitle"
                text: row.texts.title || ""
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 16
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                Layout.fillWidth: true
            }

            Row {
                spacing: 2

                Label {
                    text: row.texts.brandColour || ""
                    textFormat: Text.PlainText
                }
                StockCurrentStatus {
                    status: row.texts.currentStatus || ""
                }
            }

            Row {
                spacing: 2

                Label {
                    objectName: "unitSku"
                    text: (row.texts.sku || "") + " | "
                    textFormat: Text.PlainText
                    Accessible.name: row.texts.sku || ""
                    TapHandler {
                        onTapped: row.skuPressed()
                    }
                }
                Label {
                    text: row.texts.trueValue || ""
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
