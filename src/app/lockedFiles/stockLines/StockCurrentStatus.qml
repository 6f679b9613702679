import QtQuick
import QtQuick.Controls
import Kovanta

// A unit's stock status as a one-line bold label in its colour, shrunk to fit.
FitLabel {
    id: label

    property string status

    text: look.label
    color: look.colour
    font.bold: true
    font.pixelSize: 13
    Accessible.name: text

    StockStatusLook {
        id: look

        status: label.status
    }
}
