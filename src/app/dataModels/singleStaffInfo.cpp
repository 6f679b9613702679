/*
 * Reads one SingleStaffInfo from JSON text, where the staff list reader expects many, and
 * explicitly instantiates its Record base.
 */
#include "app/dataModels/singleStaffInfo.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::singleStaffInfo::SingleStaffInfo>;

namespace kovanta::records::singleStaffInfo {

RecordResult<SingleStaffInfo> singleStaffInfoFromJson(std::string_view text)
{
    return readRecordText<SingleStaffInfo>(text);
}

} // namespace kovanta::records::singleStaffInfo
