import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovanta

// Asks for the address the server mails the bill to.
Dialog {
    id: dialog

    property PrintController print: null
    property string error: ""

    objectName: "emailDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.CloseOnEscape
    width: Math.min(400, parent ? parent.width - 32 : 400)

    function send() {
        emailField.focus = false;
        dialog.error = dialog.print ? dialog.print.emailError(emailField.text) : "";
        if (dialog.print && dialog.print.sendEmail(emailField.text))
            dialog.close();
    }

    onOpened: {
        emailField.text = dialog.print ? dialog.print.initialEmail : "";
        dialog.error = "";
        emailField.forceActiveFocus();
    }

    // The dialog's one child fills its content area (not `contentItem:`: that property is
    // deferred, and the field needs an id).
    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        TextField {
            id: emailField

            objectName: "emailField"
            Layout.fillWidth: true
            placeholderText: "Email"
            inputMethodHints: Qt.ImhEmailCharactersOnly
            Accessible.name: "Email"
            onTextEdited: dialog.error = dialog.print ? dialog.print.emailError(text) : ""
            onAccepted: dialog.send()
        }

        Label {
            objectName: "emailError"
            visible: dialog.error.length > 0
            text: dialog.error
            textFormat: Text.PlainText
            color: Material.color(Material.Red)
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                objectName: "cancelEmail"
                text: "Cancel"
                Material.background: Material.Red
                Material.foreground: "white"
                Accessible.name: text
                onClicked: dialog.close()
            }

            Button {
                objectName: "sendEmail"
                text: "Send Email"
                Material.background: Material.Blue
                Material.foreground: "white"
                Accessible.name: text
                onClicked: dialog.send()
            }
        }
    }
}
