import QtQuick
import QtQuick.Controls
import Kovanta

// A unit's stock status as a one-line bold label in its colour, shrunk to fit.
Label {
    id: label

    property string status

    text: look.label
    textFormat: Text.PlainText
    color: look.colour
    font.bold: true
    font.pixelSize: 13
    maximumLineCount: 1
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 8
    Accessible.name: text

    StockStatusLook {
        id: look

        status: label.status
    }
}
