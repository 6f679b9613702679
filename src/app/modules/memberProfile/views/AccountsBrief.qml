import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtCharts
import Kovanta

// "Accounts Brief": the heading, then (unless every total is 0) the D/C/B donut and the
// three total lines.
Pane {
    id: brief

    property MemberProfileController controller: null
    readonly property bool wide: AppResponsiveWidget.windowWidth >= 1000

    function drawSections() {
        slices.clear();
        if (!brief.controller)
            return;
        const sections = brief.controller.chartSections;
        for (let i = 0; i < sections.length; ++i) {
            const slice = slices.append(sections[i].label, sections[i].value);
            slice.color = sections[i].color;
            slice.borderWidth = 0;
            slice.labelVisible = true;
            slice.labelColor = "white";
            slice.labelPosition = PieSlice.LabelInsideNormal;
            slice.labelFont = Qt.font({
                "bold": true,
                "pixelSize": 12
            });
        }
    }

    Component.onCompleted: drawSections()

    Connections {
        target: brief.controller
        function onTotalsChanged() {
            brief.drawSections();
        }
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8

        RowLayout {
            spacing: 6

            // An icon, not an emoji: the desktop's fonts may have no glyph for one.
            Image {
                source: CommonActions.assetUrl("assets/widgetIcons/drop.svg")
                sourceSize.width: 20
                sourceSize.height: 20
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                Accessible.ignored: true
            }
            Label {
                objectName: "accountsBriefHeading"
                text: "Accounts Brief"
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 18
                color: "black"
                Accessible.role: Accessible.Heading
                Accessible.name: "Accounts Brief"
            }
        }

        MenuSeparator {
            Layout.fillWidth: true
            padding: 0
        }

        RowLayout {
            objectName: "accountsBriefBody"
            visible: brief.controller !== null && brief.controller.showsChart
            spacing: 16
            Layout.fillWidth: true

            ChartView {
                objectName: "accountsChart"
                Layout.preferredWidth: brief.wide ? 190 : 150
                Layout.preferredHeight: brief.wide ? 190 : 150
                legend.visible: false
                antialiasing: true
                backgroundColor: "transparent"
                margins.top: 0
                margins.bottom: 0
                margins.left: 0
                margins.right: 0
                animationOptions: ChartView.SeriesAnimations
                animationDuration: 150

                PieSeries {
                    id: slices

                    holeSize: brief.wide ? 0.5 : 0.58
                    size: 1.0
                }
            }

            ColumnLayout {
                spacing: 6
                Layout.fillWidth: true

                Label {
                    objectName: "totalDebitLine"
                    text: "\u25BC Total Debit  " + (brief.controller ? brief.controller.totalDebitText : "")
                    textFormat: Text.PlainText
                    color: "#e53935"
                }
                Label {
                    objectName: "totalCreditLine"
                    text: "\u25B2 Total Credit  " + (brief.controller ? brief.controller.totalCreditText : "")
                    textFormat: Text.PlainText
                    color: "#43a047"
                }
                Label {
                    objectName: "netBalanceLine"
                    text: "\u25CF Net Balance  " + (brief.controller ? brief.controller.netBalanceText : "")
                    textFormat: Text.PlainText
                    color: "#1e88e5"
                }
            }
        }
    }
}
