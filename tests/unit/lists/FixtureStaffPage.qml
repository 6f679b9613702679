pragma ComponentBehavior: Bound
// (The delegates use this file's ids. Qt 6.4 cannot make a Loader's component or a view's
// header or footer in a bound file: keep those out of it.)

import QtQuick
import QtQuick.Controls
import Kovanta

// The fixture's list page, laid out as a feature page would be.
Page {
    id: page

    property ListPageController controller: null

    header: MyTabBar {
        controller: page.controller
    }

    MyTab1DisplayArea {
        objectName: "tab1Area"
        anchors.fill: parent
        controller: page.controller
        showSearch: true
        rowDelegate: ItemDelegate {
            required property int index
            required property string staffName
            required property string staffContact
            required property string _id

            objectName: "row" + index
            width: ListView.view.width
            height: 80
            text: staffName + "  " + staffContact
            onClicked: page.controller.openForm("EDIT", _id)
        }
    }
}
