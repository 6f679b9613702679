pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// A customer's documents: pictures with their day and remarks, enlarged on a tap.
RoutePage {
    id: page

    readonly property MemberMediaController ctl: page.controller as MemberMediaController

    title: page.ctl ? page.ctl.mediaTitle : ""
    Component.onCompleted: {
        if (page.ctl)
            page.ctl.onReady();
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent

            ToolButton {
                text: "\u2190"
                Accessible.name: "Back"
                onClicked: Navigator.back()
            }
            Label {
                objectName: "mediaTitle"
                text: page.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 20
                Layout.fillWidth: true
            }
        }
    }

    SinglePageDisplayArea {
        objectName: "mediaArea"
        anchors.fill: parent
        controller: page.ctl
        showSearch: false
        rowDelegate: Pane {
            id: row

            required property int index
            required property string remarks
            required property var texts

            objectName: "mediaRow" + index
            width: ListView.view ? ListView.view.width : 0
            padding: 8

            // A tap anywhere on the row (its day, its remarks) shows the picture; the edit
            // icon keeps its own press.
            TapHandler {
                onTapped: picture.enlarge()
            }

            RowLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 12

                ZoomImage {
                    id: picture

                    objectName: "mediaPicture"
                    small: row.texts.picture || ""
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                }

                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true

                    Label {
                        objectName: "mediaDate"
                        text: row.texts.date || ""
                        textFormat: Text.PlainText
                        font.bold: true
                        font.pixelSize: 16
                        maximumLineCount: 1
                    }
                    Label {
                        text: row.remarks
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        Layout.fillWidth: true
                    }
                }

                ListTrailingIcon {
                    onPressed: page.ctl.openForm("EDIT", page.ctl.recordId(row.index))
                }
            }
        }
    }

    FloatingButton {
        objectName: "addNewButton"
        text: "+"
        font.pixelSize: 24
        tip: "Add New"
        onClicked: page.ctl.openForm("NEW")
    }
}
