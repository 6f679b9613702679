pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// The SKU search: one tab of units found, each with its "More Info" bill look-ups.
RoutePage {
    id: page

    readonly property SearchSkuController ctl: page.controller as SearchSkuController

    Component.onCompleted: {
        if (page.ctl)
            page.ctl.onReady();
    }

    Connections {
        target: page.ctl

        function onBillReady(bill: var) {
            billDialog.bill = bill;
            billDialog.open();
        }
    }

    SearchPageLayout {
        anchors.fill: parent
        controller: page.ctl
        rowDelegate: Item {
            id: row

            required property int index
            required property var texts

            objectName: "tab1Row" + index
            width: ListView.view ? ListView.view.width : 0
            implicitHeight: rowLayout.implicitHeight + 16

            RowLayout {
                id: rowLayout

                anchors.fill: parent
                anchors.margins: 8
                spacing: 12

                StockDateBox {
                    Layout.alignment: Qt.AlignTop
                    day: row.texts.day ?? ""
                    month: row.texts.month ?? ""
                    isDemo: row.texts.isDemo ?? false
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Label {
                        objectName: "modelName"
                        Layout.fillWidth: true
                        text: row.texts.modelName ?? ""
                        textFormat: Text.PlainText
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.texts.line1 ?? ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.texts.line2 ?? ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    RowLayout {
                        Label {
                            objectName: "skuText"
                            text: (row.texts.sku ?? "") + " | "
                            textFormat: Text.PlainText

                            TapHandler {
                                onTapped: page.ctl.copySku(row.texts.sku)
                            }
                        }
                        StockCurrentStatus {
                            status: row.texts.status ?? ""
                        }
                    }
                    RowLayout {
                        visible: (row.texts.saleLine ?? "") !== ""

                        Label {
                            text: row.texts.saleLine ?? ""
                            textFormat: Text.PlainText
                            font.bold: true
                        }
                        Label {
                            objectName: "notUploadedIcon"
                            visible: row.texts.notUploaded ?? false
                            text: "\u2601"
                            Accessible.name: "Not Uploaded"
                        }
                    }
                }
                ToolButton {
                    objectName: "moreInfoButton"
                    Layout.alignment: Qt.AlignTop
                    text: "\u22EE"
                    HoverTip {
                        text: "More Info"
                    }
                    Accessible.name: "More Info"
                    onClicked: {
                        if ((row.texts.menu ?? []).length > 0)
                            moreMenu.open();
                    }

                    Menu {
                        id: moreMenu

                        y: parent ? parent.height : 0

                        Repeater {
                            model: row.texts.menu ?? []

                            delegate: MenuItem {
                                required property var modelData

                                text: modelData.text
                                onTriggered: page.ctl.moreInfo(row.index, modelData.value)
                            }
                        }
                    }
                }
            }
        }
    }

    Dialog {
        id: billDialog

        property var bill: ({})

        objectName: "billDialog"
        anchors.centerIn: parent
        modal: true
        width: Math.min(360, page.width - 32)

        ColumnLayout {
            anchors.fill: parent
            spacing: 8

            Label {
                Layout.fillWidth: true
                text: billDialog.bill.name ?? ""
                textFormat: Text.PlainText
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                text: "\u260E " + (billDialog.bill.contact ?? "")
                textFormat: Text.PlainText
            }
            RowLayout {
                spacing: 8

                Button {
                    objectName: "billNumberBadge"
                    text: "\u{1F4C4} " + (billDialog.bill.number ?? "")
                    palette.button: "#1e63d6"
                    palette.buttonText: "white"
                    onClicked: {
                        if (billDialog.bill.kind === "Sale") {
                            // A popup would cover the page pushed over it.
                            billDialog.close();
                            page.ctl.printBill(billDialog.bill);
                        }
                    }
                }
                Button {
                    text: "\u{1F4E6} " + (billDialog.bill.quantity ?? "")
                    palette.button: "#2e9d4c"
                    palette.buttonText: "white"
                }
            }
            Label {
                text: billDialog.bill.date ?? ""
                textFormat: Text.PlainText
            }
            Button {
                objectName: "billOk"
                Layout.fillWidth: true
                text: "Ok"
                palette.button: "#1e63d6"
                palette.buttonText: "white"
                onClicked: billDialog.close()
            }
        }
    }
}
