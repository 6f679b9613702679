pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// Staff logins and access levels: two list tabs, the staff filter drawer and "Add New".
// (The row delegates use this file's ids.)
RoutePage {
    id: page

    readonly property LoginControlsController ctl: page.controller as LoginControlsController

    title: "Login Controls"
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

        MyTab1DisplayArea {
            objectName: "tab1Area"
            controller: page.ctl
            showSearch: true
            showFilter: true
            leftDrawer: filters
            rowDelegate: StaffRow {
                required property int index
                required property string staffName
                required property string staffContact
                required property string profileImage
                required property var accessLevel

                objectName: "staffRow" + index
                width: ListView.view ? ListView.view.width : 0
                name: staffName
                contact: staffContact
                levelName: accessLevel ? accessLevel.accessName : ""
                photoAddress: profileImage !== "" ? MediaUploader.prepareMediaPath("profilePicture", profileImage) : ""
                onEditPressed: page.ctl.openForm("EDIT", page.ctl.recordId(0, index))
                onDialPressed: CommonActions.makePhoneCall(staffContact)
            }
        }

        MyTab2DisplayArea {
            objectName: "tab2Area"
            controller: page.ctl
            showSearch: true
            showFilter: false
            rowDelegate: AccessLevelRow {
                required property int index
                required property string accessName
                required property int status

                objectName: "levelRow" + index
                width: ListView.view ? ListView.view.width : 0
                name: accessName
                badgeText: page.ctl.levelBadge(status)
                hasMenu: page.ctl.levelHasMenu(status)
                // The id is read at the press: a reused row is given another index.
                onEditPressed: page.ctl.openForm("EDIT", page.ctl.recordId(1, index))
                onPageAccessPressed: page.ctl.initControlsForm(page.ctl.recordId(1, index), "PAGE_EDIT_CONTROLS")
                onActivityAccessPressed: page.ctl.initControlsForm(page.ctl.recordId(1, index), "EDIT_CONTROLS")
            }
        }
    }

    FloatingButton {
        objectName: "addNewButton"
        text: "+"
        font.pixelSize: 24
        tip: "Add New"
        onClicked: page.ctl.openForm("NEW")
    }

    FiltersDrawer {
        id: filters

        objectName: "filtersDrawer"
        controller: page.ctl
    }
}
