pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// The stock of one audit's brand by model: a page of its own with a back arrow, the
// centred title, the colour drawer and the SKU search. Its buttons record nothing.
RoutePage {
    id: page

    readonly property StockAuditDetailsController ctl: page.controller as StockAuditDetailsController

    Component.onCompleted: {
        if (page.ctl)
            page.ctl.openedWith(page.pageArguments);
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent

            ToolButton {
                objectName: "backButton"
                text: "\u2190"
                Accessible.name: "Back"
                onClicked: Navigator.back()
            }
            Label {
                objectName: "pageTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: page.ctl && page.ctl.tab1 ? page.ctl.tab1.title : ""
                textFormat: Text.PlainText
                font.bold: true
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "drawerButton"
                text: "\u2630"
                Accessible.name: "Filters"
                onClicked: filters.open()
            }
        }
    }

    SinglePageDisplayArea {
        objectName: "tab1Area"
        anchors.fill: parent
        controller: page.ctl
        showSearch: true
        rowModel: page.ctl ? page.ctl.rows : null
        rowDelegate: StockListRow {
            width: ListView.view ? ListView.view.width : 0
            rows: page.ctl ? page.ctl.rows : null
            auditButtons: true
        }
    }

    FloatingButton {
        objectName: "addNewButton"
        text: "+"
        font.pixelSize: 24
        tip: "Add New"
    }

    FormFiltersDrawer {
        id: filters

        objectName: "filtersDrawer"
        edge: Qt.RightEdge
        form: page.ctl ? page.ctl.filterForm : null
        applies: false
    }
}
