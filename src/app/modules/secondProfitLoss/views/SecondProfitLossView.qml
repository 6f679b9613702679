pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Kovanta

// "Profit/Loss": the pre-owned units sold in the drawer's range, with their profit.
RoutePage {
    id: page

    readonly property SecondProfitLossController ctl: page.controller as SecondProfitLossController

    title: "Profit/Loss"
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
        filterAction: () => rangeDrawer.open()
        rowDelegate: PreOwnedUnitRow {
            required property int index
            required property var texts

            objectName: "profitRow" + index
            width: ListView.view ? ListView.view.width : 0
            hoverEnabled: false
            serverDate: texts.saleDate || ""
            title: texts.model || ""
            sku: texts.sku || ""
            sticker: texts.sticker || ""
            brandBadge: texts.brand || ""
            extraLines: ["⬇ " + (texts.cost || "") + "   ⬆ " + (texts.selling || "")]
            price: texts.profit || ""
            priceColor: texts.isLoss === true ? "#c62828" : "#2e7d32"
            onSkuTapped: page.ctl.copySku(texts.sku || "")
        }
    }

    SideDrawer {
        id: rangeDrawer

        objectName: "rangeDrawer"
        edge: Qt.RightEdge
        width: Math.min(340, page.width * 0.85)

        FiltersColumn {
            anchors.fill: parent
            form: page.ctl ? page.ctl.filters : null
        }
    }
}
