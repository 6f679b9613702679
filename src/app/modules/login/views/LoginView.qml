import QtQuick
import QtQuick.Controls
import Kovanta

// The sign-in page.
RoutePage {
    id: page

    readonly property LoginController ctl: page.controller as LoginController

    title: "Sign In"
    Component.onCompleted: {
        if (page.ctl)
            page.ctl.onReady();
    }
    // The first field has the focus as the page opens, as a form's has.
    StackView.onActivated: KeyboardFocus.focusFirstIn(page, false)

    WrapPageWithUnfocusSafeArea {
        anchors.fill: parent
        doubleBackToExit: true

        EntryPageFrame {
            anchors.fill: parent
            footerHeight: 40
            footer: EntryFooter {
                leftText: "Let's Try Demo!"
                leftIsLink: true
                linkText: "Register Your Business?"
                onLeftPressed: {
                    if (page.ctl)
                        page.ctl.demoCredentials();
                }
                onLinkPressed: {
                    if (page.ctl)
                        page.ctl.openSignUp();
                }
            }

            EntryHeading {
                title: "WELCOME"
                subtitle: "Hello Member! Please sign-in to your account"
            }

            PhoneNumberField {
                input: page.ctl ? page.ctl.phoneController : null
                label: "Registered Master Contact"
            }

            Item {
                width: 1
                height: 15
            }

            EntryTextField {
                field: page.ctl ? page.ctl.builderFormKey.field("loginUserName") : null
            }

            Item {
                width: 1
                height: 15
            }

            EntryPasswordField {
                field: page.ctl ? page.ctl.builderFormKey.field("loginPassword") : null
                hidden: page.ctl ? page.ctl.isPasswordHidden : true
                // Enter in the password signs in, as the button does.
                onSubmitted: signInButton.press()
                onToggled: {
                    if (page.ctl)
                        page.ctl.togglePasswordHidden();
                }
            }

            Item {
                width: 1
                height: 10
            }

            TextLink {
                objectName: "forgotPassword"
                anchors.right: parent.right
                text: "Forgot Password?"
                onActivated: {
                    if (page.ctl)
                        page.ctl.openForgotPassword();
                }
            }

            Item {
                width: 1
                height: 35
            }

            RmButton {
                id: signInButton

                width: parent.width
                height: 45
                fontSize: 16
                text: "Sign In"
                buttonState: page.ctl ? page.ctl.button.state : "idle"
                onPressed: {
                    if (page.ctl)
                        page.ctl.submit();
                }
            }
        }
    }
}
