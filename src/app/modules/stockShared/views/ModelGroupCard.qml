pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// One model's group of in-stock units: an expanding card (open at first) with a letter
// avatar, the model, "Brand | Type", and one row per unit. The texts come from the
// controller (StockGroupsController.groupTexts).
Column {
    id: card

    property var texts: ({})
    property bool expanded: true
    // The audit's per-unit buttons (they record nothing yet).
    property bool auditButtons: false

    // The unit's date box, and the rest of its row.
    signal unitDatePressed(var unit)
    signal unitPressed(var unit)

    spacing: 0

    ItemDelegate {
        objectName: "groupHeader"
        width: card.width
        onClicked: card.expanded = !card.expanded
        contentItem: RowLayout {
            spacing: 12

            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                radius: 4
                color: "#dbe6fb"

                Label {
                    anchors.centerIn: parent
                    text: card.texts.avatar ?? ""
                    textFormat: Text.PlainText
                    font.bold: true
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    Layout.fillWidth: true
                    text: card.texts.title ?? ""
                    textFormat: Text.PlainText
                    font.bold: true
                    elide: Text.ElideRight
                }
                Label {
                    Layout.fillWidth: true
                    text: card.texts.subtitle ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    opacity: 0.7
                }
            }
            Label {
                text: card.expanded ? "\u25B4" : "\u25BE"
            }
        }
    }

    Rectangle {
        width: card.width
        height: units.implicitHeight
        visible: card.expanded
        color: "#eef4ff"

        Column {
            id: units

            width: parent.width

            Repeater {
                model: card.texts.units ?? []

                delegate: ItemDelegate {
                    id: unitRow

                    required property var modelData
                    required property int index

                    objectName: "unitRow" + index
                    width: units.width
                    onClicked: card.unitPressed(unitRow.modelData)
                    contentItem: RowLayout {
                        spacing: 12

                        StockDateBox {
                            objectName: "unitDateBox"
                            age: unitRow.modelData.age
                            day: unitRow.modelData.day
                            month: unitRow.modelData.month
                            isDemo: unitRow.modelData.isDemo
                            onTapped: card.unitDatePressed(unitRow.modelData)
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            Label {
                                Layout.fillWidth: true
                                text: unitRow.modelData.sku
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                            }
                            Label {
                                Layout.fillWidth: true
                                text: unitRow.modelData.subtitle
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                opacity: 0.7
                            }
                            Row {
                                visible: card.auditButtons

                                Repeater {
                                    model: [
                                        {
                                            "text": "Correct Item",
                                            "glyph": "\u2714",
                                            "tint": "#1e63d6"
                                        },
                                        {
                                            "text": "Edit Item",
                                            "glyph": "\u270E",
                                            "tint": "#ffb300"
                                        },
                                        {
                                            "text": "Delete Item",
                                            "glyph": "\u2716",
                                            "tint": "#cd5c5c"
                                        }
                                    ]

                                    delegate: ToolButton {
                                        required property var modelData

                                        text: modelData.glyph
                                        palette.buttonText: modelData.tint
                                        // Its tip reads the button's name.
                                        HoverTip {}
                                        Accessible.name: modelData.text
                                    }
                                }
                            }
                        }
                        Label {
                            text: unitRow.modelData.value
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }
    }
}
