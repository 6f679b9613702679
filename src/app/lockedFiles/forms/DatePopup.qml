pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// A month calendar to pick one day of a date field: it opens on the field's month, steps by
// month and (when the field allows) by year, and takes only the days inside the field's
// bounds.
Popup {
    id: popup

    property FormField field: null

    // year, month 0 to 11, day
    signal picked(int year, int month, int day)

    modal: true
    padding: 8
    anchors.centerIn: Overlay.overlay
    onAboutToShow: {
        if (field)
            field.openCalendar();
    }

    ColumnLayout {
        RowLayout {
            ToolButton {
                visible: popup.field !== null && popup.field.yearStep
                text: "\u00ab"
                Accessible.name: "Previous year"
                onClicked: popup.field.stepCalendar(-12)
            }
            ToolButton {
                text: "\u2039"
                Accessible.name: "Previous month"
                onClicked: popup.field.stepCalendar(-1)
            }
            Label {
                text: popup.field ? popup.field.calendarTitle : ""
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            ToolButton {
                text: "\u203a"
                Accessible.name: "Next month"
                onClicked: popup.field.stepCalendar(1)
            }
            ToolButton {
                visible: popup.field !== null && popup.field.yearStep
                text: "\u00bb"
                Accessible.name: "Next year"
                onClicked: popup.field.stepCalendar(12)
            }
        }

        DayOfWeekRow {
            Layout.preferredWidth: days.implicitWidth
        }

        // Whole weeks only: the days of the months before and after fill the first and last
        // week, dimmed. Today is ringed, the chosen day or range filled.
        Grid {
            id: days

            objectName: "calendarDays"
            columns: 7

            Repeater {
                model: popup.field ? popup.field.calendarDays : []

                AbstractButton {
                    id: dayCell

                    required property var modelData
                    readonly property int mark: modelData.mark
                    readonly property bool isToday: modelData.today
                    readonly property bool inMonth: modelData.inMonth

                    objectName: "day " + modelData.year + "-" + (modelData.month + 1) + "-" + modelData.day
                    implicitWidth: 36
                    implicitHeight: 36
                    enabled: modelData.allowed
                    text: String(modelData.day)
                    Accessible.name: text
                    onClicked: {
                        popup.picked(modelData.year, modelData.month, modelData.day);
                        popup.close();
                    }

                    contentItem: Label {
                        text: dayCell.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        opacity: dayCell.enabled ? (dayCell.inMonth ? 1 : 0.45) : 0.25
                        font.bold: dayCell.isToday || dayCell.mark === 2
                        color: dayCell.mark === 2 ? "white" : dayCell.palette.text
                    }

                    background: Rectangle {
                        radius: height / 2
                        color: dayCell.mark === 2 ? Themes.buttonColor : (dayCell.mark === 1 ? Qt.rgba(Themes.buttonColor.r, Themes.buttonColor.g, Themes.buttonColor.b, 0.2) : "transparent")
                        border.width: dayCell.isToday ? 2 : 0
                        border.color: Themes.buttonColor
                    }
                }
            }
        }
    }
}
