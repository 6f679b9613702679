import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kovanta

// The filter drawers' "Download Excel": blue with white text and a spreadsheet icon. The
// Material style takes its colours from its own attached properties, not the palette.
Button {
    objectName: "downloadExcel"
    text: "Download Excel"
    icon.source: CommonActions.assetUrl("assets/widgetIcons/spreadsheet.svg")
    icon.color: "white"
    Material.background: "#1976d2"
    Material.foreground: "white"
    Accessible.name: text
}
