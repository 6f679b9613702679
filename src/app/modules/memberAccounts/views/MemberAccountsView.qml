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
            Label {
                objectName: "ledgerTitle"
                text: page.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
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

    RoundButton {
        objectName: "addNewButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        width: 56
        height: 56
        highlighted: true
        text: "+"
        font.pixelSize: 24
        HoverTip {
            text: "Add New"
        }
        Accessible.name: "Add New"
        onClicked: page.ctl.openForm("NEW")
    }
}
