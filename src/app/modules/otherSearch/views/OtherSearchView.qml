pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Kovanta

// "Other Search": other-sale bills found by a line's product, description or SKU, or by the
// invoice number.
RoutePage {
    id: page

    readonly property OtherSearchController ctl: page.controller as OtherSearchController

    title: "Other Search"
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
    onVisibleChanged: {
        if (visible && page.ctl)
            page.ctl.pageShown();
    }

    SearchPageLayout {
        anchors.fill: parent
        controller: page.ctl
        rowDelegate: OtherSaleRow {
            required property int index

            objectName: "otherSaleRow" + index
            width: ListView.view ? ListView.view.width : 0
            onPrintPressed: page.ctl.openPrint(texts.billId)
            onCopyPressed: sku => page.ctl.copySku(sku)
            onDeletePressed: page.ctl.deleteBill(texts.billId)
        }
    }
}
