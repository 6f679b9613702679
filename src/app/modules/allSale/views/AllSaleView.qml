pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// The sale page: "Sale Records" and "Sale Details" of the chosen range, the end drawer's
// filters and "Sale Stock". (The row delegates use this file's ids.)
RoutePage {
    id: page

    readonly property AllSaleController ctl: page.controller as AllSaleController

    title: "Sale"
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
            filterAction: () => filters.open()
            rowDelegate: SaleRecordRow {
                id: recordRow

                required property int index
                // The row's own texts, a role of its bill: a reused row shows its new bill.
                required texts

                objectName: "saleRecordRow" + index
                width: ListView.view ? ListView.view.width : 0
                onPrintPressed: page.ctl.openPrint(recordRow.texts.billId)
                onCopyPressed: sku => page.ctl.copySku(sku)
                onDeleteLinePressed: stockId => page.ctl.deleteSaleLine(recordRow.texts.billId, stockId)
                onPaymentPressed: page.ctl.myFormPayment(recordRow.texts.billId)
                onAddPressed: page.ctl.addItemLater(recordRow.texts.contact, recordRow.texts.billId)
                onEditPressed: page.ctl.myFormInvoice(recordRow.texts.billId)
            }
        }

        MyTab2DisplayArea {
            objectName: "tab2Area"
            controller: page.ctl
            showSearch: true
            showFilter: true
            endDrawer: filters
            rowDelegate: SaleDetailRow {
                required property int index
                required texts

                objectName: "saleDetailRow" + index
                width: ListView.view ? ListView.view.width : 0
                controller: page.ctl
            }
        }
    }

    FloatingButton {
        objectName: "saleStockButton"
        text: "+"
        font.pixelSize: 34
        tip: "Sale Stock"
        onClicked: page.ctl.openForm("NEW")
    }

    SideDrawer {
        id: filters

        objectName: "filtersDrawer"
        edge: Qt.RightEdge
        width: Math.min(340, page.width * 0.85)

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12

            Label {
                text: "Filters"
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 18
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            MenuSeparator {
                padding: 0
                Layout.fillWidth: true
            }

            FormView {
                objectName: "filtersForm"
                form: page.ctl ? page.ctl.filtersForm : null
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            BusyIndicator {
                objectName: "excelBusy"
                visible: page.ctl !== null && page.ctl.isProcessing
                running: visible
                Layout.alignment: Qt.AlignHCenter
            }

            DownloadExcelButton {
                visible: page.ctl !== null && !page.ctl.isProcessing
                onClicked: page.ctl.downloadExcel()
                Layout.fillWidth: true
            }
        }
    }
}
