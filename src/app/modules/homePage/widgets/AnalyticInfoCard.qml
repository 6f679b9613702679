import QtQuick
import QtQuick.Controls

// One figure card: the value above its title, the icon in a tinted circle on the right.
Rectangle {
    id: card

    property string title
    property string value
    property color accent: "#7367f0"
    // The icon's address; without one the glyph is drawn in the accent colour.
    property string icon
    property string glyph

    objectName: "analyticInfoCard"
    color: "white"
    radius: 10
    Accessible.role: Accessible.StaticText
    Accessible.name: card.title + ": " + card.value

    Item {
        id: topRow

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        height: 40

        Label {
            objectName: "analyticValue"
            anchors.left: parent.left
            anchors.right: badge.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: card.value
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "black"
            font.pixelSize: 18
            font.weight: Font.ExtraBold
        }

        Rectangle {
            id: badge

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 20
            color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.1)

            Image {
                anchors.centerIn: parent
                visible: card.icon !== ""
                source: card.icon
                sourceSize.width: 22
                sourceSize.height: 22
            }

            Label {
                anchors.centerIn: parent
                visible: card.icon === ""
                text: card.glyph
                textFormat: Text.PlainText
                color: card.accent
                font.pixelSize: 20
                font.bold: true
            }
        }
    }

    Label {
        objectName: "analyticTitle"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: topRow.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 8
        text: card.title
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        color: "black"
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }
}
