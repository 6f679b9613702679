/*
 * Builds the JSON reading and writing of the home figures and their chart points, and reads them
 * from a text holding one object.
 */
#include "app/dataModels/dashboardData.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::dashboardData::VisitGraph>;
template struct kovanta::records::Record<kovanta::records::dashboardData::DashboardData>;

namespace kovanta::records::dashboardData {

RecordResult<DashboardData> dashboardDataFromJson(std::string_view text)
{
    return readRecordText<DashboardData>(text);
}

} // namespace kovanta::records::dashboardData
