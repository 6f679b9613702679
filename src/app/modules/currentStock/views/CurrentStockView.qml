pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Kovanta

// One brand's stock by model: the tab, the search and filter row, the groups, the filters
// drawer and "Download Excel".
RoutePage {
    id: page

    readonly property CurrentStockController ctl: page.controller as CurrentStockController

    Component.onCompleted: {
        if (page.ctl)
            page.ctl.onReady();
    }

    header: MyTabBar {
        controller: page.ctl
    }

    MyTab1DisplayArea {
        objectName: "tab1Area"
        anchors.fill: parent
        controller: page.ctl
        showSearch: true
        showFilter: true
        leftDrawer: filters
        rowModel: page.ctl ? page.ctl.rows : null
        rowDelegate: StockListRow {
            width: ListView.view ? ListView.view.width : 0
            rows: page.ctl ? page.ctl.rows : null
            onUnitDatePressed: unit => page.ctl.myFormTab1(unit.isDemo, unit.pcolorId, unit.sku, unit.id)
            onUnitPressed: unit => page.ctl.copySku(unit.sku)
        }
    }

    FloatingButton {
        objectName: "downloadExcelButton"
        text: "XLS"
        tip: "Download Excel"
        onClicked: page.ctl.downloadExcel()
    }

    FormFiltersDrawer {
        id: filters

        objectName: "filtersDrawer"
        form: page.ctl ? page.ctl.filterForm : null
        applies: false
    }
}
