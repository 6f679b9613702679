pragma ComponentBehavior: Bound
// (The delegates use this file's ids. Qt 6.4 cannot make a Loader's component or a view's
// header or footer in a bound file: keep those out of it.)

import QtQuick
import QtQuick.Controls
import Kovanta

// The open searchable picker: a search box over the entries. A dialog 500 wide (at most 600
// high) at desktop widths, a bottom sheet (at most 500 high) elsewhere. From the keyboard the
// search box keeps the focus: Down and Up move the marked entry, Enter picks it.
Popup {
    id: picker

    property FormField field: null
    property string searchText
    readonly property bool asDialog: AppResponsiveWidget.isDesktop
    // Reads field.options so that options set after the popup was made (models loaded for
    // a picked type) are offered too.
    readonly property var shown: field && field.options ? field.filteredOptions(searchText) : []

    parent: Overlay.overlay
    modal: true
    focus: true
    padding: 8
    width: asDialog ? 500 : (parent ? parent.width : 500)
    height: Math.min(asDialog ? 600 : 500, (parent ? parent.height : 600))
    x: parent ? (asDialog ? (parent.width - width) / 2 : 0) : 0
    y: parent ? (asDialog ? (parent.height - height) / 2 : parent.height - height) : 0

    function pick(entry) {
        picker.field.choose(entry);
        picker.close();
    }
    function pickCurrent() {
        if (entries.currentIndex >= 0 && entries.currentIndex < picker.shown.length)
            pick(picker.shown[entries.currentIndex]);
    }

    // The first entry is marked whenever the entries change, so Enter after a search picks
    // its first match.
    onShownChanged: entries.currentIndex = shown.length > 0 ? 0 : -1

    onOpened: {
        searchText = "";
        search.text = "";
        // After the press that opened it is done: the field pressed takes the focus on its
        // own release, which would leave the typed search nowhere.
        Qt.callLater(search.forceActiveFocus);
    }

    Column {
        anchors.fill: parent
        spacing: 8

        TextField {
            id: search

            objectName: "pickerSearch"
            width: parent.width
            focus: true
            placeholderText: "Search..."
            Accessible.name: "Search..."
            background: Rectangle {
                border.color: "#9e9e9e"
                radius: 4
            }
            onTextEdited: picker.searchText = text
            Keys.onDownPressed: entries.incrementCurrentIndex()
            Keys.onUpPressed: entries.decrementCurrentIndex()
            Keys.onReturnPressed: picker.pickCurrent()
            Keys.onEnterPressed: picker.pickCurrent()
        }

        ListView {
            id: entries

            objectName: "pickerEntries"
            width: parent.width
            height: parent.height - search.height - 8
            clip: true
            model: picker.shown
            keyNavigationWraps: false
            highlightMoveDuration: 0

            delegate: ItemDelegate {
                id: row

                required property var modelData
                required property int index
                readonly property bool isEntry: typeof modelData === "object" && modelData !== null
                readonly property bool picked: picker.field ? picker.field.isPicked(modelData) : false

                objectName: "pickerEntry" + index
                width: ListView.view.width
                Accessible.name: isEntry ? modelData.mainValue : String(modelData)
                background: Rectangle {
                    color: row.ListView.isCurrentItem ? "#e3f2fd" : "white"
                    radius: 5
                    border.width: row.picked ? 1 : 0
                    border.color: row.palette.highlight
                }
                contentItem: Column {
                    Label {
                        text: row.isEntry ? row.modelData.mainValue : String(row.modelData)
                        textFormat: Text.PlainText
                    }
                    Label {
                        visible: row.isEntry && row.modelData.subText !== ""
                        text: row.isEntry ? row.modelData.subText : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        opacity: 0.7
                    }
                }
                onClicked: picker.pick(modelData)
            }
        }
    }
}
