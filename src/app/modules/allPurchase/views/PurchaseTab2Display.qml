import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// A unit bought without a bill: date block, model, brand and colour with its status, and
// the SKU (a tap copies it) with its true value. A tap elsewhere opens the unit's form.
ItemDelegate {
    id: row

    property var texts: ({})

    signal skuPressed

    padding: 8
    Accessible.name: row.texts.title || ""

    background: Rectangle {
        color: row.hovered ? "#f5f5f5" : "white"
        radius: 6
    }

    contentItem: RowLayout {
        spacing: 10

        DateBlock {
            serverDate: row.texts.serverDate || ""
            Layout.alignment: Qt.AlignTop
        }

        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true

            FitLabel {
                objectName: "unitTitle"
                text: row.texts.title || ""
                font.bold: true
                font.pixelSize: 16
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
                    // Takes the press from the row, so copying does not open the form too.
                    MouseArea {
                        anchors.fill: parent
                        onClicked: row.skuPressed()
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
