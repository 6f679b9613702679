// The member register's command and the ledger and document models: what the demo server
// stores from the forms' values, and the seeded member data.

#include "testShop.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

// Fixture for the member commands: a test gets its own shop, signs in as the demo user, sends
// bodies shaped like the forms' values and checks the answers, often reading the records back
// through listOf. The token must stay declared after the shop, because members are initialised in
// declaration order and signing in needs the shop to exist.
struct MemberShop : ::testing::Test
{
    TestShop shop;
    std::string token = shop.signInDemo();

    // Queries one model through common/getAll with the signed-in token and hands back the list
    // under data.docs. The status is checked with EXPECT, so a refused query is reported with its
    // body.
    Json listOf(const std::string &model, const Json &where)
    {
        const auto answer =
            shop.post("common/getAll", {{"useModel", model}, {"useWhere", where}}, token);
        EXPECT_EQ(answer.status, 200) << answer.body.dump();
        return answer.body["data"]["docs"];
    }
};

TEST_F(MemberShop, ANewMemberIsStoredWholeWithoutTheFormsOwnKeys)
{
    // Of these ten keys, three belong to the form alone and must be dropped: skipMiddleWare,
    // memberCityHelp and memberOccupationHelp. The other seven are stored, so the 23 keys counted
    // below include 16 that the server filled in.
    const Json body = {{"skipMiddleWare", true},      {"profileImage", ""},
                       {"memberType", "Vendor"},      {"memberContact", "9000000001"},
                       {"memberName", "New Traders"}, {"memberCityHelp", "Kochi"},
                       {"memberDob", "1990-01-01"},   {"memberOccupationHelp", ""},
                       {"isNotInterested", false},    {"memberCity", "Kochi"}};
    const auto saved = shop.post("custom/saveNewMember", body, token);
    // A refusal would carry no member to look at, so the test stops here instead of reading data.
    ASSERT_EQ(saved.status, 200) << saved.body.dump();
    EXPECT_EQ(saved.body["message"], "Vendor Info Saved Successfully");
    const Json member = saved.body["data"];
    for (const char *key : {"skipMiddleWare", "memberCityHelp", "memberOccupationHelp"})
        EXPECT_FALSE(member.contains(key)) << key;
    // Status, password and GST number were not sent, so these values are the server's own
    // defaults. The date of birth was sent as a bare day and comes back as midnight UTC of that
    // day.
    EXPECT_EQ(member["status"], 1);
    EXPECT_EQ(member["memberPassword"], "");
    EXPECT_EQ(member["memberDob"], "1990-01-01T00:00:00.000Z");
    EXPECT_EQ(member["memberGst"], "");
    EXPECT_TRUE(member["memberAnniversary"].is_string());
    EXPECT_EQ(member.size(), 23u) << member.dump(); // every key of the member reader

    // Exactly one match shows that the answered member really is in the store and that the command
    // did not insert it twice.
    const Json vendors = listOf("MemberInfo", {{"memberName", "New Traders"}});
    ASSERT_EQ(vendors.size(), 1u);

    // An edit from the form carries the look-up keys too: they are not kept.
    const auto edited =
        shop.put("common/updateOne",
                 {{"useModel", "MemberInfo"},
                  {"useUpdateWhere", member["_id"]},
                  {"useMessage", "Info"},
                  {"useData", {{"memberCityHelp", "Pune"}, {"memberCity", "Pune"}}}},
                 token);
    // The edit goes through common/updateOne rather than the register's command, so the dropping
    // of form keys has to hold on the generic path as well. The city sent beside the dropped key
    // still changes.
    ASSERT_EQ(edited.status, 200) << edited.body.dump();
    EXPECT_FALSE(edited.body["data"].contains("memberCityHelp"));
    EXPECT_EQ(edited.body["data"]["memberCity"], "Pune");
}

TEST_F(MemberShop, ANewMemberNeedsANameAndAKnownType)
{
    // The first body has a known type but no name, the second a name but an unknown type, so each
    // rule is tested alone.
    EXPECT_EQ(shop.post("custom/saveNewMember", {{"memberType", "Customer"}}, token).status, 400);
    EXPECT_EQ(
        shop.post("custom/saveNewMember", {{"memberType", "Friend"}, {"memberName", "A"}}, token)
            .status,
        400);
    // Name and type are both acceptable here, which leaves the absent token as the reason to
    // refuse. The exact status is left open.
    EXPECT_NE(
        shop.post("custom/saveNewMember", {{"memberType", "Customer"}, {"memberName", "A"}}).status,
        200); // the token is required
}

TEST_F(MemberShop, ALedgerEntryFromTheFormIsStoredAsTheReaderReadsIt)
{
    // Any seeded customer will do, but it has to be a real one: an entry whose memberId names no
    // live member is refused.
    const Json member = listOf("MemberInfo", {{"memberType", "Customer"}})[0];
    const auto insert = [&](const Json &data) {
        return shop.post(
            "common/insertOne",
            {{"useModel", "MemberTransaction"}, {"useMessage", "Ledger Entry"}, {"useData", data}},
            token);
    };
    // The form sends its values as text, including the amount, and leaves the picture and
    // description blank.
    const auto credit = insert({{"profileImage", ""},
                                {"memberId", member["_id"]},
                                {"transType", "Credit"},
                                {"transSource", "Payment"},
                                {"transDate", "2026-12-15"},
                                {"transAmount", "2500"},
                                {"transPaymentMethod", "6ad73ba000000000a11ce011"},
                                {"transDescription", ""}});
    ASSERT_EQ(credit.status, 200) << credit.body.dump();
    const Json stored = credit.body["data"];
    EXPECT_EQ(stored["transAmount"], 2500.0);
    // Json compares 2500 and 2500.0 as equal, so the line above would also pass for a whole
    // number. This check pins the stored kind to a real number.
    EXPECT_TRUE(stored["transAmount"].is_number_float());
    EXPECT_EQ(stored["transDate"], "2026-12-15T00:00:00.000Z");
    // The method was sent as an id and is answered as the whole record, so its name can be read
    // directly.
    EXPECT_EQ(stored["transPaymentMethod"]["methodName"], "Card");
    // The entry type was not sent; the server marks an entry inserted this way as manual.
    EXPECT_EQ(stored["entryType"], "Manual Entry");

    // A blank payment method means none and is stored as null, not as empty text. The picture is
    // left out altogether here and is filled in as empty text.
    const auto debit = insert({{"memberId", member["_id"]},
                               {"transType", "Debit"},
                               {"transSource", "Payment"},
                               {"transDate", "2026-12-15"},
                               {"transAmount", "100.5"},
                               {"transPaymentMethod", ""}});
    ASSERT_EQ(debit.status, 200) << debit.body.dump();
    EXPECT_TRUE(debit.body["data"]["transPaymentMethod"].is_null());
    EXPECT_EQ(debit.body["data"]["profileImage"], "");

    // Some number parsers accept "nan" as a value; as an amount it must be refused.
    EXPECT_EQ(insert({{"memberId", member["_id"]}, {"transAmount", "nan"}}).status, 400);
}

TEST_F(MemberShop, SeededCustomersHaveLedgersAndADocumentWithItsPicture)
{
    for (const Json &member : listOf("MemberInfo", {{"status", 1}})) {
        EXPECT_EQ(member["memberBloodGp"], "NOT KNOWN");
        EXPECT_EQ(member["memberMarital"], "NOT KNOWN");
        // The ledger checks below are for customers; members of other types are checked for the
        // two fields above and then skipped.
        if (member["memberType"] != "Customer")
            continue;
        const Json entries = listOf("MemberTransaction", {{"memberId", member["_id"]}});
        bool credit = false;
        bool debit = false;
        bool sale = false;
        for (const Json &entry : entries) {
            // The flags gather over all of the member's entries, so order does not matter and one
            // entry may set two of them. A credit counts only when its payment method came back as
            // a record.
            credit |= entry["transType"] == "Credit" && entry["transPaymentMethod"].is_object();
            debit |= entry["transType"] == "Debit";
            sale |= entry["transSource"] == "sale";
        }
        EXPECT_TRUE(credit && debit && sale) << member["memberName"];
    }
    const Json documents = listOf("MemberMedia", {{"status", 1}});
    ASSERT_FALSE(documents.empty());
    // The document's profileImage is the file name under which the picture is looked up among the
    // shop's documents. A seeded name without a matching file would leave the optional empty.
    const auto picture = shop.backend.media("kovantaDemo", "documents",
                                            documents[0]["profileImage"].get<std::string>());
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->contentType, "image/jpeg");
}

} // namespace
