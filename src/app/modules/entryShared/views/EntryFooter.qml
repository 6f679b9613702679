import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// A footer row: a grey text (or link) at the left, a link in the primary colour at the right.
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

    TextLink {
        objectName: "footerLeft"
        text: footer.leftText
        linked: footer.leftIsLink
        color: "grey"
        onActivated: footer.leftPressed()
    }

    Item {
        Layout.fillWidth: true
    }

    TextLink {
        objectName: "footerLink"
        text: footer.linkText
        onActivated: footer.linkPressed()
    }
}
