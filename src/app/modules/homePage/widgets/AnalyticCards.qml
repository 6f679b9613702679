import QtQuick
import Kovanta

// The home page's four figure cards, four in a row on wide windows, else two rows of two.
AnalyticInfoCardGridView {
    columns: AnalyticGridLayout.columnsFor(AppResponsiveWidget.windowWidth)
    aspectRatio: AnalyticGridLayout.aspectRatioFor(AppResponsiveWidget.windowWidth)
}
