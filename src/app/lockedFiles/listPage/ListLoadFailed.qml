import QtQuick
import QtQuick.Controls

// A list that could not be loaded: says so, with "Try Again". Under kept rows it is a short
// note; in place of the rows it fills the area.
Column {
    id: note

    property bool waitsForServer: false

    signal retryPressed

    spacing: 8

    Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "Could not load the list"
        textFormat: Text.PlainText
        font.pixelSize: 16
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Label {
        width: parent.width
        visible: note.waitsForServer
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "It loads again by itself once the server answers."
        textFormat: Text.PlainText
        font.pixelSize: 14
        Accessible.name: text
    }

    Button {
        objectName: "retryButton"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Try Again"
        Accessible.name: text
        onClicked: note.retryPressed()
    }
}
