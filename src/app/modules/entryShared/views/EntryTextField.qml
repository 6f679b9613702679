import QtQuick
import QtQuick.Controls
import Kovanta

// A digits-only field of an entry form (user and staff contacts), checked while typing.
Column {
    id: textField

    property FormField field: null

    width: parent ? parent.width : 0
    spacing: 2

    TextField {
        objectName: textField.field ? textField.field.key : ""
        width: textField.width
        placeholderText: textField.field ? textField.field.label : ""
        text: textField.field ? textField.field.displayText : ""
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

    Label {
        objectName: "fieldError"
        width: textField.width
        visible: text !== ""
        text: textField.field ? textField.field.error : ""
        textFormat: Text.PlainText
        color: "#d32f2f"
        font.pixelSize: 12
    }
}
