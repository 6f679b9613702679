import QtQuick
import QtQuick.Controls
import Kovanta

// The home page: the shop's figure cards and the "Collections" chart, a skeleton while they
// load.
RoutePage {
    id: page

    readonly property HomePageController ctl: page.controller as HomePageController
    readonly property bool loading: page.ctl ? page.ctl.showSkeleton : true

    function start() {
        if (!page.ctl)
            return;
        page.ctl.pageShown();
        page.ctl.onInit();
    }

    title: "Home"
    onCtlChanged: page.start()
    onVisibleChanged: {
        if (page.visible && page.ctl)
            page.ctl.pageShown();
    }
    Component.onCompleted: page.start()

    background: Rectangle {
        color: "#f3f4f8"
    }

    ListSkeleton {
        objectName: "homeSkeleton"
        visible: page.loading
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 16
    }

    Flickable {
        id: scroller

        objectName: "homeFigures"
        visible: !page.loading
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column

            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 16

            AnalyticCards {
                width: column.width
                cards: page.ctl ? page.ctl.cards : null
            }

            Users {
                width: column.width
                height: 400
                labels: page.ctl ? page.ctl.chartLabels : []
                values: page.ctl ? page.ctl.chartValues : []
                axisMax: page.ctl ? page.ctl.chartAxisMax : 1
                axisTicks: page.ctl ? page.ctl.chartAxisTicks : 2
                showChart: page.ctl ? page.ctl.showChart : false
            }
        }
    }
}
