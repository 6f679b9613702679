import QtQuick
import Kovanta

// A range of two dates: the first pick is the start, the second the end.
FieldFrame {
    id: cell

    focusTarget: closed

    ClosedPickerField {
        id: closed

        width: cell.width
        field: cell.field
        onActivated: first.open()
    }

    DatePopup {
        id: first

        field: cell.field
        onPicked: (year, month, day) => {
            cell.field.pickRangeDay(year, month, day, false);
            last.open();
        }
    }

    DatePopup {
        id: last

        field: cell.field
        onPicked: (year, month, day) => cell.field.pickRangeDay(year, month, day, true)
    }
}
