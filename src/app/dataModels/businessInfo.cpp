/*
 * Instantiates Record for BusinessInfo and decodes a single record, not a list, by passing the
 * text to readRecordText.
 */
#include "app/dataModels/businessInfo.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::businessInfo::BusinessInfo>;

namespace kovanta::records::businessInfo {

RecordResult<BusinessInfo> businessInfoFromJson(std::string_view text)
{
    return readRecordText<BusinessInfo>(text);
}

} // namespace kovanta::records::businessInfo
