pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// The sale report page: "Profit/Loss" of the chosen range and brand, its left drawer's
// filters and "Download Excel"; "Sale Uploading" with its end drawer's filters. (The row
// delegates use this file's ids.)
RoutePage {
    id: page

    readonly property AllSaleUploadedController ctl: page.controller as AllSaleUploadedController
    readonly property bool onChecklist: page.ctl !== null && page.ctl.selectedTab === 1

    title: "Sale Report"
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
            rowDelegate: ProfitLossRow {
                required property int index

                objectName: "profitLossRow" + index
                width: ListView.view ? ListView.view.width : 0
                controller: page.ctl
            }
        }

        MyTab2DisplayArea {
            objectName: "tab2Area"
            controller: page.ctl
            showSearch: false
            showFilter: false
            rowDelegate: UploadBillRow {
                required property int index

                objectName: "uploadBillRow" + index
                width: ListView.view ? ListView.view.width : 0
                controller: page.ctl
            }
        }
    }

    BusyIndicator {
        objectName: "excelBusy"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        width: 56
        height: 56
        visible: page.ctl !== null && !page.onChecklist && page.ctl.isProcessing
        running: visible
    }

    FloatingButton {
        objectName: "downloadExcel"
        visible: page.ctl !== null && !page.onChecklist && !page.ctl.isProcessing
        icon.source: CommonActions.assetUrl("assets/widgetIcons/spreadsheet.svg")
        icon.color: "white"
        tip: "Download Excel"
        onClicked: page.ctl.downloadExcel()
    }

    SideDrawer {
        id: filters

        objectName: "filtersDrawer"
        edge: Qt.LeftEdge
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
        }
    }

    FloatingButton {
        objectName: "filterButton"
        visible: page.onChecklist
        icon.source: CommonActions.assetUrl("assets/widgetIcons/filter.svg")
        icon.color: "white"
        tip: "Filter"
        onClicked: uploadFilters.open()
    }

    SideDrawer {
        id: uploadFilters

        objectName: "uploadFiltersDrawer"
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
                objectName: "uploadFiltersForm"
                form: page.ctl ? page.ctl.uploadFiltersForm : null
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}
