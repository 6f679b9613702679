import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// A held unit: hold date, customer, SKU and the unit's details; a tap asks to return it.
Pane {
    id: row

    required property var texts
    readonly property bool desktop: AppResponsiveWidget.isDesktop

    signal returnPressed
    signal copyPressed

    padding: 8
    Accessible.role: Accessible.Button
    Accessible.name: "Return " + (row.texts.sku || "")

    TapHandler {
        onTapped: row.returnPressed()
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 10

        DateBlock {
            serverDate: row.texts.serverDate || ""
            Layout.alignment: Qt.AlignTop
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Label {
                objectName: "holdName"
                text: row.texts.name || ""
                textFormat: Text.PlainText
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
            }
            Label {
                text: "\u260E " + (row.texts.contact || "")
                textFormat: Text.PlainText
                Accessible.role: Accessible.Button
                Accessible.name: "Call " + (row.texts.contact || "")
                TapHandler {
                    gesturePolicy: TapHandler.WithinBounds
                    onTapped: CommonActions.makePhoneCall(row.texts.contact || "")
                }
            }
            Label {
                visible: !row.desktop
                text: row.texts.price || ""
                textFormat: Text.PlainText
                font.bold: true
            }
            Flow {
                spacing: 0
                Layout.fillWidth: true

                Label {
                    objectName: "holdSku"
                    text: (row.texts.sku || "") + " | "
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    Accessible.role: Accessible.Button
                    Accessible.name: "Copy " + (row.texts.sku || "")
                    TapHandler {
                        gesturePolicy: TapHandler.WithinBounds
                        onTapped: row.copyPressed()
                    }
                }
                Label {
                    text: row.texts.info || ""
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                }
            }
        }

        Button {
            visible: row.desktop
            flat: true
            text: row.texts.price || ""
            palette.buttonText: "#616161"
            Accessible.name: text
        }
    }
}
