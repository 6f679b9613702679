import QtQuick
import QtQuick.Controls
import Kovanta

// The splash page: the logo, and the footer with its credit.
RoutePage {
    id: page

    readonly property SplashController ctl: page.controller as SplashController

    title: "Kovanta"
    Component.onCompleted: {
        if (page.ctl)
            page.ctl.onReady();
    }

    Image {
        objectName: "logo"
        anchors.centerIn: parent
        width: Math.min(parent.width * 0.6, 260)
        height: 120
        fillMode: Image.PreserveAspectFit
        source: page.ctl ? page.ctl.logoSource(page, Themes.darkMode) : CommonActions.splashImageUrl(Themes.darkMode)
        Accessible.name: "Kovanta"
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 50
        color: "#eeeeee"

        Column {
            anchors.centerIn: parent

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Powered By"
                textFormat: Text.PlainText
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Tessarim Developers"
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 16
            }
        }
    }
}
