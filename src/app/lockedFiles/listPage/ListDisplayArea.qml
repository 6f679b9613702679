import QtQuick
import QtQuick.Controls
import Kovanta

// One tab's list area: the no-internet view, a skeleton while the first page loads, or the
// search row with the rows (or the empty view). Scrolling near the end asks for the next
// page (the tab decides whether one is sent). The page gives the row delegate.
Item {
    id: area

    property ListPageController controller: null
    property int tabIndex: 0
    property bool showSearch: true
    property bool showFilter: false
    property url filterIcon
    property string searchFieldName: "searchTab" + (tabIndex + 1)
    property Component rowDelegate

    readonly property ListTab tab: controller ? controller.tab(tabIndex) : null
    readonly property bool connected: !controller || controller.connectionStatus !== 0

    signal filterPressed

    EmptyFailureNoInternetView {
        objectName: "noInternetView"
        anchors.fill: parent
        visible: !area.connected
        title: "Network Error"
        subtitle: "Internet not found !!"
        animation: "assets/lottie/no_internet_lottie.json"
    }

    ListSkeleton {
        objectName: "skeleton"
        anchors.fill: parent
        anchors.margins: 8
        visible: area.connected && area.tab && area.tab.showsSkeleton
    }

    ListView {
        id: list

        objectName: "listView"
        anchors.fill: parent
        visible: area.connected && area.tab && !area.tab.showsSkeleton
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        model: area.tab && area.tab.showsRows ? area.tab.data : null
        delegate: area.rowDelegate

        header: ListSearchRow {
            width: list.width
            visible: area.showSearch || area.showFilter
            height: visible ? implicitHeight + 8 : 0
            fieldName: area.searchFieldName
            text: area.tab ? area.tab.searchText : ""
            showSearch: area.showSearch
            showFilter: area.showFilter
            filterIcon: area.filterIcon
            onEdited: text => area.controller.searchEdited(area.tabIndex, text)
            onSubmitted: area.controller.searchSubmitted(area.tabIndex)
            onFilterPressed: area.filterPressed()
        }

        footer: Item {
            width: list.width
            height: area.tab && !area.tab.showsRows ? Math.max(list.height - 60, 300)
                                                     : (area.tab && area.tab.showsLoadMoreRow ? 56 : 0)

            BusyIndicator {
                objectName: "loadMoreRow"
                anchors.centerIn: parent
                visible: area.tab && area.tab.showsRows && area.tab.showsLoadMoreRow
                running: visible
            }

            EmptyFailureNoInternetView {
                objectName: "emptyView"
                anchors.fill: parent
                visible: area.tab && !area.tab.showsRows
                title: "Content unavailable"
                subtitle: "Content not found"
                animation: "assets/lottie/empty_lottie.json"
            }
        }

        // A reloaded tab starts at its top, search row included.
        onModelChanged: Qt.callLater(list.positionViewAtBeginning)
        onContentYChanged: {
            if (area.tab && visible)
                area.tab.listScrolled(contentY - originY, Math.max(0, contentHeight - height));
        }
    }
}
