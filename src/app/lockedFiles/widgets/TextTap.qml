import QtQuick

// The tap of a text inside something that reacts to presses itself (a row to open, a dial's
// dimming): it takes the press for itself, so what lies under it does not act as well. (A
// TapHandler here would hand its grab over to the row's own press.)
MouseArea {
    signal tapped

    anchors.fill: parent
    cursorShape: Qt.PointingHandCursor
    onClicked: tapped()
}
