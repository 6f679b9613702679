import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// One typed line of an other-sale bill: the product's initials, product, SKU, description
// and the amounts. A tap copies the SKU.
Pane {
    id: line

    property var line: ({})

    signal copyPressed

    padding: 6
    Accessible.name: line.line.title || ""

    TapHandler {
        onTapped: line.copyPressed()
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 10

        MyTextAvatar {
            name: line.line.title || ""
            shape: "rectangle"
            size: 40
        }

        ColumnLayout {
            spacing: 1
            Layout.fillWidth: true

            Label {
                text: line.line.title || ""
                textFormat: Text.PlainText
                font.bold: true
                Layout.fillWidth: true
            }
            Label {
                objectName: "lineSku"
                text: line.line.sku || ""
                textFormat: Text.PlainText
                font.pixelSize: 12
            }
            Label {
                text: line.line.description || ""
                textFormat: Text.PlainText
                font.pixelSize: 12
            }
            Label {
                objectName: "lineAmounts"
                text: line.line.amounts || ""
                textFormat: Text.PlainText
                font.pixelSize: 12
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }
}
