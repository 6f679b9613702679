pragma ComponentBehavior: Bound
import QtQuick
import Kovanta

// One notify list: placeholder rows while it loads, then its rows, or the empty view.
Item {
    id: list

    property DashboardController controller: null
    // 0 for the first list, 1 for the second: which row card the rows use.
    property int listIndex: 0
    property bool loading: true
    property var rows: []

    ListSkeleton {
        visible: list.loading
        anchors.fill: parent
        anchors.margins: 4
    }

    ListView {
        visible: !list.loading && list.rows.length > 0
        anchors.fill: parent
        anchors.margins: 4
        model: list.rows
        delegate: Loader {
            id: row

            required property int index

            width: ListView.view ? ListView.view.width : 0
            sourceComponent: list.listIndex === 0 ? firstRow : secondRow

            Component {
                id: firstRow

                SideBarTab1Display {
                    index: row.index
                    controller: list.controller
                }
            }

            Component {
                id: secondRow

                SideBarTab2Display {
                    index: row.index
                    controller: list.controller
                }
            }
        }
    }

    EmptyFailureNoInternetView {
        visible: !list.loading && list.rows.length === 0
        anchors.fill: parent
        title: "Content unavailable"
        subtitle: "Content not found"
        animation: "assets/lottie/empty_lottie.json"
    }
}
