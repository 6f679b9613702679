import QtQuick
import QtQuick.Controls

// Tab 2's list area. The filter button opens the page's end drawer.
ListDisplayArea {
    property Drawer endDrawer: null

    tabIndex: 1
    onFilterPressed: {
        if (endDrawer)
            endDrawer.open();
    }
}
