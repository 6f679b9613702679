import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// One bill of a list (sales, purchases, exchanges): the date badge, a title with two lines
// under it, and the amount at the right. The row's own actions go into the card's trailing
// slot (`actions`); a tap elsewhere on the card is `tapped`.
Item {
    id: card

    property string serverDate
    property string title
    property string subtitle
    property string detail
    property var amount
    default property alias actions: trailing.data

    signal tapped

    implicitHeight: content.implicitHeight + 16
    Accessible.name: title

    TapHandler {
        onTapped: card.tapped()
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 8
        spacing: 10

        DateBlock {
            serverDate: card.serverDate
            visible: card.serverDate !== ""
            Layout.alignment: Qt.AlignTop
        }

        Column {
            spacing: 2
            Layout.fillWidth: true

            Label {
                objectName: "billTitle"
                width: parent.width
                text: card.title
                textFormat: Text.PlainText
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                width: parent.width
                visible: text !== ""
                text: card.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            Label {
                width: parent.width
                visible: text !== ""
                text: card.detail
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: "#616161"
                elide: Text.ElideRight
            }
        }

        Label {
            objectName: "billAmount"
            text: ListRowTexts.amountText(card.amount)
            textFormat: Text.PlainText
            font.bold: true
            Layout.alignment: Qt.AlignVCenter
        }

        Row {
            id: trailing

            spacing: 4
            Layout.alignment: Qt.AlignVCenter
        }
    }
}
