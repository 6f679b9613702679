import QtQuick
import QtQuick.Controls

// One line of text that shrinks to fit its width, down to minimumPixelSize, and past that
// ends in an ellipsis: a long name (a member's, a model's, a title) never runs out of its
// place or off the window. Give it a width (or Layout.fillWidth); its implicit width is the
// text's width at full size.
Label {
    textFormat: Text.PlainText
    maximumLineCount: 1
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 8
    // The same for a font given in points.
    minimumPointSize: 6
    elide: Text.ElideRight
}
