import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// A page made for the dashboard's body, opened on top of the others by its route name: an app
// bar over it whose back arrow, like Escape, leads to the page under it.
RoutePage {
    id: host

    property string pageUrl
    property string pageTitle

    header: ToolBar {
        objectName: "appBarBack"

        RowLayout {
            anchors.fill: parent

            ToolButton {
                objectName: "appBarBackButton"
                text: "\u2190"
                Accessible.name: "Back"
                onClicked: Navigator.back()
            }
            Label {
                objectName: "appBarTitle"
                Layout.fillWidth: true
                text: host.pageTitle
                textFormat: Text.PlainText
                font.bold: true
                elide: Text.ElideRight
            }
        }
    }

    Loader {
        id: content

        anchors.fill: parent
        Component.onCompleted: {
            if (host.pageUrl !== "")
                content.setSource(host.pageUrl, {
                    controller: host.controller,
                    pageArguments: host.pageArguments
                });
        }
    }

    // Only while this page is the one on top.
    Shortcut {
        sequence: "Escape"
        enabled: host.StackView.status === StackView.Active
        onActivated: Navigator.back()
    }
}
