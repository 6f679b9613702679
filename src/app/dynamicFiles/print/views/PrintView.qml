import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Pdf
import Kovanta

// Print & Share: the bill's PDF from the server, with print, save-a-copy, e-mail and the
// original/copy and header switches.
RoutePage {
    id: page

    readonly property PrintController print: controller as PrintController
    readonly property bool loading: print === null || print.isLoading
    readonly property string iconFolder: "../../../../assets/printIcons/"

    header: ToolBar {
        RowLayout {
            anchors.fill: parent

            ToolButton {
                icon.source: "../../../../assets/widgetIcons/close.svg"
                display: AbstractButton.IconOnly
                ToolTip.visible: hovered
                ToolTip.text: "Back"
                Accessible.name: "Back"
                onClicked: Navigator.back()
            }

            Item {
                Layout.fillWidth: true
            }

            ToolButton {
                objectName: "printTitle"
                text: "Print & Share"
                font.bold: true
                Accessible.name: "Print & Share"
                onClicked: if (page.print) page.print.reload()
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
                ToolTip.visible: hovered
                ToolTip.text: page.print ? page.print.headerToolTip : ""
                Accessible.name: ToolTip.text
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

            Repeater {
                model: [
                    { name: "print", icon: "print.svg", tip: "Print", shown: true },
                    { name: "share", icon: "share.svg", tip: "Share", shown: true },
                    { name: "email", icon: "email.svg", tip: "Email", shown: page.print !== null && page.print.previewActions.indexOf("email") >= 0 },
                    { name: "originalCopy", icon: page.print && !page.print.originalInvoice ? "copyFilled.svg" : "copyOutline.svg", tip: page.print && !page.print.originalInvoice ? "Copy" : "Original", shown: page.print !== null && page.print.previewActions.indexOf("originalCopy") >= 0 }
                ]

                ToolButton {
                    required property var modelData

                    objectName: modelData.name + "Action"
                    visible: modelData.shown
                    enabled: page.print !== null && (modelData.name === "email" || modelData.name === "originalCopy" || page.print.pdfSource.toString() !== "")
                    icon.source: page.iconFolder + modelData.icon
                    display: AbstractButton.IconOnly
                    ToolTip.visible: hovered
                    ToolTip.text: modelData.tip
                    Accessible.name: modelData.tip
                    onClicked: {
                        if (modelData.name === "print")
                            page.print.printPdf();
                        else if (modelData.name === "share")
                            page.print.sharePdf();
                        else if (modelData.name === "email")
                            page.print.serverEmail();
                        else
                            page.print.toggleOriginal();
                    }
                }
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
            active: page.print !== null && page.print.pdfSource.toString() !== ""

            sourceComponent: PdfMultiPageView {
                objectName: "pdfPages"
                document: PdfDocument {
                    objectName: "pdfDocument"
                    source: page.print ? page.print.pdfSource : ""
                }
            }
        }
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
