#pragma once

#include "app/dataModels/layouts/staffLayout.h"

namespace kovanta::records::staffInfo {

using AccessLevel = AccessControls;

// Staff logins, as the staff page lists them.
struct StaffInfo : layouts::Staff<StaffInfo>
{};

RecordResult<std::vector<StaffInfo>> staffInfoFromJson(std::string_view text);

} // namespace kovanta::records::staffInfo

namespace kovanta::records {
using staffInfo::StaffInfo;
using staffInfo::staffInfoFromJson;
} // namespace kovanta::records
