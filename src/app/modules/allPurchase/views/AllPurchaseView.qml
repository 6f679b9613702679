pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// The purchase page: "Vendor Purchase" (the bills of the chosen dates, filtered in the left
// drawer) and "Temp Purchase" (units bought without a bill); "Options" buys stock or writes
// the shown tab's spreadsheet. (The row delegates use this file's ids.)
RoutePage {
    id: page

    readonly property AllPurchaseController ctl: page.controller as AllPurchaseController

    title: "Purchase"
    Component.onCompleted: {
        if (page.ctl) {
            page.ctl.pageShown();
            page.ctl.onReady();
        }
    }
    StackView.onActivated: {
        if (page.ctl)
            page.ctl.pageShown();
    }
    // Inside the dashboard the page is kept and shown again rather than activated.
    onVisibleChanged: {
        if (visible && page.ctl)
            page.ctl.pageShown();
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
            showFilter: true
            leftDrawer: filters
            rowDelegate: PurchaseTab1Display {
                required property int index
                // The row's own texts, a role of its bill: a reused row shows its new bill.
                required texts

                objectName: "purchaseBillRow" + index
                width: ListView.view ? ListView.view.width : 0
                body: expanded && page.ctl ? page.ctl.billBody(texts.billId || "") : ({})
                onCopyPressed: sku => page.ctl.copySku(sku)
                onDeleteLinePressed: stockId => page.ctl.removeUnitLine(texts.billId, stockId)
                onAddPressed: page.ctl.addItemLater(texts.billId)
                onEditPressed: page.ctl.myFormInvoice(texts.billId)
            }
        }

        MyTab2DisplayArea {
            objectName: "tab2Area"
            controller: page.ctl
            showSearch: true
            showFilter: false
            rowDelegate: PurchaseTab2Display {
                required property int index
                required texts

                objectName: "tempUnitRow" + index
                width: ListView.view ? ListView.view.width : 0
                onSkuPressed: page.ctl.copySku(texts.sku)
                onClicked: page.ctl.openForm("EDIT", texts.unitId || "")
            }
        }
    }

    SpeedDial {
        objectName: "optionsDial"
        label: "Options"
        actions: page.ctl ? page.ctl.speedDialActions : null
        mainIcon: CommonActions.assetUrl("assets/widgetIcons/add.svg")
    }

    // The date range applies as soon as both days are picked.
    FormFiltersDrawer {
        id: filters

        objectName: "filtersDrawer"
        form: page.ctl ? page.ctl.filtersForm : null
        applies: false
    }
}
