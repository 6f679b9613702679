import QtQuick
import QtQuick.Controls
import Kovanta

// A switch or a tick box. Settings: "badges" (a list of {text, color}) shows the label as
// white badges on those colours; "indent" moves the box in by a sixth of the width from
// tablet widths on.
FieldFrame {
    id: cell

    readonly property var settings: cell.field ? cell.field.extra : ({})
    readonly property real indent: cell.settings.indent && AppResponsiveWidget.windowWidth >= 768 ? cell.width / 6 : 0

    showsLabel: false
    focusTarget: shown.item as Item

    Loader {
        id: shown

        x: cell.indent
        width: cell.width - cell.indent
        sourceComponent: cell.field && cell.field.kind === "tickBox" ? tick : toggle

        Component {
            id: toggle

            Switch {
                id: control

                property FormField field: null

                objectName: control.field ? control.field.key : ""
                text: control.field ? control.field.label : ""
                checked: control.field ? control.field.checked : false
                enabled: control.field ? control.field.enabled && !control.field.readOnly : true
                Accessible.name: text
                // The state, not the click: Space, an accessibility action or a call of
                // toggle() change it without a click and must save the same.
                onCheckedChanged: {
                    if (control.field && control.field.checked !== control.checked)
                        control.field.value = control.checked;
                }
            }
        }

        Component {
            id: tick

            Row {
                id: tickRow

                property FormField field: null
                readonly property var settings: tickRow.field ? tickRow.field.extra : ({})
                readonly property var badges: tickRow.settings.badges ? tickRow.settings.badges : []

                spacing: 0

                CheckBox {
                    id: box

                    objectName: tickRow.field ? tickRow.field.key : ""
                    text: tickRow.badges.length > 0 ? "" : (tickRow.field ? tickRow.field.label : "")
                    checked: tickRow.field ? tickRow.field.checked : false
                    enabled: tickRow.field ? tickRow.field.enabled && !tickRow.field.readOnly : true
                    Accessible.name: tickRow.field ? tickRow.field.label : ""
                    // As the switch: whatever changed the state, the field takes it.
                    onCheckedChanged: {
                        if (tickRow.field && tickRow.field.checked !== box.checked)
                            tickRow.field.value = box.checked;
                    }
                }

                Row {
                    anchors.verticalCenter: box.verticalCenter
                    visible: tickRow.badges.length > 0
                    spacing: 6

                    Repeater {
                        model: tickRow.badges

                        Rectangle {
                            id: badge

                            required property var modelData

                            width: badgeText.implicitWidth + 12
                            height: badgeText.implicitHeight + 6
                            radius: 4
                            color: badge.modelData.color

                            Label {
                                id: badgeText

                                anchors.centerIn: parent
                                text: badge.modelData.text
                                textFormat: Text.PlainText
                                color: "white"
                                font.pixelSize: 12
                            }
                        }
                    }

                    TapHandler {
                        enabled: box.enabled
                        onTapped: tickRow.field.value = !box.checked
                    }
                }
            }
        }

        // The switch or the box shows this field (the components above cannot see this
        // file's ids).
        Binding {
            target: shown.item
            property: "field"
            value: cell.field
        }
    }
}
