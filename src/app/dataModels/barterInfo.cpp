/*
 * Holds the explicit Record instantiation for BarterInfo and turns JSON text into a list through
 * readRecordList.
 */
#include "app/dataModels/barterInfo.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::barterInfo::BarterInfo>;

namespace kovanta::records::barterInfo {

RecordResult<std::vector<BarterInfo>> barterInfoFromJson(std::string_view text)
{
    return readRecordList<BarterInfo>(text);
}

} // namespace kovanta::records::barterInfo
