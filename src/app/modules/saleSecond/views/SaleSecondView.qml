pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// "Sale/Hold": the pre-owned units sold in a day range ("Used Sale", with the drawer's
// filters and sheet) and those held for a customer ("On-Hold", a tap returns one to stock).
RoutePage {
    id: page

    readonly property SaleSecondController ctl: page.controller as SaleSecondController

    title: "Sale/Hold"
    Component.onCompleted: {
        if (page.ctl)
            page.ctl.onReady();
    }

    header: MyTabBar {
        controller: page.ctl
    }

    component SaleRow: PreOwnedUnitRow {
        required property int index
        property int tabIndex: 0
        required property var texts

        width: ListView.view ? ListView.view.width : 0
        serverDate: texts.saleDate || ""
        title: texts.saleName || ""
        contact: texts.saleContact || ""
        price: texts.selling || ""
        sticker: texts.sticker || ""
        sku: texts.sku || ""
        skuSuffix: texts.brandModel || ""
        onClicked: page.ctl.rowPressed(tabIndex, index)
        onSkuTapped: page.ctl.copySku(texts.sku || "")
        onDialTapped: CommonActions.makePhoneCall(texts.saleContact || "")
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: page.ctl ? page.ctl.selectedTab : 0

        MyTab1DisplayArea {
            objectName: "tab1Area"
            controller: page.ctl
            showSearch: true
            showFilter: true
            filterAction: () => filtersDrawer.open()
            rowDelegate: SaleRow {
                objectName: "saleRow" + index
                tabIndex: 0
            }
        }

        MyTab2DisplayArea {
            objectName: "tab2Area"
            controller: page.ctl
            showSearch: true
            showFilter: false
            rowDelegate: SaleRow {
                objectName: "holdRow" + index
                tabIndex: 1
            }
        }
    }

    FloatingButton {
        objectName: "addNewButton"
        text: "+"
        font.pixelSize: 24
        tip: "Add New"
        onClicked: page.ctl.addNew()
    }

    SideDrawer {
        id: filtersDrawer

        objectName: "filtersDrawer"
        edge: Qt.RightEdge
        width: Math.min(340, page.width * 0.85)

        FiltersColumn {
            anchors.fill: parent
            form: page.ctl ? page.ctl.filters : null

            BusyIndicator {
                objectName: "excelBusy"
                visible: page.ctl !== null && page.ctl.isExporting
                running: visible
            }

            DownloadExcelButton {
                visible: page.ctl !== null && !page.ctl.isExporting
                Layout.fillWidth: true
                onClicked: page.ctl.downloadExcel()
            }
        }
    }
}
