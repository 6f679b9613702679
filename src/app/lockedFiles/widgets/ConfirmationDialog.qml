import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The one confirmation dialog: "Are you sure?", an optional sub-text, "Cancel" (or the
// caller's name for it) and a confirm button named by the caller. "Cancel" and Escape reject, the confirm button accepts; a tap
// outside does nothing. Opening it takes the focus (and the keyboard) from the page. A notice
// shows its own heading and only its one button.
Dialog {
    id: dialog

    property string action
    property string subText
    property bool deleteStyle: false
    property bool noticeStyle: false
    property string heading: "Are you sure?"
    property string cancelText: "Cancel"

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(400, parent ? parent.width - 32 : 400)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape

    contentItem: ColumnLayout {
        spacing: 12
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.heading

        Image {
            source: dialog.deleteStyle ? "../../../assets/widgetIcons/confirmDelete.svg" : "../../../assets/widgetIcons/confirmAsk.svg"
            sourceSize.width: 72
            sourceSize.height: 72
            Layout.alignment: Qt.AlignHCenter
            Accessible.ignored: true
        }

        Label {
            text: dialog.heading
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            font.bold: true
            font.pixelSize: 20
            Layout.alignment: Qt.AlignHCenter
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Label {
            objectName: "subText"
            visible: dialog.subText !== ""
            text: dialog.subText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Accessible.name: dialog.subText
        }

        RowLayout {
            spacing: 12
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8

            Button {
                objectName: "cancelButton"
                visible: !dialog.noticeStyle
                text: dialog.cancelText
                icon.source: "../../../assets/widgetIcons/close.svg"
                flat: true
                Accessible.name: text
                onClicked: dialog.reject()
            }

            Button {
                objectName: "confirmButton"
                text: dialog.action
                highlighted: true
                Material.accent: dialog.deleteStyle ? Material.Red : Material.Blue
                Accessible.name: dialog.action
                onClicked: dialog.accept()
            }
        }
    }
}
