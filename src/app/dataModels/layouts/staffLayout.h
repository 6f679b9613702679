#pragma once

#include "app/dataModels/accessControls.h"
#include "app/dataModels/core/record.h"

// The staff login layout, read as a list by the staff page and as one record for the
// signed-in member: the same ten keys either way.
namespace kovanta::records::layouts {

struct StaffData
{
    std::string id;
    std::string staffName;
    std::string staffContact;
    std::string staffPassword; // carried for the server; never shown or logged
    std::string profileImage;
    AccessControls accessLevel;
    JsonValue otp; // carried as it comes, missing or null included
    std::int64_t status = 0;
    DateTime createdAt;
    DateTime updatedAt;
};

template <class Self> struct Staff : StaffData, Record<Self>
{
    static constexpr auto fields()
    {
        return std::tuple{field("_id", &Self::id),
                          field("staffName", &Self::staffName),
                          field("staffContact", &Self::staffContact),
                          field("staffPassword", &Self::staffPassword),
                          field("profileImage", &Self::profileImage),
                          field("accessLevel", &Self::accessLevel),
                          field("otp", &Self::otp),
                          field("status", &Self::status),
                          field("createdAt", &Self::createdAt),
                          field("updatedAt", &Self::updatedAt)};
    }
};

} // namespace kovanta::records::layouts
