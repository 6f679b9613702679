#pragma once

#include "app/dataModels/core/record.h"

namespace kovanta::records::accessControls {

// An access level. The staff records nest the same seven keys as their "accessLevel".
// In both maps a key that is missing means allowed; the maps are kept exactly as sent.
struct AccessControls : Record<AccessControls>
{
    std::string id;
    std::string accessName;
    JsonMap pageControls;     // menu entry id -> true/false
    JsonMap activityControls; // "add_data", "edit_data", "delete_data", "notify1", "notify2"
    std::int64_t status = 0;  // 1 custom, 2 administrator, 0 deleted
    DateTime createdAt;
    DateTime updatedAt;

    static constexpr auto fields()
    {
        using T = AccessControls;
        return std::tuple{field("_id", &T::id),
                          field("accessName", &T::accessName),
                          field("pageControls", &T::pageControls),
                          field("activityControls", &T::activityControls),
                          field("status", &T::status),
                          field("createdAt", &T::createdAt),
                          field("updatedAt", &T::updatedAt)};
    }
};

RecordResult<std::vector<AccessControls>> accessControlsFromJson(std::string_view text);

} // namespace kovanta::records::accessControls

namespace kovanta::records {
using accessControls::AccessControls;
using accessControls::accessControlsFromJson;
} // namespace kovanta::records
