import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// The forced-update page: the demanded version and "Update Now"; no other way out.
RoutePage {
    id: page

    readonly property AppUpdateController ctl: page.controller as AppUpdateController

    title: "Update"

    WrapPageWithUnfocusSafeArea {
        anchors.fill: parent
        doubleBackToExit: true

        EntryPageFrame {
            anchors.fill: parent
            footerHeight: 40
            footer: RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10

                Label {
                    text: "Current Version"
                    textFormat: Text.PlainText
                    font.bold: true
                    font.pixelSize: 14
                    color: "grey"
                }

                Item {
                    Layout.fillWidth: true
                }

                Button {
                    objectName: "currentVersion"
                    flat: true
                    text: page.ctl ? page.ctl.currentVersion : ""
                    font.bold: true
                    font.pixelSize: 14
                    Accessible.name: text
                }
            }

            MenuSeparator {
                width: parent.width
                padding: 0
            }

            Item {
                width: 1
                height: 15
            }

            Label {
                objectName: "softVersion"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "V" + (page.ctl ? page.ctl.softVersion : "")
                textFormat: Text.PlainText
                font.bold: true
            }

            Item {
                width: 1
                height: 15
            }

            FitLabel {
                width: parent.width
                height: 24
                horizontalAlignment: Text.AlignHCenter
                text: "To use this app, download the latest version"
                minimumPointSize: 8
                font.pointSize: 14
            }

            Item {
                width: 1
                height: 25
            }

            Button {
                objectName: "updateNow"
                width: parent.width
                padding: 15
                text: "Update Now"
                Accessible.name: text
                contentItem: Label {
                    text: "Update Now"
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                }
                background: Rectangle {
                    radius: 8
                    color: Themes.buttonColor
                }
                onClicked: {
                    if (page.ctl)
                        page.ctl.updateNow();
                }
            }

            Item {
                width: 1
                height: 35
            }
        }
    }
}
