import QtQuick
import QtCharts

// The bars of the "Collections" card: one bar per day, its "dd-MMM" label below it.
ChartView {
    id: chart

    property var labels: []
    property var values: []
    property real axisMax: 1
    property int axisTicks: 2
    // Bars are 20 pixels wide whatever the chart's width.
    readonly property real barFraction: chart.values.length > 0 && chart.plotArea.width > 0
                                        ? Math.min(1, 20 * chart.values.length / chart.plotArea.width) : 0.5

    legend.visible: false
    antialiasing: true
    backgroundColor: "transparent"
    backgroundRoundness: 0
    dropShadowEnabled: false
    margins.top: 0
    margins.bottom: 0
    margins.left: 0
    margins.right: 0
    animationOptions: ChartView.SeriesAnimations
    animationDuration: 150
    Accessible.role: Accessible.Chart
    Accessible.name: "Collections"

    BarSeries {
        barWidth: chart.barFraction

        axisX: BarCategoryAxis {
            categories: chart.labels
            gridVisible: false
            lineVisible: false
            labelsColor: "grey"
            labelsFont.bold: true
            labelsFont.pixelSize: 11
        }

        // The counts read on the right; the left side stays bare. (ValuesAxis is ValueAxis
        // under the name Qt 6.4's qmllint can resolve.)
        axisYRight: ValuesAxis {
            min: 0
            max: chart.axisMax
            tickCount: chart.axisTicks
            labelFormat: "%d"
            labelsColor: "grey"
            labelsFont.pixelSize: 11
            lineVisible: false
            gridVisible: false
        }

        BarSet {
            label: "Collections"
            values: chart.values
            color: "#7367f0"
            borderWidth: 0
        }
    }
}
