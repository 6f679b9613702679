import QtQuick
import QtQuick.Controls

// One figure card: the value above its title, the icon in a tinted circle on the right.
// Texts are never cut: the title wraps to a second line and shrinks, the value shrinks, and
// on a card too narrow for the value beside the icon, the value takes the whole first line
// and the icon moves beside the title.
Rectangle {
    id: card

    property string title
    property string value
    property color accent: "#7367f0"
    // The icon's address; without one the glyph is drawn in the accent colour.
    property string icon
    property string glyph

    readonly property int margin: 16
    readonly property int valuePixelSize: 18
    readonly property int badgeSize: stacked ? 32 : 40
    readonly property real innerWidth: Math.max(0, width - 2 * margin)
    // The value at its full size does not fit beside the icon.
    readonly property bool stacked: valueMetrics.advanceWidth > innerWidth - 40 - 8

    objectName: "analyticInfoCard"
    color: "white"
    radius: 10
    Accessible.role: Accessible.StaticText
    Accessible.name: card.title + ": " + card.value

    TextMetrics {
        id: valueMetrics

        text: card.value
        font.pixelSize: card.valuePixelSize
        font.weight: Font.ExtraBold
    }

    Label {
        id: valueLabel

        objectName: "analyticValue"
        x: card.margin
        y: card.margin
        width: card.stacked ? card.innerWidth : card.innerWidth - card.badgeSize - 8
        height: card.stacked ? 24 : card.badgeSize
        verticalAlignment: Text.AlignVCenter
        text: card.value
        textFormat: Text.PlainText
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        color: "black"
        font.pixelSize: card.valuePixelSize
        font.weight: Font.ExtraBold
    }

    Rectangle {
        id: badge

        objectName: "analyticBadge"
        x: card.width - card.margin - width
        y: card.stacked ? titleLabel.y + (titleLabel.height - height) / 2 : card.margin
        width: card.badgeSize
        height: card.badgeSize
        radius: width / 2
        color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.1)

        Image {
            anchors.centerIn: parent
            visible: card.icon !== ""
            source: card.icon
            sourceSize.width: card.badgeSize * 0.55
            sourceSize.height: card.badgeSize * 0.55
        }

        Label {
            anchors.centerIn: parent
            visible: card.icon === ""
            text: card.glyph
            textFormat: Text.PlainText
            color: card.accent
            font.pixelSize: card.badgeSize / 2
            font.bold: true
        }
    }

    Label {
        id: titleLabel

        objectName: "analyticTitle"
        x: card.margin
        y: valueLabel.y + valueLabel.height + 8
        width: card.stacked ? card.innerWidth - card.badgeSize - 8 : card.innerWidth
        // Up to the card's bottom margin, for at most two lines.
        height: Math.max(0, card.height - card.margin - y)
        verticalAlignment: card.stacked ? Text.AlignVCenter : Text.AlignTop
        text: card.title
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        color: "black"
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }
}
