// Ledger entries and documents belong to a live member: one for no member, or for a member
// that is not there, would stand in nobody's account.
#include "commandBodies.h"
#include "refusedWrites.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;
namespace s = kovanta::devserver::testing::seeded;

namespace {

// An id that belongs to no member, used to tell the two refusals apart. A blank or absent memberId
// is answered as required, while one that is given but leads to no live member is an invalid
// reference. The tests send both sorts through inserts and updates, with documents and payments
// tried for a blank member, and then show that the same bodies pass with a real member.
const char *const unknownMember = "6aec53a000000000a11cefff";

// The ledger page's save as the app sends it: the tab's last query and the form's values.
Json ledgerWrite(const Json &memberId, const std::string &command, const std::string &id = "")
{
    // These values are acceptable in themselves, so in the refused rows the member is what is
    // wrong.
    Json data = {{"profileImage", ""},       {"transType", "Credit"},
                 {"transSource", "Payment"}, {"transDate", "2026-12-15"},
                 {"transAmount", "100"},     {"transPaymentMethod", s::card},
                 {"transDescription", ""}};
    // A null member leaves the key out of the form's values, whereas empty text is sent as it is.
    // Both must end in the same refusal.
    if (!memberId.is_null())
        data["memberId"] = memberId;
    Json body = {{"useModel", "MemberTransaction"},
                 {"useMessage", "Ledger Entry"},
                 {"useWhere", {{"$and", {{{"memberId", memberId}}, {{"status", 1}}}}}},
                 {"useLimit", 25},
                 {"usePage", 1},
                 {"useData", data}};
    // The id matters for an update only, where it picks the entry to change; for an insert it is
    // ignored.
    if (command == "common/updateOne")
        body["useUpdateWhere"] = id;
    return body;
}

// A document for the member, with the memberId put in as given, so blank text reaches the server
// as blank text.
Json documentWrite(const Json &memberId)
{
    return {{"useModel", "MemberMedia"},
            {"useMessage", "Member Document"},
            {"useData",
             {{"profileImage", "scan.jpg"},
              {"memberId", memberId},
              {"mediaDate", "2026-12-15"},
              {"remarks", "ID"}}}};
}

struct MemberEntries : ::testing::Test
{
    TestShop shop;
    std::string token = shop.signInDemo();

    // Returns the id of the first live entry listed for the member, which the update rows then try
    // to move elsewhere. The member must have at least one entry.
    std::string firstEntryOf(const std::string &member)
    {
        const auto answer =
            shop.post("common/getAll",
                      {{"useModel", "MemberTransaction"},
                       {"useWhere", {{"$and", {{{"memberId", member}}, {{"status", 1}}}}}}},
                      token);
        return answer.body["data"]["docs"][0]["_id"].get<std::string>();
    }
    // A customer made and deleted again.
    std::string deletedMember()
    {
        // Deleting is an update that sets status to 0 with isDelete, so the id returned here once
        // named a live member. That differs from unknownMember, which never did.
        const auto made = shop.post("custom/saveNewMember", newMemberBody("9000066666"), token);
        const std::string id = made.body["data"]["_id"];
        const auto gone = shop.put("common/updateOne",
                                   {{"useModel", "MemberInfo"},
                                    {"useUpdateWhere", id},
                                    {"useData", {{"status", 0}}},
                                    {"isDelete", true}},
                                   token);
        // If the deletion failed, the row for a deleted member would be tried with a live one and
        // mislead.
        EXPECT_EQ(gone.status, 200) << gone.body.dump();
        return id;
    }
};

} // namespace

TEST_F(MemberEntries, AnEntryWithoutALiveMemberIsRefusedOnEveryPathThatWritesOne)
{
    // The entry and the deleted member are prepared before the table, since its rows need their
    // ids.
    const std::string entry = firstEntryOf(s::meera);
    const std::string gone = deletedMember();
    const std::string required = "ValidationError: memberId is Required";
    const std::string unknown = "ValidationError: Invalid Reference memberId";
    // A row holds a label, the command, the body, the expected status and the expected message.
    // The number 12 is a given value that names no member, so it counts as an unknown reference
    // and not as a missing one. In the last row the first payment entry is good and the second has
    // a blank member: one bad entry is enough to refuse the whole payment.
    expectRefused(
        shop, token,
        {
            {"ledger page of no member", "common/insertOne", ledgerWrite("", "common/insertOne"),
             400, required},
            {"no memberId at all", "common/insertOne", ledgerWrite(nullptr, "common/insertOne"),
             400, required},
            {"unknown member", "common/insertOne", ledgerWrite(unknownMember, "common/insertOne"),
             400, unknown},
            {"deleted member", "common/insertOne", ledgerWrite(gone, "common/insertOne"), 400,
             unknown},
            {"member id no text", "common/insertOne", ledgerWrite(12, "common/insertOne"), 400,
             unknown},
            {"entry moved to no member", "common/updateOne",
             ledgerWrite("", "common/updateOne", entry), 400, required},
            {"entry moved to an unknown member", "common/updateOne",
             ledgerWrite(unknownMember, "common/updateOne", entry), 400, unknown},
            {"document of no member", "common/insertOne", documentWrite(""), 400, required},
            {"payment entry of no member", "custom/savePayment",
             paymentBody(
                 Json::array({paymentEntry(500.0), with(paymentEntry(500.0), {"memberId"}, "")})),
             400, required},
        });
}

TEST_F(MemberEntries, TheMembersOwnEntriesAreStoredAndListed)
{
    // The counterpart of the refusals: the same body with a live member is stored, which shows
    // that nothing else in it was at fault.
    const auto added =
        shop.post("common/insertOne", ledgerWrite(s::meera, "common/insertOne"), token);
    ASSERT_EQ(added.status, 200) << added.body.dump();
    EXPECT_EQ(added.body["data"]["memberId"], s::meera);
    const std::string entry = added.body["data"]["_id"];
    // An edit that leaves the member out keeps the stored one.
    Json edit = ledgerWrite(s::meera, "common/updateOne", entry);
    // The key is erased from the form's values alone. On an update an absent memberId means
    // unchanged, while a blank one would be refused as required.
    edit["useData"].erase("memberId");
    // The new amount gives the update something to change besides the missing key.
    edit["useData"]["transAmount"] = "150";
    const auto edited = shop.put("common/updateOne", edit, token);
    ASSERT_EQ(edited.status, 200) << edited.body.dump();
    EXPECT_EQ(edited.body["data"]["memberId"], s::meera);
    EXPECT_EQ(shop.post("common/insertOne", documentWrite(s::meera), token).status, 200);
    // One entry of 500 with its member in place, the same kind of entry that the refused payment
    // repeated with a blank member.
    const auto paid =
        shop.post("custom/savePayment", paymentBody(Json::array({paymentEntry(500.0)})), token);
    EXPECT_EQ(paid.status, 200) << paid.body.dump();
}
