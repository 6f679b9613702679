import QtQuick
import QtQuick.Controls
import Kovanta

// A text of several lines.
FieldFrame {
    id: cell

    focusTarget: input

    TextArea {
        id: input

        objectName: cell.field ? cell.field.key : ""
        width: cell.width
        text: cell.field ? cell.field.text : ""
        placeholderText: cell.field ? cell.field.placeholder : ""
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
