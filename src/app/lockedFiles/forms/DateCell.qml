import QtQuick
import QtQuick.Controls
import Kovanta

// A date, picked from a calendar; shown as "EEE, dd-MM-yyyy".
FieldFrame {
    id: cell

    Button {
        objectName: cell.field ? cell.field.key : ""
        width: cell.width
        flat: true
        text: cell.field && cell.field.displayText !== "" ? cell.field.displayText
                                                           : (cell.field ? cell.field.label : "")
        enabled: cell.field ? cell.field.enabled && !cell.field.readOnly : true
        Accessible.name: cell.field ? cell.field.label : ""
        onClicked: calendar.open()
    }

    DatePopup {
        id: calendar

        onPicked: day => cell.field.pickDate(day)
    }
}
