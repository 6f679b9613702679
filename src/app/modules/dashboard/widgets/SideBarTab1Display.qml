import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kovanta

// One row of a notify list: a white card.
Pane {
    property int index: 0
    property DashboardController controller: null

    Material.elevation: 1
    Material.background: "white"

    Label {
        text: "Notify"
        textFormat: Text.PlainText
    }
}
