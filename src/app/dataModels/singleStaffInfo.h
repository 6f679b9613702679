#pragma once

#include "app/dataModels/layouts/staffLayout.h"

namespace kovanta::records::singleStaffInfo {

using AccessLevel = AccessControls;

// The signed-in staff member: one record, whose access level decides what they may do.
struct SingleStaffInfo : layouts::Staff<SingleStaffInfo>
{};

RecordResult<SingleStaffInfo> singleStaffInfoFromJson(std::string_view text);

} // namespace kovanta::records::singleStaffInfo

namespace kovanta::records {
using singleStaffInfo::SingleStaffInfo;
using singleStaffInfo::singleStaffInfoFromJson;
} // namespace kovanta::records
