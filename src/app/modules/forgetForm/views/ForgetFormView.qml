import QtQuick
import Kovanta

// Password reset: the new password, twice.
RoutePage {
    id: page

    readonly property ForgetFormController ctl: page.controller as ForgetFormController

    title: "New Password"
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

            EntryPasswordField {
                field: page.ctl ? page.ctl.builderFormKey.field("resetPasswordNew") : null
                hidden: page.ctl ? page.ctl.isPasswordHidden : true
                onToggled: {
                    if (page.ctl)
                        page.ctl.togglePasswordHidden();
                }
            }

            Item {
                width: 1
                height: 15
            }

            EntryPasswordField {
                field: page.ctl ? page.ctl.builderFormKey.field("resetPasswordConfirm") : null
                hidden: page.ctl ? page.ctl.isPasswordHidden : true
                extraMessage: page.ctl ? page.ctl.confirmMessage : ""
                onToggled: {
                    if (page.ctl)
                        page.ctl.togglePasswordHidden();
                }
                onEdited: {
                    if (page.ctl)
                        page.ctl.confirmEdited();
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
                text: "Set New Password"
                buttonState: page.ctl ? page.ctl.button.state : "idle"
                onPressed: {
                    if (page.ctl)
                        page.ctl.submit();
                }
            }
        }
    }
}
