pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovanta

// One row of a stock page's list (StockRowsModel): a model's header, with a letter avatar,
// the model, "Brand | Type" and its arrow (a tap opens or closes the group), or one unit of
// an open group on a light blue ground. Its texts come with the row.
Item {
    id: row

    required property var texts
    required property int index
    property StockRowsModel rows: null
    // The audit's per-unit buttons (they record nothing yet).
    property bool auditButtons: false

    readonly property bool isGroup: row.texts.kind === "group"

    // The unit's date box, and the rest of its row.
    signal unitDatePressed(var unit)
    signal unitPressed(var unit)

    objectName: row.isGroup ? "tab1Row" + row.texts.group : "unitRow" + row.texts.group + "_" + row.texts.unit
    implicitHeight: row.isGroup ? header.implicitHeight : unit.implicitHeight
    height: implicitHeight

    ItemDelegate {
        id: header

        objectName: "groupHeader"
        width: row.width
        visible: row.isGroup
        onClicked: {
            if (row.rows)
                row.rows.toggleGroup(row.index);
        }
        contentItem: RowLayout {
            spacing: 12

            MyTextAvatar {
                objectName: "groupAvatar"
                name: row.texts.title ?? ""
                shape: "rectangle"
                size: 40
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    objectName: "groupTitle"
                    Layout.fillWidth: true
                    text: row.texts.title ?? ""
                    textFormat: Text.PlainText
                    font.bold: true
                    elide: Text.ElideRight
                }
                Label {
                    Layout.fillWidth: true
                    text: row.isGroup ? row.texts.subtitle ?? "" : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    opacity: 0.7
                }
            }
            Label {
                text: row.texts.expanded ? "\u25B4" : "\u25BE"
            }
        }
    }

    Rectangle {
        width: row.width
        height: unit.implicitHeight
        visible: !row.isGroup
        color: "#eef4ff"

        ItemDelegate {
            id: unit

            width: parent.width
            onClicked: row.unitPressed(row.texts)
            contentItem: RowLayout {
                spacing: 12

                StockDateBox {
                    objectName: "unitDateBox"
                    age: row.texts.age ?? ""
                    day: row.texts.day ?? ""
                    month: row.texts.month ?? ""
                    isDemo: row.texts.isDemo ?? false
                    onTapped: row.unitDatePressed(row.texts)
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Label {
                        objectName: "unitSku"
                        Layout.fillWidth: true
                        text: row.texts.sku ?? ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.isGroup ? "" : row.texts.subtitle ?? ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        opacity: 0.7
                    }
                    Row {
                        visible: row.auditButtons

                        Repeater {
                            // None made where the page has no audit buttons.
                            // A blue check, an amber pencil and an indian-red bin.
                            model: row.auditButtons ? [
                                {
                                    "name": "correctItem",
                                    "text": "Correct Item",
                                    "icon": "check.svg",
                                    "tint": Material.color(Material.Blue)
                                },
                                {
                                    "name": "editItem",
                                    "text": "Edit Item",
                                    "icon": "edit.svg",
                                    "tint": Material.color(Material.Amber)
                                },
                                {
                                    "name": "deleteItem",
                                    "text": "Delete Item",
                                    "icon": "remove.svg",
                                    "tint": "indianred"
                                }
                            ] : []

                            delegate: ToolButton {
                                required property var modelData

                                objectName: modelData.name
                                icon.source: CommonActions.assetUrl("assets/widgetIcons/" + modelData.icon)
                                icon.color: modelData.tint
                                display: AbstractButton.IconOnly
                                // Its tip reads the button's name.
                                HoverTip {}
                                Accessible.name: modelData.text
                            }
                        }
                    }
                }
                Label {
                    text: row.texts.value ?? ""
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
