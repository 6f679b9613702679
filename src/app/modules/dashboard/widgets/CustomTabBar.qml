pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kovanta

// The icon tab bar of the Top entries: one tab per icon; the selected tab in the primary
// colour with a 3-pixel line under it (isTop) or over it (the bottom bar).
Item {
    id: bar

    property var icons: []
    property var titles: []
    property int selectedIndex: 0
    property bool isTop: true

    signal tap(int tabIndex)

    implicitHeight: 50
    implicitWidth: 300

    Row {
        anchors.fill: parent

        Repeater {
            model: bar.icons

            Item {
                id: tab

                required property int index
                required property var modelData
                readonly property bool selected: index === bar.selectedIndex
                readonly property string title: index < bar.titles.length ? bar.titles[index] : ""

                width: bar.icons.length > 0 ? bar.width / bar.icons.length : 0
                height: bar.height

                ToolButton {
                    objectName: "topTab" + tab.index
                    anchors.fill: parent
                    icon.source: tab.modelData
                    icon.width: 30
                    icon.height: 30
                    icon.color: tab.selected ? bar.Material.primary : Qt.rgba(0, 0, 0, 0.45)
                    display: AbstractButton.IconOnly
                    HoverTip {
                        text: tab.title
                    }
                    Accessible.name: tab.title
                    onClicked: bar.tap(tab.index)
                }

                Rectangle {
                    objectName: "topTabLine" + tab.index
                    visible: tab.selected
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: bar.isTop ? parent.bottom : undefined
                    anchors.top: bar.isTop ? undefined : parent.top
                    height: 3
                    color: bar.Material.primary
                }
            }
        }
    }
}
