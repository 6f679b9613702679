import QtQuick
import QtQuick.Controls

// A bill's date tile: "GST" over a smaller day for GST billing, then "MMM - y". It reads
// the bill row's texts itself, so every list of bills shows the same marks.
Rectangle {
    id: tile

    property var texts: ({})
    readonly property string day: tile.texts.day || ""
    readonly property string month: tile.texts.month || ""
    readonly property string year: tile.texts.year || ""
    readonly property bool gstMark: tile.texts.gstMark || false

    implicitWidth: 60
    implicitHeight: 50
    radius: 6
    color: "#1976d2"
    Accessible.name: (gstMark ? "GST " : "") + day + " " + month + " " + year

    Column {
        anchors.centerIn: parent

        Label {
            objectName: "tileGstMark"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: tile.gstMark
            text: "GST"
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 9
            font.bold: true
        }
        Label {
            objectName: "tileDay"
            anchors.horizontalCenter: parent.horizontalCenter
            text: tile.day
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: tile.gstMark ? 14 : 18
            font.bold: true
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: tile.month + " - " + tile.year
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 10
        }
    }
}
