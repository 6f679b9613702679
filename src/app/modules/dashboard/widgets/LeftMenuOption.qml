import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// One row of the side menu: its icon and title, white while active, grey otherwise; a white
// bar at its left while hovered or active. Every shown row is a Tab stop; Up and Down move to
// the row above or below within `menuScope` (the menu's tree).
ItemDelegate {
    id: row

    property DashboardController controller: null
    property url iconSource
    property string title
    property string displayArea: "Side"
    // The expand marker of a parent row: "" (none), "more" or "less".
    property string marker: ""
    readonly property bool active: controller !== null && controller.menu.activeItem === title
    readonly property bool hovering: controller !== null && controller.menu.hoverItem === title
    readonly property real leadGap: AppResponsiveWidget.isExtraLargeScreen ? 20 : (AppResponsiveWidget.isLargeScreen ? 10 : 2)

    property Item menuScope: null

    implicitHeight: 41
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: title
    Keys.onUpPressed: KeyboardFocus.focusNextIn(row.menuScope, row, false)
    Keys.onDownPressed: KeyboardFocus.focusNextIn(row.menuScope, row, true)
    onActiveFocusChanged: {
        if (activeFocus)
            KeyboardFocus.reveal(row);
    }
    onHoveredChanged: {
        if (controller)
            controller.menu.onHover(hovered ? title : "not hovering");
    }

    background: Rectangle {
        color: row.hovering ? "#757575" : "transparent"

        FocusMark {
            anchors.margins: 2
            shown: row.visualFocus
        }

        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: 1
            color: "#3d4660"
        }
    }

    contentItem: RowLayout {
        spacing: 0

        Rectangle {
            color: "white"
            opacity: row.hovering || row.active ? 1 : 0
            Layout.preferredWidth: 6
            Layout.preferredHeight: 40
        }

        Item {
            Layout.preferredWidth: row.leadGap
        }

        DashboardIcon {
            source: row.iconSource
            size: row.displayArea === "Sub" ? 20 : 25
            color: row.active ? "white" : "#bdbdbd"
            Layout.leftMargin: row.displayArea === "Sub" ? 16 : 0
        }

        FitLabel {
            objectName: "sideRowTitle"
            text: row.title
            color: row.active ? "white" : "#d6d6d6"
            font.bold: row.active
            // A narrow side bar (a sixth of the window) shrinks a long title before it cuts it.
            minimumPixelSize: 9
            minimumPointSize: 7
            Layout.leftMargin: 6
            Layout.fillWidth: true
        }

        DashboardIcon {
            visible: row.marker !== ""
            source: CommonActions.assetUrl(row.marker === "less" ? "assets/menuIcons/expandLess.svg" : "assets/menuIcons/expandMore.svg")
            size: 18
            color: "#bdbdbd"
            Layout.rightMargin: 8
        }
    }
}
