pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// Several pictures of a MultiUploadTarget ("uploadTarget", "folder"): an add button, a
// spinner while they upload, then their grid (6 a row from 960 pixels of window width, else
// 3). A picture opens zoomable; its red icon asks before it leaves the list.
FieldFrame {
    id: cell

    readonly property var settings: cell.field ? cell.field.extra : ({})
    readonly property MultiUploadTarget target: cell.settings.uploadTarget ? cell.settings.uploadTarget as MultiUploadTarget : null
    readonly property string folder: cell.settings.folder || "documents"
    readonly property int perRow: cell.Window.width >= 960 ? 6 : 3

    showsLabel: false

    ColumnLayout {
        width: cell.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true

            Button {
                objectName: "addProofs"
                text: "Add"
                icon.source: CommonActions.assetUrl("assets/widgetIcons/album.svg")
                enabled: cell.target !== null && !cell.target.isMultiUploading
                Accessible.name: "Add " + (cell.field ? cell.field.label.trim() : "")
                onClicked: MediaUploader.uploadMultiple(cell.target)
            }

            BusyIndicator {
                objectName: "proofsUploading"
                visible: cell.target !== null && cell.target.isMultiUploading
                running: visible
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
            }
        }

        MenuSeparator {
            padding: 0
            Layout.fillWidth: true
        }

        GridLayout {
            objectName: "proofGrid"
            columns: cell.perRow
            columnSpacing: 8
            rowSpacing: 8
            Layout.fillWidth: true

            Repeater {
                model: cell.target ? cell.target.proofMedia : []

                delegate: Pane {
                    id: tile

                    required property int index
                    required property string modelData

                    objectName: "proof" + index
                    padding: 0
                    Layout.preferredWidth: (cell.width - (cell.perRow - 1) * 8) / cell.perRow
                    Layout.preferredHeight: Layout.preferredWidth
                    background: Rectangle {
                        radius: 8
                        color: "#f5f5f5"
                    }

                    Image {
                        anchors.fill: parent
                        source: MediaUploader.prepareMediaPath(cell.folder, tile.modelData)
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                        Accessible.role: Accessible.Graphic
                        Accessible.name: tile.modelData

                        TapHandler {
                            onTapped: zoomDialog.openOn(MediaUploader.prepareMediaPath(cell.folder, tile.modelData))
                        }
                    }

                    ToolButton {
                        objectName: "deleteProof" + tile.index
                        anchors.top: parent.top
                        anchors.right: parent.right
                        icon.source: CommonActions.assetUrl("assets/widgetIcons/remove.svg")
                        icon.color: "#d32f2f"
                        HoverTip {
                            text: "Delete"
                        }
                        Accessible.name: "Delete"
                        onClicked: cell.target.confirmRemoval(tile.index)
                    }
                }
            }
        }
    }

    Dialog {
        id: zoomDialog

        property url shownUrl

        function openOn(url) {
            shownUrl = url;
            open();
        }

        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        padding: 0
        enter: Transition {
            NumberAnimation {
                property: "scale"
                from: 0.6
                to: 1
                duration: 150
            }
        }

        ZoomDoubleTapImage {
            imageUrl: zoomDialog.shownUrl
        }
    }
}
