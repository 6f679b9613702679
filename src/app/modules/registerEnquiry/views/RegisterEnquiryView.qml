pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// The member register: "Customer", "Vendor" and "Barter" lists, their filter drawers and
// "Add New". Only a customer's row opens a profile.
RoutePage {
    id: page

    readonly property RegisterEnquiryController ctl: page.controller as RegisterEnquiryController

    title: "Accounts"
    Component.onCompleted: {
        if (page.ctl)
            page.ctl.onReady();
    }

    header: MyTabBar {
        controller: page.ctl
    }

    component MemberListRow: MemberRow {
        required property int index
        required property string memberName
        required property string memberCity
        required property string memberContact
        required property string profileImage

        objectName: "memberRow" + index
        width: ListView.view ? ListView.view.width : 0
        name: memberName
        city: memberCity
        contact: memberContact
        photoAddress: profileImage !== "" && profileImage !== "null" ? MediaUploader.prepareMediaPath("profilePicture", profileImage) : ""
        onTapped: page.ctl.rowTapped(index)
        onEditPressed: page.ctl.openForm("EDIT", page.ctl.recordId(index))
        onDialPressed: CommonActions.makePhoneCall(memberContact)
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: page.ctl ? page.ctl.selectedTab : 0

        MyTab1DisplayArea {
            objectName: "tab1Area"
            controller: page.ctl
            showSearch: true
            showFilter: true
            leftDrawer: customerDrawer
            rowDelegate: MemberListRow {}
        }

        MyTab2DisplayArea {
            objectName: "tab2Area"
            controller: page.ctl
            showSearch: true
            showFilter: true
            endDrawer: vendorDrawer
            rowDelegate: MemberListRow {}
        }

        MyTab3DisplayArea {
            objectName: "tab3Area"
            controller: page.ctl
            // The barter list has no filters: its button does nothing.
            filterAction: null
            rowDelegate: MemberListRow {}
        }
    }

    FloatingButton {
        objectName: "addNewButton"
        text: "+"
        font.pixelSize: 24
        tip: "Add New"
        onClicked: page.ctl.openForm("NEW")
    }

    FormFiltersDrawer {
        id: customerDrawer

        objectName: "customerDrawer"
        form: page.ctl ? page.ctl.customerFilters : null
    }

    FormFiltersDrawer {
        id: vendorDrawer

        objectName: "vendorDrawer"
        edge: Qt.RightEdge
        form: page.ctl ? page.ctl.vendorFilters : null
    }
}
