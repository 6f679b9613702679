/*
 * Describes one stock audit, its date, brand, remarks and completion flag, and declares the reader
 * that returns a list of them from JSON text.
 */
#pragma once

#include "app/dataModels/core/record.h"

namespace kovanta::records::stockAudit {

struct StockAudit : Record<StockAudit>
{
    std::string id;
    DateTime auditDate;
    std::string auditBrand; // the brand chosen in the audit form
    std::string auditRemarks;
    // Starts as false, so an audit built in code counts as open until this is set.
    bool isComplete = false;
    std::int64_t status = 0;
    DateTime createdAt;
    DateTime updatedAt;

    // Pairs keys with member pointers; a member added above stays out of the tuple until it is
    // listed here.
    static constexpr auto fields()
    {
        using T = StockAudit;
        return std::tuple{field("_id", &T::id),
                          field("auditDate", &T::auditDate),
                          field("auditBrand", &T::auditBrand),
                          field("auditRemarks", &T::auditRemarks),
                          field("isComplete", &T::isComplete),
                          field("status", &T::status),
                          field("createdAt", &T::createdAt),
                          field("updatedAt", &T::updatedAt)};
    }
};

RecordResult<std::vector<StockAudit>> stockAuditFromJson(std::string_view text);

} // namespace kovanta::records::stockAudit

namespace kovanta::records {
using stockAudit::StockAudit;
using stockAudit::stockAuditFromJson;
} // namespace kovanta::records
