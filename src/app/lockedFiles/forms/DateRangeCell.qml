import QtQuick
import QtQuick.Controls
import Kovanta

// A range of two dates: the first pick is the start, the second the end.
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
        onClicked: first.open()
    }

    DatePopup {
        id: first

        onPicked: day => {
            cell.field.pickRangeStart(day);
            last.open();
        }
    }

    DatePopup {
        id: last

        onPicked: day => cell.field.pickRangeEnd(day)
    }
}
