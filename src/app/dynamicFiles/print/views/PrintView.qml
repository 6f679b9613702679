import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovanta

// Print & Share: the bill's PDF from the server, with print, save-a-copy, e-mail and the
// original/copy and header switches.
RoutePage {
    id: page

    readonly property PrintController print: controller as PrintController
    readonly property bool loading: print === null || print.isLoading
    readonly property string iconFolder: "../../../../assets/printIcons/"
    readonly property bool hasPdf: print !== null && String(print.pdfSource) !== ""

    // Gives the focus to Print once the document is there, else to the page itself, so that
    // Enter prints and Escape leads back from the first key on.
    function focusMainAction() {
        if (page.hasPdf && printAction.enabled)
            printAction.forceActiveFocus(Qt.TabFocusReason);
        else
            page.forceActiveFocus();
    }

    escapeGoesBack: true
    StackView.onActivated: page.focusMainAction()

    // An action of the row over the document: an icon with its tip.
    component PrintAction: ToolButton {
        id: tipped

        property string name
        property string tip

        objectName: name + "Action"
        display: AbstractButton.IconOnly
        HoverTip {
            text: tipped.tip
        }
        Accessible.name: tip
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent

            ToolButton {
                icon.source: "../../../../assets/widgetIcons/close.svg"
                display: AbstractButton.IconOnly
                HoverTip {
                    text: "Back"
                }
                Accessible.name: "Back"
                onClicked: Navigator.back()
            }

            Item {
                Layout.fillWidth: true
            }

            ToolButton {
                id: printTitle

                objectName: "printTitle"
                font.bold: true
                Accessible.name: "Print & Share"
                onClicked: if (page.print) page.print.reload()
                // Its own label, not the button's text: that one takes "&" for a shortcut
                // mark ("PRINT _SHARE").
                contentItem: Label {
                    objectName: "printTitleText"
                    text: "Print & Share"
                    textFormat: Text.PlainText
                    font: printTitle.font
                    color: printTitle.Material.foreground
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            Item {
                Layout.fillWidth: true
            }

            ToolButton {
                objectName: "headerButton"
                visible: page.print !== null && page.print.isBillKind
                Layout.preferredWidth: 50
                icon.source: page.iconFolder + (page.print && page.print.showPrintHeader ? "headerShown.svg" : "headerHidden.svg")
                display: AbstractButton.IconOnly
                HoverTip {
                    text: page.print ? page.print.headerToolTip : ""
                }
                Accessible.name: page.print ? page.print.headerToolTip : ""
                background: Rectangle {
                    color: "#B3E5FC"
                }
                onClicked: page.print.toggleHeader()
            }
        }
    }

    BusyIndicator {
        objectName: "printSpinner"
        anchors.centerIn: parent
        running: page.loading
        visible: running
    }

    ColumnLayout {
        anchors.fill: parent
        visible: !page.loading
        spacing: 0

        RowLayout {
            Layout.alignment: Qt.AlignHCenter

            PrintAction {
                id: printAction

                name: "print"
                tip: "Print"
                icon.source: page.iconFolder + "print.svg"
                enabled: page.hasPdf
                // The document came while the page held the focus: Print takes it.
                onEnabledChanged: {
                    if (enabled && page.Window.activeFocusItem === page)
                        page.focusMainAction();
                }
                onClicked: page.print.printPdf()
            }

            PrintAction {
                name: "share"
                tip: "Share"
                icon.source: page.iconFolder + "share.svg"
                enabled: page.hasPdf
                onClicked: page.print.sharePdf()
            }

            PrintAction {
                name: "email"
                tip: "Email"
                icon.source: page.iconFolder + "email.svg"
                visible: page.print !== null && page.print.offersEmail
                enabled: page.print !== null
                onClicked: page.print.serverEmail()
            }

            PrintAction {
                readonly property bool showsCopy: page.print !== null && !page.print.originalInvoice

                name: "originalCopy"
                tip: showsCopy ? "Copy" : "Original"
                icon.source: page.iconFolder + (showsCopy ? "copyFilled.svg" : "copyOutline.svg")
                visible: page.print !== null && page.print.offersOriginalCopy
                enabled: page.print !== null
                onClicked: page.print.toggleOriginal()
            }
        }

        Loader {
            id: viewer

            objectName: "pdfViewer"
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.maximumWidth: 700
            Layout.alignment: Qt.AlignHCenter
            // Made only once a document came, so an empty viewer never loads.
            active: page.hasPdf

            sourceComponent: PrintPdfPages {}
        }
    }

    // The viewer's component cannot see this file's ids.
    Binding {
        target: viewer.item as PrintPdfPages
        property: "pdfSource"
        value: page.print ? page.print.pdfSource : ""
    }

    EmailDialog {
        id: emailDialog

        print: page.print
    }

    Connections {
        target: page.print

        function onEmailDialogRequested() {
            emailDialog.open();
        }
    }

    Component.onCompleted: {
        if (print) {
            print.onInit(pageArguments);
            print.onReady();
        }
    }
}
