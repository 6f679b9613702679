/*
 * Pairs the members of a customer's document entry with their JSON keys and declares the reader
 * for a list of them.
 */
#pragma once

#include "app/dataModels/core/record.h"

namespace kovanta::records::memberMedia {

// A document kept for a customer.
struct MemberMedia : Record<MemberMedia>
{
    std::string id;
    // The customer's id as text, unlike a bill, which nests a whole member under the same key.
    std::string memberId;
    DateTime mediaDate;
    // Names the file; the record has no member for the document's content.
    std::string profileImage; // stored file name of the document
    std::string remarks;
    std::string entryType;
    std::int64_t status = 0;
    DateTime createdAt;
    DateTime updatedAt;

    static constexpr auto fields()
    {
        using T = MemberMedia;
        // The tuple fixes the key order, and "_id" is the one key that differs from its member's
        // name.
        return std::tuple{field("_id", &T::id),
                          field("memberId", &T::memberId),
                          field("mediaDate", &T::mediaDate),
                          field("profileImage", &T::profileImage),
                          field("remarks", &T::remarks),
                          field("entryType", &T::entryType),
                          field("status", &T::status),
                          field("createdAt", &T::createdAt),
                          field("updatedAt", &T::updatedAt)};
    }
};

RecordResult<std::vector<MemberMedia>> memberMediaFromJson(std::string_view text);

} // namespace kovanta::records::memberMedia

namespace kovanta::records {
using memberMedia::MemberMedia;
using memberMedia::memberMediaFromJson;
} // namespace kovanta::records
