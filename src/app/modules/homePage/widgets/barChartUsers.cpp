/*
 * Turns dated counts into bars, labels and a value axis. One pass over the drawn points fills
 * labels and values and tracks sum and peak. The peak then sets the axis, and the sum decides
 * whether the chart shows.
 */
#include "barChartUsers.h"

#include "app/dataModels/dashboardData.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr std::size_t firstDrawn = 1;
constexpr std::size_t lastDrawn = 7;

// At most this many steps between the value axis's labels.
constexpr double mostAxisSteps = 5;

// The axis of whole-number labels for counts up to highest (at least 1).
void fitAxis(BarChartPoints &chart, double highest)
{
    // Steps rise as 1, 2, 5, 10, 20 and so on; the first that fits wins. For 23, steps 1 and 2
    // need 23 and 12 intervals, step 5 needs 5, so the axis ends at 25 with 6 ticks.
    double step = 1;
    for (double scale = 1;; scale *= 10) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            step = factor * scale;
            if (std::ceil(highest / step) <= mostAxisSteps) {
                const double steps = std::max(1.0, std::ceil(highest / step));
                chart.axisMax = steps * step;
                chart.axisTicks = int(steps) + 1;
                return;
            }
        }
    }
}

QString dayLabel(const kovanta::records::dashboardData::VisitGraph &point)
{
    const QString text = QString::fromStdString(point.date.value.toString());
    const std::optional<QString> day = myNowOnlyDateForUser(text);
    const std::optional<QString> month = myNowOnlyMonthForUser(text);
    // An unreadable date gives an empty label, which is still appended, so labels and values stay
    // paired.
    return day && month ? *day + QLatin1Char('-') + *month : QString();
}
} // namespace

BarChartPoints barChartUsers(const std::vector<kovanta::records::dashboardData::VisitGraph> &graph)
{
    BarChartPoints chart;
    double sum = 0;
    double highest = 1;
    // With no point or just one, the loop does not run and the axis stays 0 to 1.
    const std::size_t end = std::min(graph.size(), lastDrawn + 1);
    for (std::size_t i = firstDrawn; i < end; ++i) {
        const auto count = static_cast<double>(graph[i].count);
        chart.labels.append(dayLabel(graph[i]));
        chart.values.append(count);
        highest = std::max(highest, count);
        sum += count;
    }
    fitAxis(chart, highest);
    chart.visible = sum >= 1;
    return chart;
}
