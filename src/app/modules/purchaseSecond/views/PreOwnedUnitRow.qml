import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// One pre-owned unit of a list: a blue date block (with the warranty above it on stock
// rows), the title, a contact to dial, the price (trailing from 960 pixels of window width),
// the sticker badge with the state or the brand, and the SKU (a tap copies it).
ItemDelegate {
    id: row

    property string topLine
    property string serverDate
    property string title
    property string contact
    property string contactSuffix
    property string price
    property color priceColor: "#424242"
    property string sticker
    property string status
    property string brandBadge
    property string sku
    property string skuSuffix
    property var extraLines: []
    readonly property bool wide: row.Window.width >= 960
    readonly property var dateParts: ListRowTexts.dateBlock(row.serverDate)

    signal skuTapped
    signal dialTapped

    padding: 8
    Accessible.name: row.title

    background: Rectangle {
        color: row.hovered ? "#f5f5f5" : "white"
        radius: 6
    }

    contentItem: RowLayout {
        spacing: 12

        Rectangle {
            objectName: "dateBox"
            Layout.preferredWidth: 60
            Layout.preferredHeight: row.topLine !== "" ? 64 : 50
            Layout.alignment: Qt.AlignTop
            radius: 6
            color: "#1976d2"

            Column {
                anchors.centerIn: parent

                Label {
                    objectName: "topLine"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: row.topLine !== ""
                    text: row.topLine
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 10
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: row.dateParts.day
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: 18
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: row.dateParts.month + " - " + row.dateParts.year
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 10
                }
            }
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Label {
                objectName: "title"
                text: row.title
                textFormat: Text.PlainText
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
            }

            Label {
                objectName: "contact"
                visible: row.contact !== "" || row.contactSuffix !== ""
                text: "☎ " + row.contact + (row.contactSuffix !== "" ? " | " + row.contactSuffix : "")
                textFormat: Text.PlainText
                Layout.fillWidth: true
                elide: Text.ElideRight

                TextTap {
                    onTapped: row.dialTapped()
                }
            }

            Label {
                objectName: "narrowPrice"
                visible: !row.wide && row.price !== ""
                text: row.price
                textFormat: Text.PlainText
                color: row.priceColor
            }

            RowLayout {
                spacing: 6

                Label {
                    objectName: "sticker"
                    visible: row.sticker !== ""
                    text: row.sticker
                    textFormat: Text.PlainText
                    color: "white"
                    padding: 2
                    leftPadding: 6
                    rightPadding: 6
                    background: Rectangle {
                        radius: 4
                        color: "#1976d2"
                    }
                }
                Label {
                    objectName: "brandBadge"
                    visible: row.brandBadge !== ""
                    text: row.brandBadge
                    textFormat: Text.PlainText
                    color: "white"
                    padding: 2
                    leftPadding: 6
                    rightPadding: 6
                    background: Rectangle {
                        radius: 4
                        color: "#2e7d32"
                    }
                }
                StockCurrentStatus {
                    visible: row.status !== ""
                    status: row.status
                }
            }

            Label {
                objectName: "skuLine"
                visible: row.sku !== ""
                text: row.sku + (row.skuSuffix !== "" ? " | " + row.skuSuffix : "")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                Layout.fillWidth: true

                TextTap {
                    onTapped: row.skuTapped()
                }
            }

            Repeater {
                model: row.extraLines

                delegate: Label {
                    required property string modelData

                    text: modelData
                    textFormat: Text.PlainText
                    font.bold: true
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }

        Button {
            objectName: "widePrice"
            visible: row.wide && row.price !== ""
            flat: true
            Accessible.name: row.price
            contentItem: Label {
                text: row.price
                textFormat: Text.PlainText
                font.bold: true
                color: row.priceColor
            }
        }
    }
}
