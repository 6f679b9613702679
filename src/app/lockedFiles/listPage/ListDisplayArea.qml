import QtQuick
import QtQuick.Controls
import Kovanta

// One tab's list area: the no-internet view, a skeleton while the first page loads, or the
// search row with the rows (or the empty view). A fetch that failed keeps the rows and says
// so under them, with "Try Again"; with no rows that note takes the empty view's place.
// Scrolling near the end asks for the next page (the tab decides whether one is sent). The
// page gives the row delegate.
Item {
    id: area

    property ListPageController controller: null
    property int tabIndex: 0
    property bool showSearch: true
    property bool showFilter: false
    property url filterIcon: CommonActions.assetUrl("assets/widgetIcons/filter.svg")
    property string searchFieldName: "searchTab" + (tabIndex + 1)
    property Component rowDelegate
    // The rows the list shows when they are not the tab's records one for one (a page that
    // lists the parts of its records); the tab still tells whether there are any.
    property QtObject rowModel: null
    // The band at the foot of the area kept free of rows, for the round button floating over
    // the page's corner ("+", "XLS", a speed dial): no row's figure or button lies under it,
    // on the first screen as scrolled to the end.
    property real bottomRoom: Themes.floatingButtonRoom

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

        readonly property bool firstPageShown: area.tab !== null && !area.tab.showsSkeleton

        objectName: "listView"
        anchors.fill: parent
        anchors.bottomMargin: area.bottomRoom
        visible: area.connected && area.tab && !area.tab.showsSkeleton
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        model: area.tab && area.tab.showsRows ? (area.rowModel ? area.rowModel : area.tab.data) : null
        delegate: area.rowDelegate
        // Rows scrolled out are given the next rows' values instead of being made anew.
        reuseItems: true
        // Only the rows in view are kept: on the software renderer every row kept beyond the
        // edges is walked in every frame, and a reused row costs less than that.
        cacheBuffer: 0

        // The header and the footer are made by the list, out of reach of this file's ids:
        // the Binding and Connections objects below give them their state.
        header: ListSearchRow {
            width: ListView.view ? ListView.view.width : 0
            height: visible ? implicitHeight + 8 : 0
        }

        footer: Item {
            id: footer

            property ListTab tab: null
            readonly property real listHeight: ListView.view ? ListView.view.height : 0
            // Under the rows: the failure note, else the load-more spinner.
            readonly property real rowsNoteHeight: !footer.tab ? 0
                                                   : footer.tab.showsFailure ? failedNote.implicitHeight + 24
                                                   : footer.tab.showsLoadMoreRow ? 56 : 0

            width: ListView.view ? ListView.view.width : 0
            height: footer.tab && !footer.tab.showsRows ? Math.max(footer.listHeight - 60, 300)
                                                         : footer.rowsNoteHeight + 8

            BusyIndicator {
                objectName: "loadMoreRow"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 8
                visible: footer.tab && footer.tab.showsRows && footer.tab.showsLoadMoreRow
                running: visible
            }

            ListLoadFailed {
                id: failedNote

                objectName: "loadFailedView"
                width: parent.width - 32
                x: 16
                y: footer.tab && footer.tab.showsRows ? 12 : Math.max(12, (footer.height - implicitHeight) / 2)
                visible: footer.tab !== null && footer.tab.showsFailure
                waitsForServer: footer.tab !== null && footer.tab.waitsForServer
                onRetryPressed: footer.tab.retryPressed()
            }

            EmptyFailureNoInternetView {
                objectName: "emptyView"
                anchors.fill: parent
                visible: footer.tab && footer.tab.showsEmptyView
                title: "Content unavailable"
                subtitle: "Content not found"
                animation: "assets/lottie/empty_lottie.json"
            }
        }

        // A reloaded tab starts at its top, search row included. The list is hidden while the
        // skeleton shows, so it is laid out (and the search row placed above its first row)
        // only once the first page is shown: go to the top then too.
        onModelChanged: toTop.restart()
        onFirstPageShownChanged: {
            if (firstPageShown)
                toTop.restart();
        }
        onContentYChanged: {
            if (area.tab && visible)
                area.tab.listScrolled(contentY - originY, Math.max(0, contentHeight - height));
        }

        Timer {
            id: toTop

            interval: 0
            onTriggered: list.positionViewAtBeginning()
        }
    }

    Binding {
        target: list.headerItem
        property: "visible"
        value: area.showSearch || area.showFilter
    }
    Binding {
        target: list.headerItem
        property: "fieldName"
        value: area.searchFieldName
    }
    Binding {
        target: list.headerItem
        property: "text"
        value: area.tab ? area.tab.searchText : ""
    }
    Binding {
        target: list.headerItem
        property: "showSearch"
        value: area.showSearch
    }
    Binding {
        target: list.headerItem
        property: "showFilter"
        value: area.showFilter
    }
    Binding {
        target: list.headerItem
        property: "filterIcon"
        value: area.filterIcon
    }
    Binding {
        target: list.footerItem
        property: "tab"
        value: area.tab
    }

    Connections {
        target: list.headerItem as ListSearchRow

        function onEdited(text) {
            area.controller.searchEdited(area.tabIndex, text);
        }
        function onSubmitted() {
            area.controller.searchSubmitted(area.tabIndex);
        }
        function onFilterPressed() {
            area.filterPressed();
        }
    }
}
