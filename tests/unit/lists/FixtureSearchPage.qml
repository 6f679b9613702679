import QtQuick
import QtQuick.Controls
import Kovanta

// The fixture's search page: the shared one-tab search layout with bill cards, a speed dial
// and a filters drawer, laid out as a feature page would be.
Page {
    id: page

    property ListPageController controller: null
    property SpeedDialActions dial: null
    property FormModel filters: null

    objectName: "fixtureSearchPage"

    function openFilters() {
        drawer.open();
    }

    SearchPageLayout {
        anchors.fill: parent
        controller: page.controller
        rowDelegate: BillCard {
            required property int index
            required property string staffName
            required property string staffContact
            required property string createdAt

            objectName: "bill" + index
            width: ListView.view.width
            serverDate: createdAt
            title: staffName
            subtitle: staffContact
            amount: 1234.5
        }
    }

    SpeedDial {
        objectName: "pageDial"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        actions: page.dial
        label: "Page Actions"
        mainIcon: CommonActions.assetUrl("assets/widgetIcons/edit.svg")
    }

    FormFiltersDrawer {
        id: drawer

        objectName: "filtersDrawer"
        form: page.filters
    }
}
