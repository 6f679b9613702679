import QtQuick

// Tab 3's list area: always the search field and the filter button, which runs filterAction.
ListDisplayArea {
    property var filterAction: null

    tabIndex: 2
    showSearch: true
    showFilter: true
    onFilterPressed: {
        // A local: qmllint cannot tell that a var property holds a function.
        const action = filterAction;
        if (action)
            action();
    }
}
