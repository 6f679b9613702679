pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// The notify panel of the end drawer: one tab, or two, each with its list: placeholder rows
// while it loads, its rows, or the empty view.
Rectangle {
    id: panel

    property DashboardController controller: null
    readonly property int tabCount: controller ? controller.notify.sideBarTabCount : 0

    color: "white"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: tabs

            currentIndex: panel.controller ? panel.controller.notify.sideBarTabIndex : 0
            Layout.fillWidth: true

            Repeater {
                model: Math.min(panel.tabCount, 2)

                TabButton {
                    id: tab

                    required property int index

                    objectName: "notifyTab" + (index + 1)
                    text: panel.controller ? (index === 0 ? panel.controller.notify.sideBarTab1Title : panel.controller.notify.sideBarTab2Title) : ""
                    Accessible.name: text
                    contentItem: FitLabel {
                        text: tab.text
                        color: "#1e88e5"
                        font.bold: tab.checked
                        horizontalAlignment: Text.AlignHCenter
                    }
                    onClicked: panel.controller?.notify.sideBarTabTapped(index)
                }
            }
        }

        StackLayout {
            currentIndex: tabs.currentIndex
            Layout.fillWidth: true
            Layout.fillHeight: true

            DashboardNotifyList {
                objectName: "notifyList1"
                controller: panel.controller
                listIndex: 0
                loading: panel.controller ? panel.controller.notify.sideBarTab1Loading : true
                rows: panel.controller ? panel.controller.notify.sideBarTab1Data : []
            }

            DashboardNotifyList {
                objectName: "notifyList2"
                visible: panel.tabCount > 1
                controller: panel.controller
                listIndex: 1
                loading: panel.controller ? panel.controller.notify.sideBarTab2Loading : true
                rows: panel.controller ? panel.controller.notify.sideBarTab2Data : []
            }
        }
    }
}
