import QtQuick
import QtQuick.Controls
import Kovanta

// The staff list's filter: one access level, or all.
SideDrawer {
    id: drawer

    property LoginControlsController controller: null

    edge: Qt.LeftEdge
    width: Math.min(320, (parent ? parent.width : 320) * 0.8)

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Label {
            text: "Filters"
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 18
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        MenuSeparator {
            width: parent.width
            padding: 0
        }

        Label {
            text: "Access Level"
            textFormat: Text.PlainText
            font.pixelSize: 12
        }

        ComboBox {
            objectName: "filter1AccessLevel"
            width: parent.width
            model: drawer.controller ? drawer.controller.filterChoices : []
            textRole: "text"
            valueRole: "value"
            currentIndex: drawer.controller ? drawer.controller.filterChoiceIndex : 0
            Accessible.name: "Access Level"
            onActivated: index => drawer.controller.filterHelper(valueAt(index))
        }
    }
}
