import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// The search row of a list area: the search field and, when asked, the filter button (a
// round icon button of the app bars' size, kept clear of the right edge).
RowLayout {
    id: row

    property string fieldName: "searchTab1"
    property string text
    property bool showSearch: true
    property bool showFilter: false
    property url filterIcon: CommonActions.assetUrl("assets/widgetIcons/filter.svg")

    signal edited(string text)
    signal submitted
    signal filterPressed

    readonly property bool searchFocused: search.activeFocus

    function focusSearch() {
        search.forceActiveFocus();
    }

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
        // Reached by Tab, the box's search is selected, so a new one replaces it.
        onActiveFocusChanged: KeyboardFocus.selectIfTabbedInto(search)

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

    RoundButton {
        objectName: "filterButton"
        visible: row.showFilter
        flat: true
        display: AbstractButton.IconOnly
        icon.source: row.filterIcon
        icon.width: 23
        icon.height: 23
        icon.color: Qt.rgba(0, 0, 0, 0.87)
        HoverTip {
            text: "Filter"
        }
        Accessible.name: "Filter"
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        Layout.rightMargin: 8
        Layout.alignment: Qt.AlignVCenter
        background: Rectangle {
            radius: width / 2
            color: "#eeeeee"
        }
        onClicked: row.filterPressed()
    }
}
