#include "barChartUsers.h"

#include "app/dataModels/dashboardData.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"

#include <algorithm>

namespace {
constexpr std::size_t firstDrawn = 1;
constexpr std::size_t lastDrawn = 7;

QString dayLabel(const kovanta::records::dashboardData::VisitGraph &point)
{
    const QString text = QString::fromStdString(point.date.value.toString());
    const std::optional<QString> day = myNowOnlyDateForUser(text);
    const std::optional<QString> month = myNowOnlyMonthForUser(text);
    return day && month ? *day + QLatin1Char('-') + *month : QString();
}
} // namespace

BarChartPoints barChartUsers(const std::vector<kovanta::records::dashboardData::VisitGraph> &graph)
{
    BarChartPoints chart;
    double sum = 0;
    const std::size_t end = std::min(graph.size(), lastDrawn + 1);
    for (std::size_t i = firstDrawn; i < end; ++i) {
        const auto count = static_cast<double>(graph[i].count);
        chart.labels.append(dayLabel(graph[i]));
        chart.values.append(count);
        chart.axisMax = std::max(chart.axisMax, count);
        sum += count;
    }
    chart.visible = sum >= 1;
    return chart;
}
