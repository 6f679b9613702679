/*
 * Instantiates Record for MemberInfo, with the codec header in view, and reads a JSON text into
 * members.
 */
#include "app/dataModels/memberInfo.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::memberInfo::MemberInfo>;

namespace kovanta::records::memberInfo {

RecordResult<std::vector<MemberInfo>> memberInfoFromJson(std::string_view text)
{
    return readRecordList<MemberInfo>(text);
}

} // namespace kovanta::records::memberInfo
