pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// The side menu: the tree of the allowed Side entries (a parent expands to its children) on
// a dark slate column at most 280 wide, and a footer of support and sign-out buttons. Serves
// as the left drawer and, at desktop widths, as the side bar beside the body. From the
// keyboard: Up and Down move through the shown rows, Right opens a group (then enters it),
// Left closes it (from a child, goes up to its group), Enter and Space open a row.
Rectangle {
    id: menu

    property DashboardController controller: null

    // A row opened its page (byKeyboard: the row held the focus mark).
    signal pageOpened(bool byKeyboard)

    // The first row takes the focus (the Menu button's Down arrow); false when none shows.
    function focusFirstRow(byKeyboard) {
        return KeyboardFocus.focusFirstIn(tree, byKeyboard);
    }
    function openPage(row) {
        if (!menu.controller)
            return;
        const byKeyboard = row.visualFocus;
        menu.controller.menu.globalRoutingControls(row.title);
        menu.pageOpened(byKeyboard);
    }

    color: "#283046"
    implicitWidth: 280

    component FooterButton: ToolButton {
        id: tipped

        property string iconName
        property string tip

        icon.source: CommonActions.assetUrl("assets/menuIcons/" + iconName + ".svg")
        icon.color: "#37474f"
        display: AbstractButton.IconOnly
        HoverTip {
            text: tipped.tip
        }
        Accessible.name: tip
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
    }

    ColumnLayout {
        width: Math.min(280, menu.width)
        height: menu.height
        spacing: 0

        Flickable {
            clip: true
            contentHeight: tree.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            Layout.topMargin: 5
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                id: tree

                width: parent.width

                Repeater {
                    model: menu.controller ? menu.controller.menu.sideTreeNodes : []

                    Column {
                        id: node

                        required property var modelData
                        readonly property bool hasChildren: modelData.children.length > 0
                        property bool expanded: false

                        width: tree.width

                        LeftMenuOption {
                            id: groupRow

                            objectName: "sideRow " + node.modelData.title
                            width: node.width
                            menuScope: tree
                            controller: menu.controller
                            title: node.modelData.title
                            iconSource: node.modelData.icon
                            displayArea: node.modelData.displayArea
                            marker: node.hasChildren ? (node.expanded ? "less" : "more") : ""
                            onClicked: {
                                if (node.hasChildren)
                                    node.expanded = !node.expanded;
                                else
                                    menu.openPage(groupRow);
                            }
                            Keys.onRightPressed: {
                                if (!node.hasChildren)
                                    return;
                                if (node.expanded)
                                    KeyboardFocus.focusNextIn(tree, groupRow, true);
                                else
                                    node.expanded = true;
                            }
                            Keys.onLeftPressed: node.expanded = false
                        }

                        Repeater {
                            model: node.expanded ? node.modelData.children : []

                            LeftMenuOption {
                                id: childRow

                                required property var modelData

                                objectName: "sideRow " + modelData.title
                                width: node.width
                                menuScope: tree
                                controller: menu.controller
                                title: modelData.title
                                iconSource: modelData.icon
                                displayArea: modelData.displayArea
                                onClicked: menu.openPage(childRow)
                                Keys.onLeftPressed: groupRow.forceActiveFocus(Qt.TabFocusReason)
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            color: "#eceff1"
            Layout.topMargin: 8
            Layout.fillWidth: true
            Layout.preferredHeight: 52

            RowLayout {
                anchors.fill: parent
                spacing: 0

                FooterButton {
                    objectName: "supportPage"
                    iconName: "social"
                    tip: "Social"
                    onClicked: menu.controller?.openSupportPage()
                }
                FooterButton {
                    objectName: "supportCall"
                    iconName: "call"
                    tip: "Call Support"
                    onClicked: menu.controller?.callSupport()
                }
                FooterButton {
                    objectName: "information"
                    iconName: "info"
                    tip: "Information"
                }
                FooterButton {
                    objectName: "sideLogout"
                    iconName: "logout"
                    tip: "Logout"
                    onClicked: menu.controller?.serverLogout()
                }
            }
        }
    }
}
