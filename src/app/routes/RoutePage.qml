import QtQuick
import QtQuick.Controls

// Every page opened through the navigator: it receives its controller and its arguments.
Page {
    property QtObject controller: null
    property var pageArguments: ({})
}
