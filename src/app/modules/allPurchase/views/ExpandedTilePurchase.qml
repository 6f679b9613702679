pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// The opened body of a saved purchase bill: its sums, its unit lines and the bill's
// "Add New" and "Edit". The texts come from the controller by the bill's id.
Rectangle {
    id: tile

    property var body: ({})

    signal copyPressed(string sku)
    signal deleteLinePressed(string stockId)
    signal addPressed
    signal editPressed

    color: "#e3f2fd"
    radius: 6
    implicitHeight: column.implicitHeight + 12

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 6
        spacing: 4

        Label {
            objectName: "billTotals"
            text: tile.body.totals || ""
            textFormat: Text.PlainText
            Layout.fillWidth: true
        }

        Repeater {
            model: tile.body.lines || []

            BillUnitLine {
                required property var modelData
                required property int index

                objectName: "billLine" + index
                line: modelData
                copiesOnLineTap: false
                onCopyPressed: tile.copyPressed(modelData.sku)
                onDeletePressed: tile.deleteLinePressed(modelData.stockId)
                Layout.fillWidth: true
            }
        }

        RowLayout {
            spacing: 6
            Layout.alignment: Qt.AlignRight

            Button {
                objectName: "addNew"
                text: "Add New"
                onClicked: tile.addPressed()
            }
            Button {
                objectName: "editBill"
                text: "Edit"
                onClicked: tile.editPressed()
            }
        }
    }
}
