import QtQuick
import QtQuick.Controls
import Kovanta

// The badges of a bill row: the invoice number (opens the print page), the quantity and,
// for a finance bill, the finance company.
Flow {
    id: badges

    property var texts: ({})
    property bool desktop: false

    signal printPressed

    spacing: 6

    // A badge that opens something (`pressable`) is a button: a tap, Space or Enter presses
    // it, and it is a Tab stop.
    component Badge: AbstractButton {
        id: badge

        property color color
        property bool pressable: false

        implicitWidth: implicitContentWidth + 16
        implicitHeight: 22
        focusPolicy: pressable ? Qt.StrongFocus : Qt.NoFocus
        Accessible.role: pressable ? Accessible.Button : Accessible.StaticText
        Accessible.name: text

        background: Rectangle {
            radius: 11
            color: badge.color

            FocusMark {
                shown: badge.visualFocus
                cornerRadius: 11
            }
        }
        contentItem: Label {
            text: badge.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font.pixelSize: 11
        }
    }

    Badge {
        objectName: "invoiceBadge"
        color: "#1976d2"
        text: "# " + (badges.texts.invoice || "")
        pressable: true
        onClicked: badges.printPressed()
    }
    Badge {
        objectName: "quantityBadge"
        color: "#388e3c"
        text: (badges.desktop ? "\u25A6 " : "") + (badges.texts.quantity || "")
    }
    Badge {
        objectName: "financeBadge"
        visible: (badges.texts.finance || "") !== ""
        color: "#ffa000"
        text: badges.texts.finance || ""
    }
}
