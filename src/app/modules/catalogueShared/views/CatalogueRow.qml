import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovanta

// One catalogue record in a list: picture (or the name's avatar), the name in bold and the
// texts its kind shows (CatalogueController.rowTexts). A model row opens its form when
// tapped; the other rows through their pencil.
Pane {
    id: row

    required property var texts
    readonly property bool editOnTap: row.texts.editOnTap === true

    signal editPressed

    padding: 8

    TapHandler {
        enabled: row.editOnTap
        onTapped: row.editPressed()
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        Item {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Layout.alignment: Qt.AlignTop

            MyThumbnail {
                visible: (row.texts.photo || "") !== ""
                imageUrl: row.texts.photo || ""
                size: 40
            }

            MyTextAvatar {
                objectName: "avatar"
                visible: (row.texts.photo || "") === ""
                name: row.texts.avatarName || ""
                shape: "rectangle"
                size: 40
            }
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Label {
                objectName: "title"
                text: row.texts.title || ""
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 16
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Label {
                objectName: "subtitle"
                visible: text !== ""
                text: row.texts.subtitle || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Label {
                objectName: "detail"
                visible: text !== ""
                text: row.texts.detail || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            RowLayout {
                visible: (row.texts.dealerPrice || "") !== "" || (row.texts.sellingPrice || "") !== ""
                spacing: 16

                Label {
                    objectName: "dealerPrice"
                    text: "\u25BC " + (row.texts.dealerPrice || "")
                    textFormat: Text.PlainText
                    color: Material.color(Material.Orange)
                    Accessible.name: "Dealer Price " + (row.texts.dealerPrice || "")
                }

                Label {
                    objectName: "sellingPrice"
                    text: "\u25B2 " + (row.texts.sellingPrice || "")
                    textFormat: Text.PlainText
                    color: Material.color(Material.Green)
                    Accessible.name: "Selling Price " + (row.texts.sellingPrice || "")
                }
            }

            Row {
                visible: (row.texts.gstBadge || "") !== ""
                spacing: 6

                Repeater {
                    model: [{
                            "name": "hsnBadge",
                            "text": row.texts.hsnBadge || "",
                            "color": "#2E7D32"
                        }, {
                            "name": "gstBadge",
                            "text": row.texts.gstBadge || "",
                            "color": "#1565C0"
                        }]

                    Rectangle {
                        id: badge

                        required property var modelData

                        objectName: badge.modelData.name
                        width: badgeText.implicitWidth + 12
                        height: badgeText.implicitHeight + 4
                        radius: 4
                        color: badge.modelData.color

                        Text {
                            id: badgeText

                            anchors.centerIn: parent
                            text: badge.modelData.text
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 12
                        }
                    }
                }
            }
        }

        ListTrailingIcon {
            visible: !row.editOnTap
            onPressed: row.editPressed()
        }
    }
}
