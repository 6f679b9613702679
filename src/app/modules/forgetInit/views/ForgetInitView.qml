import QtQuick
import QtQuick.Controls
import Kovanta

// Password reset: the shop's master contact and the staff member's contact.
RoutePage {
    id: page

    readonly property ForgetInitController ctl: page.controller as ForgetInitController

    title: "Reset Password"
    Component.onCompleted: {
        if (page.ctl)
            page.ctl.onReady();
    }

    header: ToolBar {
        ToolButton {
            objectName: "backArrow"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2190"
            Accessible.name: "Back"
            onClicked: {
                if (page.ctl)
                    page.ctl.back();
            }
        }

        Label {
            anchors.centerIn: parent
            text: page.title
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 18
        }
    }

    WrapPageWithUnfocusSafeArea {
        anchors.fill: parent

        EntryPageFrame {
            anchors.fill: parent

            PhoneNumberField {
                input: page.ctl ? page.ctl.phoneController : null
                label: "Registered Master Contact"
            }

            Item {
                width: 1
                height: 15
            }

            EntryTextField {
                field: page.ctl ? page.ctl.builderFormKey.field("staffContact") : null
            }

            Item {
                width: 1
                height: 35
            }

            RmButton {
                width: parent.width
                height: 45
                fontSize: 16
                text: "Send OTP"
                buttonState: page.ctl ? page.ctl.button.state : "idle"
                onPressed: {
                    if (page.ctl)
                        page.ctl.submit();
                }
            }
        }
    }
}
