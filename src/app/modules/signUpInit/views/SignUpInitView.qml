import QtQuick
import Kovanta

// Sign-up: the new shop's master contact.
RoutePage {
    id: page

    readonly property SignUpInitController ctl: page.controller as SignUpInitController

    title: "New Account"
    Component.onCompleted: {
        if (page.ctl)
            page.ctl.onReady();
    }

    WrapPageWithUnfocusSafeArea {
        anchors.fill: parent

        EntryPageFrame {
            anchors.fill: parent
            footerHeight: 40
            footer: EntryFooter {
                leftText: "Already have an account?"
                linkText: "SIGN IN"
                onLinkPressed: {
                    if (page.ctl)
                        page.ctl.signIn();
                }
            }

            EntryHeading {
                title: "New Account"
                subtitle: "Welcome to Kovanta Family"
            }

            PhoneNumberField {
                input: page.ctl ? page.ctl.phoneController : null
                label: "Register Master Contact"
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
                        page.ctl.saveFormData();
                }
            }
        }
    }
}
