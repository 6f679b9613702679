import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovanta

// One row of the settings panel: its icon in its own colour, the title and a chevron; the
// whole row is the tap target, and a Tab stop.
ItemDelegate {
    id: row

    property url iconSource
    property string title
    property color iconColor: "black"

    leftPadding: 8
    rightPadding: 8
    topPadding: 10
    bottomPadding: 10
    focusPolicy: Qt.StrongFocus
    Accessible.name: title
    onActiveFocusChanged: {
        if (activeFocus)
            KeyboardFocus.reveal(row);
    }

    FocusMark {
        anchors.margins: 1
        shown: row.visualFocus
    }

    contentItem: RowLayout {
        spacing: 10

        DashboardIcon {
            source: row.iconSource
            color: row.iconColor
        }

        FitLabel {
            text: row.title
            font.pixelSize: 18
            Layout.fillWidth: true
        }

        DashboardIcon {
            source: CommonActions.assetUrl("assets/menuIcons/chevronRight.svg")
            size: 18
            color: "#9e9e9e"
        }
    }
}
