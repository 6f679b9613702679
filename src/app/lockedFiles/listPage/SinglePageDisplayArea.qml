import QtQuick

// The one list of a page without tabs (tab 1's state), without a filter button.
ListDisplayArea {
    tabIndex: 0
    showFilter: false
    searchFieldName: "searchTab1"
}
