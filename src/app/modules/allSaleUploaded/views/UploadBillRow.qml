pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// One bill of the upload checklist: its day, the party (a tap copies the name, the contact),
// the badges (the bill number opens its print page) and one line per unit, with an upload
// icon while the unit is not marked uploaded.
Pane {
    id: row

    property AllSaleUploadedController controller: null
    required property var texts
    readonly property var lines: texts.lines || []

    padding: 8

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        DateBlock {
            serverDate: row.texts.serverDate || ""
            Layout.alignment: Qt.AlignTop
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Label {
                objectName: "name"
                text: row.texts.name || ""
                textFormat: Text.PlainText
                font.bold: true
                elide: Text.ElideRight
                Layout.fillWidth: true
                Accessible.role: Accessible.Button
                Accessible.name: text

                TapHandler {
                    onTapped: row.controller.copyText(row.texts.name || "", "Name Copied")
                }
            }

            Label {
                objectName: "contact"
                text: "☎ " + (row.texts.contact || "")
                textFormat: Text.PlainText
                Accessible.role: Accessible.Button
                Accessible.name: row.texts.contact || ""

                TapHandler {
                    onTapped: row.controller.copyText(row.texts.contact || "", "Contact Copied")
                }
            }

            Flow {
                spacing: 6
                Layout.fillWidth: true

                Button {
                    objectName: "invoiceBadge"
                    text: row.texts.invoice || ""
                    flat: true
                    palette.buttonText: "#1976d2"
                    Accessible.name: text
                    onClicked: row.controller.openPrint(row.texts.billId || "")
                }
                Label {
                    text: row.texts.quantity || ""
                    textFormat: Text.PlainText
                    color: "#2e7d32"
                    padding: 6
                }
                Label {
                    visible: (row.texts.finance || "") !== ""
                    text: row.texts.finance || ""
                    textFormat: Text.PlainText
                    color: "#ff8f00"
                    padding: 6
                }
            }

            Repeater {
                model: row.lines

                RowLayout {
                    id: line

                    required property var modelData
                    required property int index

                    objectName: "line" + index
                    spacing: 4
                    Layout.fillWidth: true

                    ToolButton {
                        objectName: "uploadButton"
                        visible: line.modelData.isUploaded !== true
                        icon.source: CommonActions.assetUrl("assets/widgetIcons/send.svg")
                        HoverTip {
                            text: "Upload"
                        }
                        Accessible.name: "Upload"
                        onClicked: row.controller.uploadPressed(line.modelData.stockId || "")
                    }
                    Label {
                        objectName: "lineSku"
                        text: (line.modelData.sku || "") + " | "
                        textFormat: Text.PlainText
                        color: "#1976d2"

                        TapHandler {
                            onTapped: row.controller.copySku(line.modelData.sku || "")
                        }
                    }
                    Label {
                        text: line.modelData.info || ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }
        }

        Button {
            flat: true
            text: row.texts.netAmount || ""
            Accessible.name: text
        }
    }
}
