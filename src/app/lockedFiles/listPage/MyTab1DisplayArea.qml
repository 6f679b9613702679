import QtQuick
import QtQuick.Controls

// Tab 1's list area. The filter button runs filterAction when given, else opens leftDrawer.
ListDisplayArea {
    id: area

    property var filterAction: null
    property Drawer leftDrawer: null

    tabIndex: 0
    onFilterPressed: {
        // A local: qmllint cannot tell that a var property holds a function.
        const action = filterAction;
        if (action)
            action();
        else if (leftDrawer)
            leftDrawer.open();
    }
}
