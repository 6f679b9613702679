pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// "Hold & Pending": the held units ("On-Hold", no search) and the unpaid sale bills
// ("Pending Sale", searched by invoice number). (The row delegates use this file's ids.)
RoutePage {
    id: page

    readonly property HoldPurchaseController ctl: page.controller as HoldPurchaseController

    title: "Hold & Pending"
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
            showSearch: false
            showFilter: false
            rowDelegate: HoldRow {
                id: holdRow

                required property int index

                objectName: "holdRow" + index
                width: ListView.view ? ListView.view.width : 0
                onReturnPressed: page.ctl.askReturn(holdRow.texts.holdId, holdRow.texts.stockId)
                onCopyPressed: page.ctl.copySku(holdRow.texts.sku)
            }
        }

        MyTab2DisplayArea {
            objectName: "tab2Area"
            controller: page.ctl
            showSearch: true
            showFilter: false
            rowDelegate: SaleRecordRow {
                id: billRow

                required property int index

                objectName: "pendingRow" + index
                width: ListView.view ? ListView.view.width : 0
                onPrintPressed: page.ctl.openPrint(billRow.texts.billId)
                onCopyPressed: sku => page.ctl.copySku(sku)
                onPaymentPressed: page.ctl.paymentInfo(billRow.texts.billId)
            }
        }
    }
}
