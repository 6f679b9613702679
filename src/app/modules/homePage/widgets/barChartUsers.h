#pragma once

#include <QStringList>
#include <QVariantList>
#include <vector>

namespace kovanta::records::dashboardData {
struct VisitGraph;
}

// What the "Collections" chart draws: one bar per drawn point, its label under it.
struct BarChartPoints
{
    QStringList labels;  // "dd-MMM" of each point's calendar day
    QVariantList values; // the points' counts, as reals
    // The value axis (its labels on the right) runs from 0 to axisMax in axisTicks - 1 whole
    // steps of 1, 2 or 5 times a power of ten: at least the highest count, at least 1.
    double axisMax = 1;
    int axisTicks = 2;
    // False when the drawn counts sum to less than 1: the card then shows its title only.
    bool visible = false;

    bool operator==(const BarChartPoints &) const = default;
};

// The chart skips the first point (the day before the week shown) and draws the next seven,
// as far as the answer holds them: a shorter list draws fewer bars, never past its end.
BarChartPoints barChartUsers(const std::vector<kovanta::records::dashboardData::VisitGraph> &graph);
