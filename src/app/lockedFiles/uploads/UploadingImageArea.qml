import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kovanta

// The field while its file uploads: a round gauge filled to the shared upload progress.
Item {
    id: area

    readonly property real fraction: Math.max(0, Math.min(1, MediaUploader.uploadFraction))
    readonly property color liquid: Qt.rgba(Material.accentColor.r, Material.accentColor.g, Material.accentColor.b, 0.6)

    implicitWidth: 120
    implicitHeight: 120
    Accessible.role: Accessible.ProgressBar
    Accessible.name: percent.text

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        border.width: 2
        border.color: area.Material.accentColor
        // The liquid level: a hard colour step at the filled height.
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "transparent"
            }
            GradientStop {
                position: Math.max(0, 1 - area.fraction - 0.001)
                color: "transparent"
            }
            GradientStop {
                position: 1 - area.fraction
                color: area.liquid
            }
            GradientStop {
                position: 1
                color: area.liquid
            }
        }
    }

    Label {
        id: percent

        objectName: "uploadPercent"
        anchors.centerIn: parent
        text: MediaUploader.uploadPercentText
        textFormat: Text.PlainText
        font.bold: true
    }
}
