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
    // The rows come once the area is in a frame: a page built aside is drawn in one frame and
    // its first rows in the next, not both in one long frame; a hidden tab makes its rows
    // when it is first shown.
    property bool framed: false

    signal filterPressed

    // A search sent from the box (Enter, or the box emptied) reloads the tab, whose skeleton
    // hides the list and its search row meanwhile: the box gets the focus back once they show
    // again, so that the next keys still go there.
    property bool searchFocusOwed: false

    function keepingSearchFocus(send) {
        const row = list.headerItem as ListSearchRow;
        const focused = row !== null && row.searchFocused;
        send();
        if (focused && !list.visible)
            area.searchFocusOwed = true;
    }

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
        model: area.framed && area.tab && area.tab.showsRows ? (area.rowModel ? area.rowModel : area.tab.data) : null
        delegate: area.rowDelegate
        // Rows scrolled out are given the next rows' values instead of being made anew.
        reuseItems: true
        // Only the rows in view are kept: on the software renderer every row kept beyond the
        // edges is walked in every frame, and a reused row costs less than that.
        cacheBuffer: 0
        // The end of thousands of rows within reach: a bar to drag, and the list keys while
        // the list (or a row of it) has the focus.
        // Over the rows' right-hand padding, so the rows keep their width (and the bar's
        // showing never lays them out anew).
        ScrollBar.vertical: ListScrollBar {
            view: list
        }
        Keys.onPressed: event => {
            event.accepted = ListKeyScroll.scroll(list, event.key, event.modifiers);
        }
        Component.onCompleted: ListKeyScroll.takeFocusOnPress(list)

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

        // A reloaded tab starts at its top, search row included, or, after an edit, at the
        // edited record's row while it is still listed (the tab loads on to find it). The list
        // is hidden while the skeleton shows, so it is laid out (and the search row placed
        // above its first row) only once the first page is shown: place it then too. Called
        // later rather than from a Timer: a Timer left as the window's only animation warns
        // when it stops (Qt 6.4), and 6.4's types declare callLater as a property, hence the
        // lint comments.
        onModelChanged: Qt.callLater(list.placeRows) // qmllint disable type
        onVisibleChanged: {
            if (!visible || !area.searchFocusOwed)
                return;
            area.searchFocusOwed = false;
            (list.headerItem as ListSearchRow)?.focusSearch();
        }
        onFirstPageShownChanged: {
            if (firstPageShown)
                Qt.callLater(list.placeRows); // qmllint disable type
        }

        function placeRows() {
            const tab = area.tab;
            const place = tab ? tab.placeToKeep : "";
            if (place === "") {
                list.positionViewAtBeginning();
                return;
            }
            // The reload's rows are not all there yet.
            if (tab.isLoading)
                return;
            const row = list.model && list.model.indexOfId ? list.model.indexOfId(place) : -1;
            if (row < 0 || tab.seeksPlace)
                list.positionViewAtBeginning();
            else
                list.positionViewAtIndex(row, ListView.Center);
            if (!tab.seeksPlace)
                tab.placeKept();
        }
        onContentYChanged: {
            if (area.tab && visible)
                area.tab.listScrolled(contentY - originY, Math.max(0, contentHeight - height));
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
        target: area.framed ? null : area.Window.window

        function onAfterAnimating() {
            // A tab not shown yet makes its rows when it is first shown.
            if (area.visible)
                area.framed = true;
        }
    }

    // Each load of a reload that keeps a place may have brought its row.
    Connections {
        target: area.tab

        function onIsLoadingChanged() {
            if (!area.tab.isLoading && area.tab.placeToKeep !== "")
                Qt.callLater(list.placeRows); // qmllint disable type
        }
    }

    Connections {
        target: list.headerItem as ListSearchRow

        function onEdited(text) {
            area.keepingSearchFocus(() => area.controller.searchEdited(area.tabIndex, text));
        }
        function onSubmitted() {
            area.keepingSearchFocus(() => area.controller.searchSubmitted(area.tabIndex));
        }
        function onFilterPressed() {
            area.filterPressed();
        }
    }
}
