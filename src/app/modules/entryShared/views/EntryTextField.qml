import QtQuick
import QtQuick.Controls
import Kovanta

// A digits-only field of an entry form (user and staff contacts), checked while typing.
FieldFrame {
    id: textField

    width: parent ? parent.width : 0
    focusTarget: input

    TextField {
        id: input

        objectName: textField.field ? textField.field.key : ""
        width: textField.width
        placeholderText: textField.field ? textField.field.placeholder : ""
        text: textField.field ? textField.field.text : ""
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator {
            regularExpression: /[0-9]*/
        }
        Accessible.name: textField.field ? textField.field.label : ""
        ToolTip.text: textField.field ? textField.field.hint : ""
        ToolTip.visible: activeFocus && text === ""
        onTextEdited: {
            if (!textField.field)
                return;
            textField.field.value = text;
            textField.field.validate();
        }
    }
}
