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

    component Badge: Rectangle {
        id: badge

        property alias text: label.text
        signal pressed

        width: label.implicitWidth + 16
        height: 22
        radius: 11
        Accessible.role: Accessible.Button
        Accessible.name: label.text

        Label {
            id: label

            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 11
        }
        TapHandler {
            onTapped: badge.pressed()
        }
    }

    Badge {
        objectName: "invoiceBadge"
        color: "#1976d2"
        text: "# " + (badges.texts.invoice || "")
        onPressed: badges.printPressed()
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
