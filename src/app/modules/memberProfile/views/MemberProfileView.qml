pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovanta

// One customer: name and type in the title bar, phone and city, the "Media" and "Accounts"
// tiles, the ledger brief and the contact card.
RoutePage {
    id: page

    readonly property MemberProfileController ctl: page.controller as MemberProfileController
    readonly property var member: page.ctl ? page.ctl.member : ({})
    readonly property string picture: page.member.profileImage && page.member.profileImage !== "null" ? MediaUploader.prepareMediaPath("profilePicture", page.member.profileImage) : ""

    title: page.ctl ? page.ctl.memberName : ""
    Component.onCompleted: {
        if (page.ctl)
            page.ctl.start(page.pageArguments);
    }

    background: Rectangle {
        color: "#1565c0"
    }

    header: ToolBar {
        height: 56

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 12

            ToolButton {
                text: "\u2190"
                Accessible.name: "Back"
                HoverTip {
                    text: "Back"
                }
                onClicked: Navigator.back()
            }

            Item {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40

                MyThumbnail {
                    visible: page.picture !== ""
                    imageUrl: page.picture
                    size: 40
                }
                MyTextAvatar {
                    visible: page.picture === ""
                    name: page.member.memberName || ""
                    shape: "rectangle"
                    size: 40
                }
            }

            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true

                FitLabel {
                    objectName: "profileName"
                    text: page.member.memberName || ""
                    font.bold: true
                    color: "white"
                    Layout.fillWidth: true
                }
                FitLabel {
                    text: page.member.memberType || ""
                    color: "white"
                    opacity: 0.7
                    Layout.fillWidth: true
                }
            }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: panel.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Rectangle {
            id: panel

            width: parent.width
            height: content.implicitHeight + 32
            color: "white"

            ColumnLayout {
                id: content

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 16
                spacing: 12

                RowLayout {
                    Layout.fillWidth: true

                    Button {
                        objectName: "profileContact"
                        text: "\u260E " + (page.member.memberContact || "")
                        Accessible.name: "Call " + (page.member.memberContact || "")
                        onClicked: CommonActions.makePhoneCall(page.member.memberContact || "")
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Label {
                        text: page.member.memberCity || ""
                        textFormat: Text.PlainText
                        font.bold: true
                    }
                }

                MenuSeparator {
                    Layout.fillWidth: true
                    padding: 0
                }

                ListView {
                    objectName: "profileOptions"
                    orientation: ListView.Horizontal
                    spacing: 12
                    Layout.fillWidth: true
                    Layout.preferredHeight: 140
                    model: page.ctl ? page.ctl.profileOptions : []

                    delegate: Pane {
                        id: tile

                        required property int index
                        required property var modelData

                        objectName: "option " + modelData.title
                        width: 130
                        height: 130
                        Material.elevation: 4
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.title
                        Accessible.onPressAction: page.ctl.openOption(index)

                        ColumnLayout {
                            anchors.centerIn: parent

                            Image {
                                source: tile.modelData.icon
                                sourceSize.width: 80
                                sourceSize.height: 80
                                Layout.alignment: Qt.AlignHCenter
                            }
                            Label {
                                text: tile.modelData.title
                                textFormat: Text.PlainText
                                font.bold: true
                                Layout.alignment: Qt.AlignHCenter
                            }
                        }

                        TapHandler {
                            onTapped: page.ctl.openOption(tile.index)
                        }
                    }
                }

                GridLayout {
                    columns: AppResponsiveWidget.windowWidth >= 768 ? 2 : 1
                    columnSpacing: 12
                    rowSpacing: 12
                    Layout.fillWidth: true

                    AccountsBrief {
                        objectName: "accountsBrief"
                        controller: page.ctl
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                    }

                    Pane {
                        objectName: "contactCard"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop

                        ColumnLayout {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            spacing: 6

                            ZoomImage {
                                small: page.picture !== "" ? page.picture : CommonActions.assetUrl("assets/images/photo1.jpg")
                                Layout.fillWidth: true
                                Layout.preferredHeight: 150
                            }

                            MenuSeparator {
                                Layout.fillWidth: true
                                padding: 0
                            }

                            Repeater {
                                model: page.ctl ? page.ctl.contactLines : []

                                delegate: ColumnLayout {
                                    id: entry

                                    required property var modelData

                                    spacing: 0
                                    Layout.fillWidth: true

                                    Label {
                                        objectName: "contactTitle"
                                        text: entry.modelData.title
                                        textFormat: Text.PlainText
                                        color: "#1565c0"
                                    }
                                    Label {
                                        objectName: "contactValue"
                                        text: entry.modelData.value
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        Layout.fillWidth: true
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
