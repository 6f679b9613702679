pragma ComponentBehavior: Bound

import QtQuick
import Kovanta

// "Search Pre-Owned": units of every state by sticker, model, SKU or customer.
RoutePage {
    id: page

    readonly property SearchPreOwnedController ctl: page.controller as SearchPreOwnedController

    title: "Search Pre-Owned"
    Component.onCompleted: {
        if (page.ctl)
            page.ctl.onReady();
    }

    SearchPageLayout {
        anchors.fill: parent
        controller: page.ctl
        rowDelegate: PreOwnedUnitRow {
            required property int index
            required property var texts

            objectName: "tab1Row" + index
            width: ListView.view ? ListView.view.width : 0
            hoverEnabled: false
            topLine: texts.warranty || ""
            serverDate: texts.purchaseDate || ""
            title: texts.model || ""
            sku: texts.brand ? texts.brand + " | " + (texts.sku || "") : (texts.sku || "")
            sticker: texts.sticker || ""
            brandBadge: texts.cost || ""
            status: texts.status || ""
            contact: texts.purchaseName || ""
            contactSuffix: texts.purchaseContact || ""
            extraLines: texts.saleLines || []
            onSkuTapped: page.ctl.copySku(texts.sku || "")
            onDialTapped: CommonActions.makePhoneCall(texts.purchaseContact || "")
        }
    }
}
