import QtQuick
import QtQuick.Controls
import Kovanta

// A digits-only field of an entry form (user and staff contacts), checked while typing.
FieldFrame {
    id: textField

    width: parent ? parent.width : 0
    focusTarget: input
    // The empty input shows the hint as its placeholder.
    hintText: field && field.hint !== field.label ? field.hint : ""
    showsHint: input.activeFocus && input.text !== ""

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
        onTextEdited: {
            if (!textField.field)
                return;
            textField.field.value = text;
            textField.field.validate();
        }
    }
}
