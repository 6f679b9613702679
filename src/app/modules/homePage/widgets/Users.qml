import QtQuick
import QtQuick.Controls

// The "Collections" card: its title and, when the week holds any count, the bar chart.
Rectangle {
    id: card

    property var labels: []
    property var values: []
    property real axisMax: 1
    property int axisTicks: 2
    property bool showChart: false

    color: "white"
    radius: 10

    Label {
        id: heading

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 16
        text: "Collections"
        textFormat: Text.PlainText
        font.pixelSize: 15
        font.weight: Font.Bold
    }

    BarChartUsers {
        objectName: "collectionsChart"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: heading.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 16
        visible: card.showChart
        labels: card.labels
        values: card.values
        axisMax: card.axisMax
        axisTicks: card.axisTicks
    }
}
