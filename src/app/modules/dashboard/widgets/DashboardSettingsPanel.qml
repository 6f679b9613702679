import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovanta

// The settings panel of the end drawer: the signed-in staff member, the business settings
// and presets, the password change, the sign-out and the application version.
Rectangle {
    id: panel

    property DashboardController controller: null

    // "Change Password": the page closes the drawer first, then raises the sheet.
    signal changePassword

    radius: 12
    color: "white"

    component PanelCard: Pane {
        Material.elevation: 2
        padding: 4
        Layout.fillWidth: true
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 16
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column

            width: parent.width
            spacing: 12

            PanelCard {
                objectName: "staffCard"
                padding: 10

                RowLayout {
                    anchors.fill: parent
                    spacing: 10

                    Image {
                        objectName: "staffPhoto"
                        visible: panel.controller !== null && panel.controller.staffImageUrl !== ""
                        source: panel.controller ? panel.controller.staffImageUrl : ""
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                        Accessible.role: Accessible.Graphic
                        Accessible.name: panel.controller ? panel.controller.staffName : ""
                        Layout.preferredWidth: 80
                        Layout.preferredHeight: 80
                    }

                    MyTextAvatar {
                        objectName: "staffAvatar"
                        visible: panel.controller === null || panel.controller.staffImageUrl === ""
                        name: panel.controller ? panel.controller.staffName : ""
                        size: 80
                        Layout.preferredWidth: 80
                        Layout.preferredHeight: 80
                    }

                    ColumnLayout {
                        spacing: 2
                        Layout.fillWidth: true

                        FitLabel {
                            text: panel.controller ? panel.controller.staffName : ""
                            font.bold: true
                            font.pixelSize: 18
                            Layout.fillWidth: true
                        }
                        FitLabel {
                            text: panel.controller ? panel.controller.staffContact : ""
                            font.pixelSize: 16
                            Layout.fillWidth: true
                        }
                        FitLabel {
                            text: panel.controller ? panel.controller.staffAccessName : ""
                            color: "grey"
                            font.pixelSize: 16
                            Layout.fillWidth: true
                        }
                    }
                }
            }

            PanelCard {
                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0

                    RightMenuOption {
                        objectName: "businessInfoRow"
                        iconSource: CommonActions.assetUrl("assets/menuIcons/businessInfo.svg")
                        title: "Business Info"
                        iconColor: "#1e88e5"
                        Layout.fillWidth: true
                        onClicked: panel.controller?.business.businessInfoDisplay()
                    }
                    RightMenuOption {
                        objectName: "softwarePresetRow"
                        iconSource: CommonActions.assetUrl("assets/menuIcons/preset.svg")
                        title: "Software Preset"
                        iconColor: "#43a047"
                        Layout.fillWidth: true
                        onClicked: panel.controller?.business.softwarePresetDisplay()
                    }
                    RightMenuOption {
                        objectName: "changePasswordRow"
                        iconSource: CommonActions.assetUrl("assets/menuIcons/password.svg")
                        title: "Change Password"
                        iconColor: "#fb8c00"
                        Layout.fillWidth: true
                        onClicked: panel.changePassword()
                    }
                }
            }

            PanelCard {
                RightMenuOption {
                    objectName: "logoutRow"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    iconSource: CommonActions.assetUrl("assets/menuIcons/logout.svg")
                    title: "Logout"
                    iconColor: "#e53935"
                    onClicked: panel.controller?.serverLogout()
                }
            }

            Label {
                objectName: "versionText"
                text: panel.controller ? panel.controller.versionText : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
        }
    }
}
