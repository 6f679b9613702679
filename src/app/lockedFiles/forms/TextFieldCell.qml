import QtQuick
import QtQuick.Controls
import Kovanta

// Text, number, password, phone and PIN fields.
FieldFrame {
    id: cell

    readonly property var settings: cell.field ? cell.field.extra : ({})

    focusTarget: input
    // The empty input shows the hint itself.
    hintText: cell.field && cell.field.hint !== cell.field.label ? cell.field.hint : ""
    showsHint: input.activeFocus && input.text !== ""

    TextField {
        id: input

        objectName: cell.field ? cell.field.key : ""
        width: cell.width
        text: cell.field ? cell.field.text : ""
        placeholderText: cell.field ? cell.field.placeholder : ""
        readOnly: cell.field ? cell.field.readOnly : false
        enabled: cell.field ? cell.field.enabled : true
        echoMode: cell.field && (cell.field.kind === "password" || cell.field.kind === "pin")
                  ? TextInput.Password : TextInput.Normal
        inputMethodHints: {
            if (!cell.field)
                return Qt.ImhNone;
            if (cell.field.kind === "number")
                return Qt.ImhFormattedNumbersOnly;
            if (cell.field.kind === "phone")
                return Qt.ImhDialableCharactersOnly;
            if (cell.field.kind === "pin")
                return Qt.ImhDigitsOnly;
            return Qt.ImhNone;
        }
        // "digitsOnly" in the field's settings: nothing but digits can be typed.
        validator: cell.settings.digitsOnly ? digits : null
        Accessible.name: cell.field ? cell.field.label : ""
        onTextEdited: cell.field.value = text

        RegularExpressionValidator {
            id: digits

            regularExpression: /[0-9]*/
        }
    }
}
