pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// "All Other Sale": the bills of the chosen invoice-date range, the end drawer's range and
// "Download Excel", and "Add New" for a new bill.
RoutePage {
    id: page

    readonly property OtherAllSaleController ctl: page.controller as OtherAllSaleController

    title: "All Other Sale"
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

    MyTab1DisplayArea {
        objectName: "tab1Area"
        anchors.fill: parent
        controller: page.ctl
        showSearch: true
        showFilter: true
        filterAction: () => filters.open()
        rowDelegate: OtherSaleRow {
            required property int index
            // The row's own texts, a role of its bill: a reused row shows its new bill.
            required texts

            objectName: "otherSaleRow" + index
            width: ListView.view ? ListView.view.width : 0
            onPrintPressed: page.ctl.openPrint(texts.billId)
            onCopyPressed: sku => page.ctl.copySku(sku)
            onDeletePressed: page.ctl.deleteBill(texts.billId)
        }
    }

    FloatingButton {
        objectName: "addNewButton"
        text: "+"
        font.pixelSize: 34
        tip: "Add New"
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
