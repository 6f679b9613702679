import QtQuick
import Kovanta

// The code page of sign-up and password reset.
RoutePage {
    id: page

    readonly property OtpCodeController ctl: page.controller as OtpCodeController

    title: "Verify account"
    Component.onCompleted: {
        if (page.ctl) {
            page.ctl.start(page.pageArguments);
            page.ctl.onReady();
        }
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
                title: "Verify account"
                subtitle: "Please fill verification code that have been sent to your mobile phone"
            }

            OtpCodeField {
                code: page.ctl ? page.ctl.otpCode : ""
                onEdited: code => {
                    if (page.ctl)
                        page.ctl.otpCode = code;
                }
            }

            Item {
                width: 1
                height: 35
            }

            RmButton {
                width: parent.width
                height: 45
                fontSize: 16
                text: "CONTINUE"
                buttonState: page.ctl ? page.ctl.button.state : "idle"
                onPressed: {
                    if (page.ctl)
                        page.ctl.saveFormData();
                }
            }
        }
    }
}
