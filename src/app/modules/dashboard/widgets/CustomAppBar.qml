import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovanta

// The dashboard's top bar: the menu button and the logo at its left, the tab bar of the Top
// entries in the middle from a window width of 768, and the notify and settings buttons at
// its right.
Rectangle {
    id: bar

    property DashboardController controller: null
    property var icons: []
    property var titles: []
    property int selectedIndex: 0

    signal tap(int index)
    // Down on the Menu button: the side menu's first row is to take the focus.
    signal menuEntered(bool byKeyboard)

    implicitHeight: 50
    color: "white"

    component RoundIconButton: RoundButton {
        id: tipped

        property string iconName
        property string tip

        implicitWidth: 40
        implicitHeight: 40
        flat: true
        icon.source: CommonActions.assetUrl("assets/menuIcons/" + iconName + ".svg")
        icon.width: 23
        icon.height: 23
        icon.color: Qt.rgba(0, 0, 0, 0.87)
        display: AbstractButton.IconOnly
        HoverTip {
            text: tipped.tip
        }
        Accessible.name: tip
        background: Rectangle {
            radius: width / 2
            color: "#eeeeee"
        }
    }

    // A light shadow under the bar.
    Rectangle {
        anchors.top: parent.bottom
        width: parent.width
        height: 3
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(0, 0, 0, 0.12)
            }
            GradientStop {
                position: 1
                color: "transparent"
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 0

        ToolButton {
            id: menuButton

            objectName: "menuButton"
            icon.source: CommonActions.assetUrl("assets/menuIcons/menu.svg")
            icon.width: 30
            icon.height: 30
            icon.color: Qt.rgba(0, 0, 0, 0.45)
            display: AbstractButton.IconOnly
            HoverTip {
                text: "Menu"
            }
            Accessible.name: "Menu"
            Keys.onDownPressed: bar.menuEntered(menuButton.visualFocus)
            onClicked: {
                if (!bar.controller)
                    return;
                if (AppResponsiveWidget.isDesktop)
                    bar.controller.menu.changeValue();
                else
                    bar.controller.openMainLeftDrawer();
            }
        }

        Image {
            objectName: "appBarLogo"
            visible: !AppResponsiveWidget.isMiniScreen
            source: CommonActions.assetUrl("assets/images/logo.png")
            fillMode: Image.PreserveAspectFit
            Accessible.role: Accessible.Graphic
            Accessible.name: "Kovanta"
            Layout.leftMargin: 20
            Layout.preferredHeight: 36
            Layout.preferredWidth: AppResponsiveWidget.isMobile ? AppResponsiveWidget.windowWidth / 4 : (AppResponsiveWidget.isDesktop ? 150 : 120)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            CustomTabBar {
                objectName: "topTabBar"
                visible: !AppResponsiveWidget.isMobile
                anchors.centerIn: parent
                width: AppResponsiveWidget.windowWidth * 0.47
                height: parent.height
                icons: bar.icons
                titles: bar.titles
                selectedIndex: bar.selectedIndex
                isTop: true
                onTap: index => bar.tap(index)
            }
        }

        RoundIconButton {
            objectName: "notifyButton"
            iconName: "notify"
            tip: "Notifications"
            Layout.rightMargin: 8
            onClicked: bar.controller?.openMainEndDrawer("notify")
        }

        RoundIconButton {
            objectName: "settingsButton"
            iconName: "settings"
            tip: "Settings"
            onClicked: bar.controller?.openMainEndDrawer("setting")
        }
    }
}
