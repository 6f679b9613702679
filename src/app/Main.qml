import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kovanta

ApplicationWindow {
    id: window

    // The usual size, or less on a screen with less room.
    readonly property var startSize: AppResponsiveWidget.startWindowSize(Screen.desktopAvailableWidth, Screen.desktopAvailableHeight)

    width: window.startSize.width
    height: window.startSize.height
    visible: true
    title: "Kovanta"
    Material.theme: Themes.darkMode ? Material.Dark : Material.Light
    Material.accent: Themes.darkMode ? undefined : Themes.buttonColor

    // The width classes follow the whole window, whatever page is open.
    Binding {
        target: AppResponsiveWidget
        property: "windowWidth"
        value: window.width
    }

    Item {
        id: pageArea

        anchors.fill: parent

        // The one page stack; the navigator opens the splash page in it first.
        AppStack {
            anchors.fill: parent
        }
    }

    // Only the splash page is made before the first frame; the window's hosts follow it.
    // Nothing can be asked or shown before then: a banner raised meanwhile shows once its
    // strip is made, and the confirmation host attaches itself as it completes.
    property bool firstFrameShown: false

    onFrameSwapped: window.firstFrameShown = true

    // Banners belong to the window, not to a page: they stay across page changes, over
    // the drawers and dialogs too.
    Loader {
        asynchronous: true
        source: window.firstFrameShown ? "lockedFiles/banners/BannerHost.qml" : ""
    }

    // Confirmation questions and the snack bar belong to the window, like the banners.
    Loader {
        anchors.fill: parent
        asynchronous: true
        source: window.firstFrameShown ? "lockedFiles/widgets/ConfirmationHost.qml" : ""
    }

    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        z: 1
        asynchronous: true
        source: window.firstFrameShown ? "lockedFiles/widgets/SnackBarHost.qml" : ""
    }

    // The spreadsheet being made (any page's), over the pages and their drawers.
    Loader {
        asynchronous: true
        source: window.firstFrameShown ? "lockedFiles/export/SheetExportBar.qml" : ""
    }
}
