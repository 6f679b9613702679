pragma ComponentBehavior: Bound
// (The delegates use this file's ids. Qt 6.4 cannot make a Loader's component or a view's
// header or footer in a bound file: keep those out of it.)

import QtQuick
import QtQuick.Controls
import Kovanta

// A plain drop-down of (value, text) options; a value not offered shows nothing chosen.
FieldFrame {
    id: cell

    focusTarget: box

    ComboBox {
        id: box

        objectName: cell.field ? cell.field.key : ""
        width: cell.width
        model: cell.field ? cell.field.choices : []
        textRole: "text"
        enabled: cell.field ? cell.field.enabled && !cell.field.readOnly : true
        currentIndex: cell.field ? cell.field.pickedIndex : -1
        displayText: currentIndex < 0 ? (cell.field ? cell.field.placeholder : "") : currentText
        Accessible.name: cell.field ? cell.field.label : ""
        onActivated: index => cell.field.chooseIndex(index)
    }
}
