import QtQuick
import QtQuick.Controls
import Kovanta

// The date badge at the start of a list row: the day large, month and year under it.
Rectangle {
    id: block

    property string serverDate
    readonly property var parts: ListRowTexts.dateBlock(serverDate)

    implicitWidth: 56
    implicitHeight: column.implicitHeight + 12
    radius: 6
    color: "#eef2ff"
    Accessible.name: parts.day + " " + parts.month + " " + parts.year

    Column {
        id: column

        anchors.centerIn: parent

        Label {
            objectName: "dateBlockDay"
            anchors.horizontalCenter: parent.horizontalCenter
            text: block.parts.day
            textFormat: Text.PlainText
            font.pixelSize: 20
            font.bold: true
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: block.parts.month + " " + block.parts.year
            textFormat: Text.PlainText
            font.pixelSize: 11
        }
    }
}
