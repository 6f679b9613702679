pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// The dashboard's page frame: app bar, body (with the side menu beside it at desktop
// widths), the bottom tab bar under 768, the side menu as a drawer and the end drawer.
Item {
    id: frameItem

    property DashboardController dashboard: null
    // The page shows its spinner instead (a reload): no drawer stays open.
    property bool spinner: false
    readonly property var topIcons: dashboard ? dashboard.menu.topIcons : []
    readonly property var topTitles: dashboard ? dashboard.menu.topTitles : []
    readonly property int topSelectedIndex: dashboard ? dashboard.menu.topSelectedIndex : 0
    readonly property bool showDesktopSideBar: dashboard !== null && dashboard.menu.showDesktopSideBar

    function closeDrawers() {
        leftDrawer.close();
        endDrawer.close();
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CustomAppBar {
            objectName: "appBar"
            z: 1
            controller: frameItem.dashboard
            icons: frameItem.topIcons
            titles: frameItem.topTitles
            selectedIndex: frameItem.topSelectedIndex
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            onTap: index => frameItem.dashboard?.menu.topBottomSelected(index)
            onMenuEntered: byKeyboard => {
                if (desktopSideBar.visible)
                    desktopSideBar.focusFirstRow(byKeyboard);
                else if (!AppResponsiveWidget.isDesktop)
                    leftDrawer.open();
            }
        }

        RowLayout {
            spacing: 0
            Layout.fillWidth: true
            Layout.fillHeight: true

            SideBarOptionsList {
                id: desktopSideBar

                objectName: "desktopSideBar"
                visible: AppResponsiveWidget.isDesktop && frameItem.showDesktopSideBar
                controller: frameItem.dashboard
                Layout.fillHeight: true
                Layout.preferredWidth: AppResponsiveWidget.windowWidth / 6
                onPageOpened: byKeyboard => dashboardBody.focusShownPage(byKeyboard)
            }

            DashboardBody {
                id: dashboardBody

                objectName: "dashboardBody"
                controller: frameItem.dashboard
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }

        Rectangle {
            visible: AppResponsiveWidget.isMobile
            color: "white"
            Layout.fillWidth: true
            Layout.preferredHeight: 55

            CustomTabBar {
                objectName: "bottomTabBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 50
                icons: frameItem.topIcons
                titles: frameItem.topTitles
                selectedIndex: frameItem.topSelectedIndex
                isTop: false
                onTap: index => frameItem.dashboard?.menu.topBottomSelected(index)
            }
        }
    }

    DashboardDrawer {
        id: leftDrawer

        objectName: "leftDrawer"
        anchors.fill: parent
        panelWidth: 280

        SideBarOptionsList {
            anchors.fill: parent
            controller: frameItem.dashboard
            onPageOpened: byKeyboard => dashboardBody.focusShownPage(byKeyboard)
        }
    }

    DashboardDrawer {
        id: endDrawer

        objectName: "endDrawer"
        anchors.fill: parent
        fromRight: true
        panelWidth: 280

        RightSideBarMain {
            anchors.fill: parent
            controller: frameItem.dashboard
            onChangePassword: {
                endDrawer.close();
                passwordSheet.open();
            }
        }
    }

    ChangePassword {
        id: passwordSheet

        objectName: "changePasswordSheet"
        parent: Overlay.overlay
    }

    // A reload replaces the frame's content by the spinner: no drawer stays open.
    Connections {
        target: frameItem

        function onSpinnerChanged() {
            if (frameItem.spinner)
                frameItem.closeDrawers();
        }
    }

    Connections {
        target: frameItem.dashboard

        function onLeftDrawerRequested() {
            leftDrawer.open();
        }
        function onLeftDrawerCloseRequested() {
            leftDrawer.close();
        }
        function onEndDrawerRequested() {
            endDrawer.open();
        }
    }
}
