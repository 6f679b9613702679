import QtQuick
import QtQuick.Controls
import Kovanta

// A text of several lines.
FieldFrame {
    id: cell

    TextArea {
        objectName: cell.field ? cell.field.key : ""
        width: cell.width
        text: cell.field ? cell.field.displayText : ""
        placeholderText: cell.field ? cell.field.label : ""
        readOnly: cell.field ? cell.field.readOnly : false
        enabled: cell.field ? cell.field.enabled : true
        wrapMode: TextEdit.Wrap
        Accessible.name: cell.field ? cell.field.label : ""
        onTextChanged: {
            if (activeFocus && cell.field)
                cell.field.value = text;
        }
    }
}
