/*
 * Reads JSON text as a list of staff logins and explicitly instantiates the Record base of
 * StaffInfo.
 */
#include "app/dataModels/staffInfo.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::staffInfo::StaffInfo>;

namespace kovanta::records::staffInfo {

RecordResult<std::vector<StaffInfo>> staffInfoFromJson(std::string_view text)
{
    return readRecordList<StaffInfo>(text);
}

} // namespace kovanta::records::staffInfo
