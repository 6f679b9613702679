import QtQuick
import Kovanta

// Sign-up: the new shop's business details.
RoutePage {
    id: page

    readonly property SignUpFormController ctl: page.controller as SignUpFormController

    title: "Business Details"
    Component.onCompleted: {
        if (page.ctl) {
            page.ctl.start(page.pageArguments);
            page.ctl.onReady();
        }
    }

    WrapPageWithUnfocusSafeArea {
        anchors.fill: parent

        EntryPageFrame {
            id: frame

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

            FormView {
                width: parent.width
                height: contentHeight
                interactive: false
                form: page.ctl ? page.ctl.builderFormKey : null
            }

            Item {
                width: 1
                height: 35
            }

            RmButton {
                width: parent.width
                height: 45
                fontSize: 16
                text: "SIGN UP"
                buttonState: page.ctl ? page.ctl.button.state : "idle"
                onPressed: {
                    if (page.ctl)
                        page.ctl.submit();
                }
            }
        }
    }
}
