#pragma once

#include "app/dataModels/core/calendarDay.h"
#include "app/dataModels/core/record.h"

namespace kovanta::records::dashboardData {

// One point of the home chart.
struct VisitGraph : Record<VisitGraph>
{
    CalendarDay date;
    std::int64_t count = 0;

    static constexpr auto fields()
    {
        return std::tuple{field("date", &VisitGraph::date), field("count", &VisitGraph::count)};
    }
};

// The home page's figures; not a stored record, so no id, status or dates.
struct DashboardData : Record<DashboardData>
{
    std::int64_t allPatients = 0;
    double allPayments = 0; // today's collection
    std::int64_t allWaiting = 0;
    std::vector<VisitGraph> visitGraph; // in the server's order

    static constexpr auto fields()
    {
        using T = DashboardData;
        return std::tuple{field("allPatients", &T::allPatients),
                          field("allPayments", &T::allPayments),
                          field("allWaiting", &T::allWaiting), field("visitGraph", &T::visitGraph)};
    }
};

RecordResult<DashboardData> dashboardDataFromJson(std::string_view text);

} // namespace kovanta::records::dashboardData

namespace kovanta::records {
using dashboardData::DashboardData;
using dashboardData::dashboardDataFromJson;
} // namespace kovanta::records
