import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// A saved purchase bill: date block, vendor, contact, invoice and quantity badges and the net
// amount (a button that does nothing).
Pane {
    id: row

    component Badge: Label {
        id: badge

        property color fill

        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 12
        padding: 4
        background: Rectangle {
            radius: 4
            color: badge.fill
        }
    }

    property var texts: ({})

    padding: 8
    Accessible.name: row.texts.name || ""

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
                objectName: "billName"
                text: row.texts.name || ""
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 16
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Label {
                objectName: "billContact"
                text: "☎ " + (row.texts.contact || "")
                textFormat: Text.PlainText
                Accessible.name: row.texts.contact || ""
                TapHandler {
                    onTapped: CommonActions.makePhoneCall(row.texts.contact || "")
                }
            }

            Row {
                spacing: 6

                Badge {
                    objectName: "invoiceBadge"
                    text: row.texts.invoice || ""
                    fill: "#1976d2"
                }
                Badge {
                    objectName: "quantityBadge"
                    text: row.texts.quantity || ""
                    fill: "#388e3c"
                }
            }
        }

        Button {
            objectName: "billNetAmount"
            flat: true
            text: row.texts.netAmount || ""
            palette.button: "#eeeeee"
            Accessible.name: text
        }
    }
}
