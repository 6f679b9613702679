import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The blue edit button at the end of a list row.
Item {
    id: root

    signal pressed

    implicitWidth: 48
    implicitHeight: 48

    ToolButton {
        objectName: "editButton"
        anchors.centerIn: parent
        icon.source: "../../../assets/widgetIcons/edit.svg"
        icon.color: Material.color(Material.Blue)
        icon.width: 32
        icon.height: 32
        HoverTip {
            text: "Edit Data"
        }
        Accessible.name: "Edit Data"
        onClicked: root.pressed()
    }
}
