import QtQuick
import QtQuick.Controls
import Kovanta

// A list page's filters: a left drawer drawing a small form (the page's FormModel of
// filter fields) and an "Apply" button; the page reads the form when applied. A page whose
// filters take effect as they are chosen goes without the button.
SideDrawer {
    id: drawer

    property FormModel form: null
    property string title: "Filters"
    property bool applies: true

    signal applied

    edge: Qt.LeftEdge
    width: Math.min(320, (parent ? parent.width : 320) * 0.8)

    Column {
        id: header

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 12

        Label {
            text: drawer.title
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
    }

    FormView {
        objectName: "filtersForm"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: drawer.applies ? applyButton.top : parent.bottom
        form: drawer.form
    }

    Button {
        id: applyButton

        objectName: "applyFilters"
        visible: drawer.applies
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        text: "Apply"
        highlighted: true
        Keys.onReturnPressed: KeyboardFocus.pressButton(applyButton)
        Keys.onEnterPressed: KeyboardFocus.pressButton(applyButton)
        onClicked: {
            drawer.applied();
            drawer.close();
        }
    }
}
