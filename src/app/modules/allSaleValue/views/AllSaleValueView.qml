pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// The sale value page: "Brand-Wise" and "Model-Wise" sums of the chosen range, the
// "Options" speed dial and the end drawer's filters.
RoutePage {
    id: page

    readonly property AllSaleValueController ctl: page.controller as AllSaleValueController
    readonly property bool catalogueLoading: page.ctl !== null && page.ctl.recordsLoading

    title: "Sale Value"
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

    Connections {
        target: page.ctl

        function onFilterRequested() {
            filters.open();
        }
    }

    header: MyTabBar {
        visible: !page.catalogueLoading
        controller: page.ctl
    }

    BusyIndicator {
        objectName: "catalogueSpinner"
        anchors.centerIn: parent
        visible: page.catalogueLoading
        running: visible
    }

    StackLayout {
        anchors.fill: parent
        visible: !page.catalogueLoading
        currentIndex: page.ctl ? page.ctl.selectedTab : 0

        MyTab1DisplayArea {
            objectName: "tab1Area"
            controller: page.ctl
            showSearch: false
            rowDelegate: SaleValueRow {
                required property int index
                required property string name
                required property string line

                objectName: "saleValueRow" + index
                rowName: name
                rowLine: line
                width: ListView.view ? ListView.view.width : 0
            }
        }

        MyTab2DisplayArea {
            objectName: "tab2Area"
            controller: page.ctl
            showSearch: false
            rowDelegate: SaleValueRow {
                required property int index
                required property string name
                required property string line

                objectName: "saleValueRow" + index
                rowName: name
                rowLine: line
                width: ListView.view ? ListView.view.width : 0
            }
        }
    }

    SpeedDial {
        id: dial

        objectName: "optionsDial"
        visible: !page.catalogueLoading
        label: "Options"
        actions: page.ctl ? page.ctl.speedDialActions : null
        mainIcon: page.ctl && page.ctl.isProcessing ? "" : CommonActions.assetUrl("assets/widgetIcons/arrowForward.svg")
    }

    // The dial's icon while a spreadsheet is being written.
    BusyIndicator {
        objectName: "optionsBusy"
        anchors.right: dial.right
        anchors.bottom: dial.bottom
        z: dial.z + 1
        width: Themes.floatingButtonSize
        height: Themes.floatingButtonSize
        visible: dial.visible && page.ctl !== null && page.ctl.isProcessing
        running: visible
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
        }
    }
}
