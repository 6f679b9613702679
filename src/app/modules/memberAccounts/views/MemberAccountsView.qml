pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// A customer's ledger: its entries newest first and "Add New" for a payment received.
RoutePage {
    id: page

    readonly property MemberAccountsController ctl: page.controller as MemberAccountsController

    title: page.ctl ? page.ctl.ledgerTitle : ""
    Component.onCompleted: {
        if (page.ctl)
            page.ctl.onReady();
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent

            ToolButton {
                text: "\u2190"
                Accessible.name: "Back"
                onClicked: Navigator.back()
            }
            FitLabel {
                objectName: "ledgerTitle"
                text: page.title
                horizontalAlignment: Text.AlignHCenter
                minimumPixelSize: 12
                font.pixelSize: 20
                Layout.fillWidth: true
            }
        }
    }

    SinglePageDisplayArea {
        objectName: "ledgerArea"
        anchors.fill: parent
        controller: page.ctl
        showSearch: false
        rowDelegate: Item {
            id: slot

            required property int index
            required property string transDate
            required property string transType
            required property string transDescription
            required property var texts

            objectName: "ledgerRow" + index
            width: ListView.view ? ListView.view.width : 0
            implicitHeight: entry.implicitHeight + 24

            LedgerRow {
                id: entry

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 8
                transDate: slot.transDate
                transType: slot.transType
                remarks: slot.transDescription
                texts: slot.texts
                onModifyPressed: page.ctl.openForm("EDIT", slot.texts.id)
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
