import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A slightly raised card grouping form cells, with an optional icon-and-title header.
Pane {
    id: card

    property bool showTitle: true
    property string title
    property url icon
    // The cells, laid out as one wrapping row; each cell sets its own width.
    default property alias cells: cellRow.data

    Material.elevation: 2
    padding: 12

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8

        RowLayout {
            visible: card.showTitle
            spacing: 8
            Layout.fillWidth: true

            Image {
                visible: String(card.icon) !== ""
                source: card.icon
                sourceSize.width: 18
                sourceSize.height: 18
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
                Accessible.ignored: true
            }

            FitLabel {
                text: card.title
                color: "black"
                font.bold: true
                font.pixelSize: 15
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
                Accessible.name: card.title
            }
        }

        MenuSeparator {
            visible: card.showTitle
            padding: 0
            Layout.fillWidth: true
        }

        Flow {
            id: cellRow

            spacing: 8
            Layout.fillWidth: true
        }
    }
}
