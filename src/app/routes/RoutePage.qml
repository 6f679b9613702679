import QtQuick
import QtQuick.Controls
import Kovanta

// Every page opened through the navigator: it receives its controller and its arguments.
Page {
    id: page

    property QtObject controller: null
    property var pageArguments: ({})
    // Escape not taken by a control of the page leads back to the page under it, as the
    // page's back arrow does (a form, Print & Share).
    property bool escapeGoesBack: false

    Keys.onEscapePressed: event => {
        event.accepted = page.escapeGoesBack && page.StackView.status === StackView.Active && Navigator.back();
    }
}
