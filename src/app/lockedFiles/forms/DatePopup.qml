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

            // Whole weeks: the days of the months before and after are drawn too, dimmed.
            // Today is ringed, the chosen day or range filled.
            delegate: Label {
                id: dayCell

                required property int day
                required property int month
                required property int year

                // Read so that the mark follows each pick.
                readonly property string chosen: popup.field ? popup.field.displayText : ""
                readonly property int mark: chosen !== "" ? popup.field.chosenMark(year, month, day) : 0
                readonly property bool isToday: popup.field !== null && popup.field.isToday(year, month, day)

                objectName: "day " + year + "-" + (month + 1) + "-" + day
                text: day
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: month === grid.month ? 1 : 0.4
                font.bold: isToday || mark === 2
                color: mark === 2 ? "white" : palette.text
                Accessible.name: text

                background: Rectangle {
                    radius: height / 2
                    color: dayCell.mark === 2 ? Themes.buttonColor : (dayCell.mark === 1 ? Qt.rgba(Themes.buttonColor.r, Themes.buttonColor.g, Themes.buttonColor.b, 0.2) : "transparent")
                    border.width: dayCell.isToday ? 2 : 0
                    border.color: Themes.buttonColor
                }
            }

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
