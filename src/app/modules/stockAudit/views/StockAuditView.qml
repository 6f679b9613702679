pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// The stock audit records: one tab without a search row, "Add New", and rows that open
// their brand's stock.
RoutePage {
    id: page

    readonly property StockAuditController ctl: page.controller as StockAuditController

    Component.onCompleted: {
        if (page.ctl)
            page.ctl.onReady();
    }

    header: MyTabBar {
        controller: page.ctl
    }

    MyTab1DisplayArea {
        objectName: "tab1Area"
        anchors.fill: parent
        controller: page.ctl
        showSearch: false
        showFilter: false
        rowDelegate: ItemDelegate {
            id: row

            required property int index
            required property var texts

            objectName: "tab1Row" + index
            width: ListView.view ? ListView.view.width : 0
            onClicked: page.ctl.rowOpened(row.index)
            contentItem: RowLayout {
                spacing: 12

                StockDateBox {
                    day: row.texts.day ?? ""
                    month: row.texts.month ?? ""
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Label {
                        objectName: "title"
                        Layout.fillWidth: true
                        text: row.texts.title ?? ""
                        textFormat: Text.PlainText
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "subtitle"
                        Layout.fillWidth: true
                        text: row.texts.subtitle ?? ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                }
                ListTrailingIcon {
                    visible: row.texts.editable ?? false
                    onPressed: page.ctl.rowEdit(row.index)
                }
            }
        }
    }

    FloatingButton {
        objectName: "addNewButton"
        text: "+"
        font.pixelSize: 24
        tip: "Add New"
        onClicked: page.ctl.openForm("NEW")
    }
}
