import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// One unit line of a saved bill (sale or purchase): the model's picture (or initials), model,
// SKU, brand and colour with the unit's stock status where the bill shows it, the amounts,
// and the line's delete button where the bill's list offers one.
Pane {
    id: line

    property var line: ({})
    // A tap anywhere on the line copies its SKU; off: only a tap on the SKU does.
    property bool copiesOnLineTap: true

    signal copyPressed
    signal deletePressed

    padding: 6
    Accessible.name: line.line.title || ""

    TapHandler {
        enabled: line.copiesOnLineTap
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
                Accessible.role: line.copiesOnLineTap ? Accessible.StaticText : Accessible.Button
                Accessible.name: text

                TapHandler {
                    enabled: !line.copiesOnLineTap
                    onTapped: line.copyPressed()
                }
            }
            Row {
                spacing: 0

                Label {
                    text: line.line.brandColour || ""
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                }
                StockCurrentStatus {
                    objectName: "lineStatus"
                    visible: (line.line.currentStatus || "") !== ""
                    status: line.line.currentStatus || ""
                    font.pixelSize: 12
                }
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
            HoverTip {
                text: line.line.deleteTooltip || ""
            }
            Accessible.name: line.line.deleteTooltip || ""
            onClicked: line.deletePressed()
        }
    }
}
