import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// One exchange: its day, the firm and its phone, the amount (and, for an exchange in, the
// unit's status), the SKU (a tap copies it) and the unit. A tap asks to cancel it, for an
// exchange in only while its unit is in stock.
ItemDelegate {
    id: row

    property AllExchangeController controller: null
    property int tabIndex: 0
    property int rowIndex: 0
    required property var texts

    // Only a cancellable exchange reacts to a tap; its SKU and phone stay tappable anyway.
    hoverEnabled: row.texts.cancellable === true
    down: row.texts.cancellable === true && row.pressed
    onClicked: {
        if (row.controller)
            row.controller.rowTapped(row.tabIndex, row.rowIndex);
    }

    contentItem: RowLayout {
        spacing: 12

        StockDateBox {
            Layout.alignment: Qt.AlignTop
            day: row.texts.day ?? ""
            month: row.texts.month ?? ""
            radius: 8
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                objectName: "title"
                Layout.fillWidth: true
                text: row.texts.title ?? ""
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 16
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                objectName: "contact"
                Layout.fillWidth: true
                text: "☎ " + (row.texts.contact ?? "")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.role: Accessible.Button
                Accessible.name: row.texts.contact ?? ""

                TextTap {
                    onTapped: row.controller.callFirm(row.texts.contact ?? "")
                }
            }
            RowLayout {
                Layout.topMargin: 3
                spacing: 5

                Label {
                    objectName: "amount"
                    leftPadding: 6
                    rightPadding: 6
                    topPadding: 2
                    bottomPadding: 2
                    text: row.texts.amount ?? ""
                    textFormat: Text.PlainText
                    color: "white"
                    background: Rectangle {
                        radius: 4
                        color: "#1e63d6"
                    }
                }
                StockCurrentStatus {
                    objectName: "status"
                    visible: row.tabIndex === 0
                    status: row.texts.status ?? ""
                }
            }
            RowLayout {
                Layout.topMargin: 3
                Layout.fillWidth: true
                spacing: 0

                Label {
                    objectName: "sku"
                    text: (row.texts.sku ?? "") + " | "
                    textFormat: Text.PlainText
                    color: "#1e63d6"
                    Accessible.role: Accessible.Button
                    Accessible.name: row.texts.sku ?? ""

                    TextTap {
                        onTapped: row.controller.copySku(row.texts.sku ?? "")
                    }
                }
                Label {
                    objectName: "description"
                    Layout.fillWidth: true
                    text: row.texts.description ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
            }
        }
    }
}
