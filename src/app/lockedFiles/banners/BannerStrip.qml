import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovanta

// The app-wide message strip: icon, text and one button, over the top of the page area.
Rectangle {
    id: strip

    visible: BannerService.visible
    implicitHeight: row.implicitHeight + 16
    color: BannerService.backgroundColor
    Accessible.role: Accessible.AlertMessage
    Accessible.name: BannerService.cause !== "" ? BannerService.text + " " + BannerService.cause : BannerService.text

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 12

        Image {
            source: BannerService.iconSource
            sourceSize.width: 24
            sourceSize.height: 24
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            Accessible.ignored: true
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Label {
                objectName: "bannerText"
                text: BannerService.text
                textFormat: Text.PlainText
                color: BannerService.textColor
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            Label {
                objectName: "bannerCause"
                visible: BannerService.cause !== ""
                text: BannerService.cause
                textFormat: Text.PlainText
                color: BannerService.textColor
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Accessible.name: text
            }
        }

        Button {
            objectName: "bannerAction"
            text: BannerService.actionLabel
            flat: true
            Material.foreground: BannerService.actionColor
            Accessible.name: BannerService.actionLabel
            onClicked: BannerService.triggerAction()
        }
    }
}
