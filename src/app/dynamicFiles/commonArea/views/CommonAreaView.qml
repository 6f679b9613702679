import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// The generic form page: the opener's form with a title, a busy save button and, for an
// EDIT form that offers it, a confirmed delete.
RoutePage {
    id: page

    readonly property CommonAreaController area: controller as CommonAreaController

    escapeGoesBack: true
    Component.onCompleted: {
        if (area)
            area.start(pageArguments);
    }
    // Opened (or shown again), the form's first field takes the focus, else its Save.
    StackView.onActivated: {
        if (area && !area.pageShown())
            saveButton.forceActiveFocus(Qt.TabFocusReason);
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            spacing: 0

            ToolButton {
                text: "\u2190"
                Accessible.name: "Back"
                HoverTip {
                    text: "Back"
                }
                onClicked: Navigator.back()
            }

            FitLabel {
                objectName: "pageTitle"
                text: page.area ? page.area.pageTitle : ""
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 18
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Layout.fillWidth: true
            }

            Rectangle {
                visible: page.area !== null && page.area.showsDeleteButton
                color: "#d32f2f"
                Layout.preferredWidth: 48
                Layout.fillHeight: true

                ToolButton {
                    objectName: "deleteButton"
                    anchors.centerIn: parent
                    icon.source: CommonActions.assetUrl("assets/widgetIcons/remove.svg")
                    icon.color: "white"
                    HoverTip {
                        text: "Delete Data"
                    }
                    Accessible.name: "Delete Data"
                    onClicked: page.area.askDelete()
                }
            }
        }
    }

    WrapPageWithUnfocusSafeArea {
        anchors.fill: parent

        // The form ends above the round Save button's band: no field lies under it, at
        // rest or scrolled.
        FormView {
            objectName: "formView"
            anchors.fill: parent
            anchors.bottomMargin: Themes.floatingButtonRoom
            bottomRoom: 16
            form: page.area ? page.area.formFields : null
        }
    }

    FloatingButton {
        id: saveButton

        objectName: "saveButton"
        focusPolicy: Qt.StrongFocus
        icon.source: page.area && page.area.isProcessing ? ""
                                                         : CommonActions.assetUrl("assets/widgetIcons/checkCircle.svg")
        tip: "Save"
        onClicked: {
            saveButton.forceActiveFocus();
            page.area.save();
        }

        BusyIndicator {
            anchors.centerIn: parent
            width: 32
            height: 32
            visible: page.area !== null && page.area.isProcessing
            running: visible
            palette.dark: "white"
        }
    }
}
