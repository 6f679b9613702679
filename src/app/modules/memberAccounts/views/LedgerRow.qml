import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// One ledger entry: the date tile, amount, method (or entry type) and remarks, the credit or
// debit mark, and the creation time with "Modify".
Rectangle {
    id: row

    property string transDate
    property string transType
    property string remarks
    property var texts: ({})
    readonly property bool isCredit: row.texts.isCredit === true
    readonly property var day: ListRowTexts.dateBlock(row.transDate)

    signal modifyPressed

    implicitHeight: body.implicitHeight + 32
    radius: 10
    color: "#eeeeee"

    ColumnLayout {
        id: body

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 8

        RowLayout {
            spacing: 12
            Layout.fillWidth: true

            Rectangle {
                Layout.preferredWidth: 75
                Layout.preferredHeight: 75
                radius: 8
                color: "#1565c0"

                Column {
                    anchors.centerIn: parent

                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: row.day.day
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: 32
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: row.day.month + " - " + row.day.year
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 11
                    }
                }
            }

            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true

                Label {
                    objectName: "entryAmount"
                    text: row.texts.amount || ""
                    textFormat: Text.PlainText
                    font.bold: true
                    font.pixelSize: 18
                }
                Label {
                    objectName: "entryMethod"
                    text: row.texts.method || ""
                    textFormat: Text.PlainText
                }
                Label {
                    text: row.remarks
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Layout.maximumWidth: row.Window.width / 2
                }
            }

            Label {
                text: row.isCredit ? "\u2B07" : "\u2B06"
                color: row.isCredit ? "#43a047" : "#e53935"
                font.pixelSize: 24
                Accessible.name: row.transType
            }
        }

        MenuSeparator {
            Layout.fillWidth: true
            padding: 0
        }

        RowLayout {
            Layout.fillWidth: true

            Label {
                text: row.texts.created || ""
                textFormat: Text.PlainText
                font.bold: true
                color: "#1565c0"
                Layout.fillWidth: true
            }
            Button {
                objectName: "modifyButton"
                flat: true
                text: "Modify \u2192"
                Accessible.name: "Modify"
                onClicked: row.modifyPressed()
            }
        }
    }

    Label {
        objectName: "typeBadge"
        x: 8
        y: -height / 2
        padding: 4
        text: row.transType
        textFormat: Text.PlainText
        color: "white"
        background: Rectangle {
            radius: 4
            color: row.isCredit ? "#43a047" : "#e53935"
        }
    }

    // Printing a receipt is not offered yet: the chip shows and does nothing.
    Button {
        objectName: "printChip"
        visible: row.isCredit
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: -height / 2
        padding: 4
        highlighted: true
        text: "\u{1F5A8} Print"
        Accessible.name: "Print"
    }
}
