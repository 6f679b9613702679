/*
 * Reads JSON text as a list of audits and explicitly instantiates the Record base of StockAudit.
 */
#include "app/dataModels/stockAudit.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::stockAudit::StockAudit>;

namespace kovanta::records::stockAudit {

RecordResult<std::vector<StockAudit>> stockAuditFromJson(std::string_view text)
{
    return readRecordList<StockAudit>(text);
}

} // namespace kovanta::records::stockAudit
