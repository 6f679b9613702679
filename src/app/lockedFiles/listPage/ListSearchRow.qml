import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The search row of a list area: the search field and, when asked, the filter button.
RowLayout {
    id: row

    property string fieldName: "searchTab1"
    property string text
    property bool showSearch: true
    property bool showFilter: false
    property url filterIcon

    signal edited(string text)
    signal submitted
    signal filterPressed

    spacing: 8

    TextField {
        id: search

        objectName: row.fieldName
        visible: row.showSearch
        text: row.text
        placeholderText: "Search..."
        leftPadding: 36
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        background: Rectangle {
            radius: 6
            color: "#f0f0f0"
        }
        Accessible.name: "Search..."
        Layout.fillWidth: true
        onTextEdited: row.edited(text)
        onAccepted: row.submitted()

        Label {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2315"
            font.pixelSize: 18
            Accessible.ignored: true
        }
    }

    Item {
        visible: !row.showSearch
        Layout.fillWidth: true
    }

    ToolButton {
        objectName: "filterButton"
        visible: row.showFilter
        icon.source: row.filterIcon
        text: String(row.filterIcon) === "" ? "\u2630" : ""
        ToolTip.text: "Filter"
        Accessible.name: "Filter"
        background: Rectangle {
            radius: 6
            border.color: "#9e9e9e"
            color: "transparent"
        }
        onClicked: row.filterPressed()
    }
}
