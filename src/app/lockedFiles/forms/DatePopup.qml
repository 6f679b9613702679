pragma ComponentBehavior: Bound
// (The delegates use this file's ids. Qt 6.4 cannot make a Loader's component or a view's
// header or footer in a bound file: keep those out of it.)

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// A month calendar to pick one day of a date field: it opens on the field's month, steps by
// month and (when the field allows) by year, offers only the days inside the field's bounds
// and marks today by the app clock.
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
                text: grid.title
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
            Layout.fillWidth: true
        }

        MonthGrid {
            id: grid

            month: popup.field ? popup.field.calendarMonth : 0
            year: popup.field ? popup.field.calendarYear : 2000
            Layout.fillWidth: true

            delegate: Label {
                id: dayCell

                required property int day
                required property int month
                required property int year
                readonly property bool allowed: popup.field !== null && dayCell.month === grid.month && popup.field.dayAllowed(dayCell.year, dayCell.month, dayCell.day)

                objectName: "day " + dayCell.day
                text: dayCell.day
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: dayCell.allowed ? 1 : 0.3
                font.bold: popup.field !== null && popup.field.isToday(dayCell.year, dayCell.month, dayCell.day)
                Accessible.name: text

                TapHandler {
                    enabled: dayCell.allowed
                    onTapped: {
                        popup.picked(dayCell.year, dayCell.month, dayCell.day);
                        popup.close();
                    }
                }
            }
        }
    }
}
