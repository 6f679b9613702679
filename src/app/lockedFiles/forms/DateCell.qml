import QtQuick
import Kovanta

// A date, picked from a calendar; shown as "EEE, dd-MM-yyyy".
FieldFrame {
    id: cell

    focusTarget: closed

    ClosedPickerField {
        id: closed

        width: cell.width
        field: cell.field
        onActivated: calendar.open()
    }

    DatePopup {
        id: calendar

        field: cell.field
        onPicked: (year, month, day) => cell.field.pickDay(year, month, day)
    }
}
