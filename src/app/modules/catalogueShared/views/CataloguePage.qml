pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// A catalogue page: two list tabs with their search boxes, tab 1's filter drawer when the
// page has one, and "Add New". (The row delegates use this file's ids.)
RoutePage {
    id: page

    readonly property CatalogueController ctl: page.controller as CatalogueController
    readonly property bool hasFilters: page.ctl !== null && page.ctl.filterForm !== null

    Component.onCompleted: {
        if (page.ctl)
            page.ctl.onReady();
    }

    header: MyTabBar {
        controller: page.ctl
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: page.ctl ? page.ctl.selectedTab : 0

        MyTab1DisplayArea {
            objectName: "tab1Area"
            controller: page.ctl
            showSearch: true
            showFilter: page.hasFilters
            leftDrawer: filters
            rowDelegate: CatalogueRow {
                required property int index

                objectName: "tab1Row" + index
                width: ListView.view ? ListView.view.width : 0
                onEditPressed: page.ctl.rowEdit(0, index)
                Component.onCompleted: page.ctl.rowBuilt()
                // A row scrolled back in is shown again from the list's spare delegates.
                ListView.onReused: page.ctl.rowBuilt()
            }
        }

        MyTab2DisplayArea {
            objectName: "tab2Area"
            controller: page.ctl
            showSearch: true
            showFilter: false
            rowDelegate: CatalogueRow {
                required property int index

                objectName: "tab2Row" + index
                width: ListView.view ? ListView.view.width : 0
                onEditPressed: page.ctl.rowEdit(1, index)
                Component.onCompleted: page.ctl.rowBuilt()
                // A row scrolled back in is shown again from the list's spare delegates.
                ListView.onReused: page.ctl.rowBuilt()
            }
        }
    }

    FloatingButton {
        objectName: "addNewButton"
        text: "+"
        font.pixelSize: 24
        tip: "Add New"
        onClicked: page.ctl.openForm("NEW")
    }

    FormFiltersDrawer {
        id: filters

        objectName: "filtersDrawer"
        form: page.ctl ? page.ctl.filterForm : null
        applies: false
        interactive: page.hasFilters
    }
}
