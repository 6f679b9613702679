/*
 * Describes one party as plain members and a fields() tuple that pairs each with its JSON key, and
 * declares the reader that turns a JSON text into a list of them. The using-declarations at the
 * end lift both names into kovanta::records, so that other layouts can alias MemberInfo and not
 * repeat its keys. A change to the tuple therefore reaches the records that nest a member too.
 */
#pragma once

#include "app/dataModels/core/record.h"

namespace kovanta::records::memberInfo {

// A customer, vendor, barter firm or temporary party. The same 23 keys recur as a bill's
// "memberId" (MemberId) and a pre-owned unit's seller and buyer (EMember), which alias this.
struct MemberInfo : Record<MemberInfo>
{
    // The one member whose key differs from its name: it is "_id" in the JSON.
    std::string id;
    std::string memberContact;
    std::string memberType; // "Customer", "Vendor", "Barter" or "Temp", read as any text
    std::int64_t status = 0;
    DateTime createdAt;
    // Works in the negative: false, the default, means that messages may be sent.
    bool isNotInterested = false; // takes no text messages
    std::string memberAdditionalContact;
    std::string memberAddress;
    DateTime memberAnniversary;
    std::string memberBloodGp;
    std::string memberCity;
    std::string memberCountry;
    DateTime memberDob;
    std::string memberEmail;
    std::string memberGst;
    std::string memberMarital;
    std::string memberName;
    std::string memberOccupation;
    std::string memberPassword; // carried only; never logged or shown
    std::string memberQuery;
    std::string memberState;
    std::string profileImage;
    DateTime updatedAt;

    static constexpr auto fields()
    {
        using T = MemberInfo;
        // Declaring a member above is not enough to give it a key: it needs its entry here, at the
        // place its key has in the layout.
        return std::tuple{field("_id", &T::id),
                          field("memberContact", &T::memberContact),
                          field("memberType", &T::memberType),
                          field("status", &T::status),
                          field("createdAt", &T::createdAt),
                          field("isNotInterested", &T::isNotInterested),
                          field("memberAdditionalContact", &T::memberAdditionalContact),
                          field("memberAddress", &T::memberAddress),
                          field("memberAnniversary", &T::memberAnniversary),
                          field("memberBloodGp", &T::memberBloodGp),
                          field("memberCity", &T::memberCity),
                          field("memberCountry", &T::memberCountry),
                          field("memberDob", &T::memberDob),
                          field("memberEmail", &T::memberEmail),
                          field("memberGst", &T::memberGst),
                          field("memberMarital", &T::memberMarital),
                          field("memberName", &T::memberName),
                          field("memberOccupation", &T::memberOccupation),
                          field("memberPassword", &T::memberPassword),
                          field("memberQuery", &T::memberQuery),
                          field("memberState", &T::memberState),
                          field("profileImage", &T::profileImage),
                          field("updatedAt", &T::updatedAt)};
    }
};

// Takes a view, so the caller's buffer must stay alive until the call returns.
RecordResult<std::vector<MemberInfo>> memberInfoFromJson(std::string_view text);

} // namespace kovanta::records::memberInfo

namespace kovanta::records {
using memberInfo::MemberInfo;
using memberInfo::memberInfoFromJson;
} // namespace kovanta::records
