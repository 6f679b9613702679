import QtQuick
import QtQuick.Controls
import Kovanta

// The heading of an entry page and its one-line sub-text, which shrinks to fit.
Column {
    id: heading

    property string title
    property string subtitle

    width: parent ? parent.width : 0
    spacing: 15

    Label {
        width: heading.width
        text: heading.title
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 25
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    FitLabel {
        width: heading.width
        height: 24
        text: heading.subtitle
        minimumPointSize: 8
        font.pointSize: 14
        horizontalAlignment: Text.AlignHCenter
    }

    Item {
        width: 1
        height: 1
    }
}
