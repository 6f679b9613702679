import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// One line of a saved bill: the model's picture (or initials), model, SKU, brand and colour,
// the amounts, and the line's delete button where the bill's list offers one.
Pane {
    id: line

    property var line: ({})

    signal copyPressed
    signal deletePressed

    padding: 6
    Accessible.name: line.line.title || ""

    TapHandler {
        onTapped: line.copyPressed()
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 10

        Item {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40

            MyThumbnail {
                visible: (line.line.imageName || "") !== ""
                imageUrl: visible ? MediaUploader.prepareMediaPath("profilePicture", line.line.imageName) : ""
                size: 40
            }
            MyTextAvatar {
                visible: (line.line.imageName || "") === ""
                name: line.line.title || ""
                shape: "rectangle"
                size: 40
            }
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
                text: line.line.brandColour || ""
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

        ToolButton {
            objectName: "deleteLine"
            visible: (line.line.deleteTooltip || "") !== ""
            icon.source: CommonActions.assetUrl("assets/widgetIcons/remove.svg")
            ToolTip.text: line.line.deleteTooltip || ""
            ToolTip.visible: hovered
            Accessible.name: ToolTip.text
            onClicked: line.deletePressed()
        }
    }
}
