import QtQuick
import QtQuick.Controls
import Kovanta

// A password field of an entry form with its eye icon: an open eye while the text is
// hidden, a crossed-out eye while it shows. The message is the field's own, or extraMessage.
FieldFrame {
    id: passwordField

    property bool hidden: true
    property string extraMessage

    signal toggled
    signal edited
    // Enter in the field.
    signal submitted

    width: parent ? parent.width : 0
    focusTarget: input
    hintText: field && field.hint !== field.label ? field.hint : ""
    showsHint: input.activeFocus
    message: field && field.error !== "" ? field.error : extraMessage

    TextField {
        id: input

        objectName: passwordField.field ? passwordField.field.key : ""
        width: passwordField.width
        rightPadding: eye.width + 8
        placeholderText: passwordField.field ? passwordField.field.label : ""
        text: passwordField.field ? passwordField.field.text : ""
        echoMode: passwordField.hidden ? TextInput.Password : TextInput.Normal
        Accessible.name: passwordField.field ? passwordField.field.label : ""
        onAccepted: passwordField.submitted()
        onTextEdited: {
            if (!passwordField.field)
                return;
            passwordField.field.value = text;
            passwordField.field.validate();
            passwordField.edited();
        }

        ToolButton {
            id: eye

            objectName: "eyeIcon"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icon.source: CommonActions.assetUrl(passwordField.hidden ? "assets/icons/eyeOpen.svg" : "assets/icons/eyeCrossed.svg")
            Accessible.name: passwordField.hidden ? "Show password" : "Hide password"
            HoverTip {
                text: eye.Accessible.name
            }
            onClicked: passwordField.toggled()
        }
    }
}
