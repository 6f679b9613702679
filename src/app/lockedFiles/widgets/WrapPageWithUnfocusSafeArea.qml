import QtQuick
import Kovanta

// Wraps a page: a tap on the page outside its controls takes the focus from the field that
// holds it (closing the on-screen keyboard). With `doubleBackToExit` the back key (Back or
// Escape) closes the page only when pressed twice within 2 s; the first press shows "Press
// back again to exit". A back press that may close the page is left unaccepted, so it reaches
// the navigator above.
FocusScope {
    id: root

    property bool doubleBackToExit: false
    default property alias child: content.data

    focus: true
    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Back && event.key !== Qt.Key_Escape)
            return;
        event.accepted = root.doubleBackToExit && !guard.press();
    }

    DoubleBackGuard {
        id: guard
    }

    // Behind the page: it gets only the presses no control took. It takes the focus itself,
    // so the page keeps getting the back key.
    MouseArea {
        id: unfocusArea

        anchors.fill: parent
        onPressed: unfocusArea.forceActiveFocus()
    }

    Item {
        id: content

        anchors.fill: parent
    }
}
