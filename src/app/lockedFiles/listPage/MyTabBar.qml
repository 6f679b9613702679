pragma ComponentBehavior: Bound
// (The delegates use this file's ids. Qt 6.4 cannot make a Loader's component or a view's
// header or footer in a bound file: keep those out of it.)

import QtQuick
import QtQuick.Controls
import Kovanta

// The tab bar of a list page: one tab per title; a tap selects the tab and reloads it from
// its first page (the shown tab too). Pages put it in a bar 50 high.
TabBar {
    id: bar

    property ListPageController controller: null

    currentIndex: controller ? controller.selectedTab : 0
    implicitHeight: 50
    // A bar built aside has its buttons added one by one, and an addition may move the
    // current tab away from the selected one: it is marked again (a tap selects the tab at
    // once, so it is left alone).
    onCurrentIndexChanged: markSelected.restart()

    Timer {
        id: markSelected

        interval: 0
        onTriggered: {
            const selected = bar.controller ? bar.controller.selectedTab : 0;
            if (bar.currentIndex !== selected)
                bar.setCurrentIndex(selected);
        }
    }

    Repeater {
        model: bar.controller ? bar.controller.totalTabs : 0

        TabButton {
            id: button

            required property int index
            readonly property ListTab tab: bar.controller.tab(index)

            objectName: "tab" + (index + 1)
            height: bar.height
            font.bold: bar.controller.selectedTab === index
            Accessible.name: tab ? tab.title : ""
            contentItem: FitLabel {
                text: button.tab ? button.tab.title : ""
                font: button.font
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: bar.controller.selectTab(index)
        }
    }
}
