#pragma once

#include "app/dataModels/core/record.h"

namespace kovanta::records::singleValue {

// A colour, brand or finance company. The same eight keys recur nested as Pcolor, Brand and
// FinanceCompany in other record files, which alias this class.
struct SingleValue : Record<SingleValue>
{
    std::string id;
    std::string valueType; // "color", "brand" or "finance"
    std::string valueName;
    std::string remarks;
    std::string profileImage;
    std::int64_t status = 0;
    DateTime createdAt;
    DateTime updatedAt;

    static constexpr auto fields()
    {
        return std::tuple{field("_id", &SingleValue::id),
                          field("valueType", &SingleValue::valueType),
                          field("valueName", &SingleValue::valueName),
                          field("remarks", &SingleValue::remarks),
                          field("profileImage", &SingleValue::profileImage),
                          field("status", &SingleValue::status),
                          field("createdAt", &SingleValue::createdAt),
                          field("updatedAt", &SingleValue::updatedAt)};
    }
};

RecordResult<std::vector<SingleValue>> singleValueFromJson(std::string_view text);

} // namespace kovanta::records::singleValue

namespace kovanta::records {
using singleValue::SingleValue;
using singleValue::singleValueFromJson;
} // namespace kovanta::records
