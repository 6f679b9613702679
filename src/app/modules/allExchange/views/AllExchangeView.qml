pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// The exchange lists: "Exchange In" and "Exchange Out" of the chosen days and firm, the end
// drawer's filters behind the floating "Filter" button. (The row delegates use this
// file's ids.)
RoutePage {
    id: page

    readonly property AllExchangeController ctl: page.controller as AllExchangeController

    title: "All Exchange"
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

        Repeater {
            model: 2

            ListDisplayArea {
                id: area

                required property int index

                objectName: "tab" + (index + 1) + "Area"
                controller: page.ctl
                tabIndex: index
                showSearch: false
                showFilter: false
                rowDelegate: ExchangeRow {
                    required property int index

                    objectName: "exchangeRow" + index
                    width: ListView.view ? ListView.view.width : 0
                    controller: page.ctl
                    tabIndex: area.tabIndex
                    rowIndex: index
                }
            }
        }
    }

    FloatingButton {
        objectName: "filterButton"
        icon.source: CommonActions.assetUrl("assets/widgetIcons/filter.svg")
        icon.color: "white"
        icon.width: 34
        icon.height: 34
        tip: "Filter"
        onClicked: filters.open()
    }

    SideDrawer {
        id: filters

        objectName: "filtersDrawer"
        edge: Qt.RightEdge
        width: Math.min(340, page.width * 0.85)

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 6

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
