import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovanta

// The change-password sheet. "Update" sends the new password; the sheet closes when the
// server has taken it ("Password Changed") and stays open with the error banner otherwise.
AppSheet {
    id: sheet

    contentHeight: form.implicitHeight
    onAboutToShow: {
        passwordField.clear();
        passwordField.touched = false;
    }

    ChangePasswordController {
        id: controller

        onSucceeded: sheet.close()
    }

    ColumnLayout {
        id: form

        anchors.fill: parent

        spacing: 12

        Label {
            text: "Change Password"
            font.bold: true
            font.pixelSize: 18
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        MenuSeparator {
            padding: 0
            Layout.fillWidth: true
        }

        Label {
            text: "New Password"
            Accessible.ignored: true
        }

        TextField {
            id: passwordField

            property bool touched: false

            objectName: "resetPasswordNew"
            placeholderText: "******"
            echoMode: TextInput.Password
            Accessible.name: "New Password"
            Layout.fillWidth: true
            onTextEdited: touched = true
            onTextChanged: controller.newPassword = text
        }

        Label {
            objectName: "passwordMessage"
            visible: passwordField.touched && controller.errorText !== ""
            text: controller.errorText
            color: Material.color(Material.Red)
            font.pixelSize: 12
        }

        RowLayout {
            spacing: 12
            Layout.alignment: Qt.AlignRight

            Button {
                objectName: "cancelButton"
                text: "Cancel"
                Material.background: Material.Red
                Material.foreground: "white"
                Accessible.name: text
                onClicked: sheet.close()
            }

            Button {
                objectName: "updateButton"
                text: "Update"
                highlighted: true
                Accessible.name: text
                onClicked: {
                    passwordField.touched = true;
                    controller.changePassword();
                }
            }
        }
    }
}
