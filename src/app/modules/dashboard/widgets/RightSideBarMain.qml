import QtQuick
import Kovanta

// The end drawer's content, by the controller's mode: the notify panel when it is "notify"
// (with at least one tab), the settings panel otherwise.
Item {
    id: main

    property DashboardController controller: null
    readonly property bool showsNotify: controller !== null && controller.endDrawerMode === "notify" && controller.notify.sideBarTabCount > 0

    signal changePassword

    DashboardNotifyPanel {
        objectName: "notifyPanel"
        visible: main.showsNotify
        anchors.fill: parent
        controller: main.controller
    }

    DashboardSettingsPanel {
        objectName: "settingsPanel"
        visible: !main.showsNotify
        anchors.fill: parent
        controller: main.controller
        onChangePassword: main.changePassword()
    }
}
