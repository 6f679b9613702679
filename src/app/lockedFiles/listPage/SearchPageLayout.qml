import QtQuick
import Kovanta

// The one-tab search layout the search pages share: a tab bar with the one tab, and its
// list area with the search box and no filter button. The tab asks nothing before a search
// (a search-only tab): its area shows the empty view. No floating button, no drawer.
Item {
    id: layout

    property ListPageController controller: null
    property Component rowDelegate

    MyTabBar {
        id: bar

        objectName: "searchTabBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        controller: layout.controller
    }

    MyTab1DisplayArea {
        objectName: "tab1Area"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        controller: layout.controller
        showSearch: true
        showFilter: false
        rowDelegate: layout.rowDelegate
    }
}
