import QtQuick
import QtQuick.Controls

// The 60 × 50 date box of a stock unit: black for a demo unit, blue otherwise; the age
// line only where the page gives one.
Rectangle {
    id: box

    property string age
    property string day
    property string month
    property bool isDemo: false

    signal tapped

    implicitWidth: 60
    implicitHeight: 50
    radius: 6
    color: box.isDemo ? "black" : "#1e63d6"
    Accessible.role: Accessible.Button
    Accessible.name: box.day + " " + box.month

    Column {
        anchors.centerIn: parent

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: box.age !== ""
            text: box.age
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 9
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: box.day
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: 15
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: box.month
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 9
        }
    }

    TapHandler {
        onTapped: box.tapped()
    }
}
