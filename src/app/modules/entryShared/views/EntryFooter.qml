import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// A footer row: a grey text at the left, a link in the primary colour at the right.
RowLayout {
    id: footer

    property string leftText
    property string linkText
    property bool leftIsLink: false
    property real sideInset: 15

    signal leftPressed
    signal linkPressed

    anchors.fill: parent
    anchors.leftMargin: footer.sideInset
    anchors.rightMargin: footer.sideInset

    Label {
        objectName: "footerLeft"
        text: footer.leftText
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 14
        color: "grey"
        Accessible.role: footer.leftIsLink ? Accessible.Link : Accessible.StaticText
        Accessible.name: text

        TapHandler {
            enabled: footer.leftIsLink
            onTapped: footer.leftPressed()
        }
    }

    Item {
        Layout.fillWidth: true
    }

    Label {
        objectName: "footerLink"
        text: footer.linkText
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 14
        color: Themes.buttonColor
        Accessible.role: Accessible.Link
        Accessible.name: text

        TapHandler {
            onTapped: footer.linkPressed()
        }
    }
}
