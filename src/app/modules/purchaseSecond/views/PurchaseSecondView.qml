pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// "Purchase Used": the units bought in a day range ("Used Purchase", with their form) and
// those still in stock ("Current Stock", with their sheet).
RoutePage {
    id: page

    readonly property PurchaseSecondController ctl: page.controller as PurchaseSecondController

    title: "Purchase Used"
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
            showFilter: true
            leftDrawer: rangeDrawer
            rowDelegate: PreOwnedUnitRow {
                required property int index
                required property var texts

                objectName: "purchaseRow" + index
                width: ListView.view ? ListView.view.width : 0
                serverDate: texts.purchaseDate || ""
                title: texts.purchaseName || ""
                contact: texts.purchaseContact || ""
                price: texts.cost || ""
                sticker: texts.sticker || ""
                status: texts.status || ""
                sku: texts.sku || ""
                skuSuffix: texts.brandModel || ""
                onClicked: page.ctl.openForm("EDIT", texts.id || "")
                onSkuTapped: page.ctl.copySku(texts.sku || "")
                onDialTapped: CommonActions.makePhoneCall(texts.purchaseContact || "")
            }
        }

        MyTab2DisplayArea {
            objectName: "tab2Area"
            controller: page.ctl
            showSearch: true
            showFilter: true
            endDrawer: stockDrawer
            rowDelegate: PreOwnedUnitRow {
                required property int index
                required property var texts

                objectName: "stockRow" + index
                width: ListView.view ? ListView.view.width : 0
                topLine: texts.warranty || ""
                serverDate: texts.purchaseDate || ""
                title: texts.model || ""
                price: texts.cost || ""
                sticker: texts.sticker || ""
                brandBadge: texts.brand || ""
                sku: texts.sku || ""
                contact: texts.purchaseContact || ""
                contactSuffix: texts.purchaseName || ""
                onSkuTapped: page.ctl.copySku(texts.sku || "")
                onDialTapped: CommonActions.makePhoneCall(texts.purchaseContact || "")
            }
        }
    }

    FloatingButton {
        id: cornerButton

        objectName: page.ctl && page.ctl.selectedTab === 1 ? "downloadExcel" : "addNewButton"
        readonly property bool onStock: page.ctl !== null && page.ctl.selectedTab === 1
        text: onStock ? "" : "+"
        font.pixelSize: 24
        icon.source: onStock ? CommonActions.assetUrl("assets/widgetIcons/spreadsheet.svg") : ""
        icon.color: "white"
        tip: cornerButton.onStock ? "Download Excel" : "Add New"
        onClicked: {
            if (onStock)
                page.ctl.downloadExcel();
            else
                page.ctl.openForm("NEW");
        }
    }

    SideDrawer {
        id: rangeDrawer

        objectName: "rangeDrawer"
        edge: Qt.LeftEdge
        width: Math.min(340, page.width * 0.85)

        FiltersColumn {
            anchors.fill: parent
            form: page.ctl ? page.ctl.rangeFilters : null
        }
    }

    SideDrawer {
        id: stockDrawer

        objectName: "stockDrawer"
        edge: Qt.RightEdge
        width: Math.min(340, page.width * 0.85)

        FiltersColumn {
            anchors.fill: parent
            form: page.ctl ? page.ctl.stockFilters : null
        }
    }
}
