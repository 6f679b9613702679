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

            // The day comes as the start of that day in UTC.
            onClicked: day => {
                if (!popup.field || !popup.field.dayAllowed(day.getUTCFullYear(), day.getUTCMonth(), day.getUTCDate()))
                    return;
                popup.picked(day.getUTCFullYear(), day.getUTCMonth(), day.getUTCDate());
                popup.close();
            }
        }
    }
}
