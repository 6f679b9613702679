pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovanta

// One cart line as a white card: picture, title, the SKU, the third line and the amounts
// line (texts from the cart's line kind). A line the server's refusal of the bill named is
// tinted red and shows that refusal. Its delete button removes the line at once; a tap
// elsewhere copies the plain SKU.
Pane {
    id: row

    property CartListModel cart: null
    property int lineIndex: -1
    property string title
    property string imageUrl
    property string skuLine
    property string thirdLine
    property string amountsLine
    property string refusal

    objectName: "cartLine" + lineIndex
    padding: 8
    Material.elevation: 1
    Material.background: row.refusal !== "" ? "#ffebee" : "white"

    TapHandler {
        onTapped: {
            if (row.cart)
                row.cart.copySku(row.lineIndex);
        }
    }

    RowLayout {
        width: row.availableWidth
        spacing: 12

        Item {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40

            MyTextAvatar {
                objectName: "lineAvatar"
                visible: row.imageUrl === ""
                name: row.title
                shape: "rectangle"
                size: 40
            }

            MyThumbnail {
                objectName: "lineThumbnail"
                visible: row.imageUrl !== ""
                imageUrl: row.imageUrl
                size: 40
                surroundColor: "white"
            }
        }

        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true

            FitLabel {
                objectName: "lineTitle"
                text: row.title
                color: "black"
                font.bold: true
                font.pixelSize: 16
                Layout.fillWidth: true
            }

            Repeater {
                model: [
                    { name: "lineSku", text: row.skuLine },
                    { name: "lineThird", text: row.thirdLine },
                    { name: "lineAmounts", text: row.amountsLine }
                ]

                FitLabel {
                    required property var modelData

                    objectName: modelData.name
                    text: modelData.text
                    color: "#424242"
                    font.pixelSize: 13
                    Layout.fillWidth: true
                }
            }

            FitLabel {
                objectName: "lineRefusal"
                visible: row.refusal !== ""
                text: row.refusal
                color: "#c62828"
                font.bold: true
                font.pixelSize: 13
                Layout.fillWidth: true
            }
        }

        ToolButton {
            objectName: "deleteLine"
            icon.source: CommonActions.assetUrl("assets/widgetIcons/remove.svg")
            icon.color: Material.color(Material.Blue)
            icon.width: 32
            icon.height: 32
            display: AbstractButton.IconOnly
            HoverTip {
                text: "Delete Item"
            }
            Accessible.name: "Delete Item"
            onClicked: {
                if (row.cart)
                    row.cart.removeLine(row.lineIndex);
            }
        }
    }
}
