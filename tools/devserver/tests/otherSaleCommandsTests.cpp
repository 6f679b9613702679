// "custom/saveOtherSale" on the demo shop: the stored bill, its customer, the list and the
// search through its lines, and its PDF.

#include "commandBodies.h"
#include "testShop.h"

#include <gtest/gtest.h>

#include <string>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

// Gives each test a freshly seeded shop with a signed-in user, a bill to send and a way to list
// what was stored. Tests save through the command and then read back through the app's list query,
// so they check the stored record and not just the answer.
struct SaveOtherSale : ::testing::Test
{
    TestShop shop;
    std::string token = shop.signInDemo();

    // A bill as the app sends it: two lines, a fractional sub-total, a negative round-off.
    static Json body(const std::string &contact = "9000012345")
    {
        Json bill = otherSaleBody(contact);
        // Fixes the dates to one day, so the tests do not depend on the dates the shared body
        // carries; the range query in the first test looks for exactly this day.
        for (const char *date : {"transDate", "barterDate", "holdDate"})
            bill[date] = "2026-12-15";
        return bill;
    }
    // Sorted by bill date, earliest first, so a bill of the latest day stands at the end. The
    // token is the fixture's, and linked records come back whole.
    Json all(const Json &where)
    {
        return shop
            .post("common/getAll",
                  {{"useModel", "OtherSale"}, {"useWhere", where}, {"useSort", "invDate"}}, token)
            .body["data"]["docs"];
    }
};

// Sends a bill for a contact without a member and checks the record field by field, including
// number types and key order, since a reader of the list may depend on both.
TEST_F(SaveOtherSale, StoresTheBillAsSentForANewCustomer)
{
    const auto answer = shop.post("custom/saveOtherSale", body(), token);
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(answer.body["message"], "Other Sale Info Saved Successfully");
    // The answer holds nothing but the new id, which is why the bill itself is read from the list.
    ASSERT_EQ(answer.body["data"].size(), 1u);
    const Json id = answer.body["data"]["_id"];

    // Both bounds name the same day and both include it, so a bill stored as
    // 2026-12-15T00:00:00.000Z must match each of them.
    const Json listed = all({{"$and",
                              {{{"invDate", {{"$gte", "2026-12-15"}}}},
                               {{"invDate", {{"$lte", "2026-12-15"}}}},
                               {{"status", 1}}}}});
    ASSERT_EQ(listed.size(), 3u) << "the two seeded bills of today and the new one";
    // Relies on the new bill being listed after the seeded ones of the same date, so the sort may
    // not reorder bills that share a day.
    const Json bill = listed.back();
    EXPECT_EQ(bill["_id"], id);
    EXPECT_EQ(bill["invNumberDisplay"], "KDM-O9");
    // The amounts fit together as 1680.4 - 0.4 = 1680.0. The dumps keep the types apart: the net
    // amount has to stay a floating-point number with its ".0", the quantity an integer, and the
    // round-off a text.
    EXPECT_EQ(bill["finalSubTotal"].dump(), "1680.4");
    EXPECT_EQ(bill["finalNetAmount"].dump(), "1680.0");
    EXPECT_EQ(bill["finalRoundOff"], "-0.4");
    EXPECT_EQ(bill["finalQty"].dump(), "2");
    EXPECT_EQ(bill["financeCompany"], nullptr);
    EXPECT_EQ(bill["invDate"], "2026-12-15T00:00:00.000Z");
    // Compares a complete line as text, so a reordered key or a discount written as 0 instead of
    // 0.0 fails. The price is 424.07 + 76.33 = 500.4.
    EXPECT_EQ(bill["stock"][1].dump(),
              R"({"otherProduct":"Charger","otherDescription":"Fast 25W","otherHsnCode":"8504",)"
              R"("otherSku":"CHG-9002","gstPercent":18,"saleBasicPrice":424.07,)"
              R"("saleGstAmount":76.33,"saleDiscount":0.0,"sellingPrice":500.4,)"
              R"("currentStatus":"soldOut"})");
    // The list puts the member's record in place of its id; this one was made from the contact and
    // name on the bill.
    EXPECT_EQ(bill["memberId"]["memberName"], "Asha Nair");
    EXPECT_EQ(bill["memberId"]["memberType"], "Customer");
    // Joins the keys in stored order, each followed by a space, so an added, lost or moved field
    // changes the text. The unset financeCompany comes at the very end, after the time stamps.
    std::string keys;
    for (const auto &[key, value] : bill.items())
        keys += key + " ";
    EXPECT_EQ(keys, "_id memberId finalQty finalBasicPrice finalGstAmount finalSubTotal "
                    "finalNetAmount finalRoundOff invDate invNumberDisplay invDiscount gstType "
                    "stock isGstBilling status createdAt updatedAt financeCompany ");
}

TEST_F(SaveOtherSale, AKnownCustomerAndAFinanceCompanyAnswerWhole)
{
    // This contact belongs to a seeded member, so the bill must be linked to that member's id.
    Json sent = body("9847012345");
    // Sent as an id and listed as a record: the check on valueName below fails if the link is left
    // unresolved.
    sent["financeCompany"] = "6ad6064000000000a11ce00f";
    const auto answer = shop.post("custom/saveOtherSale", sent, token);
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    const Json bill = all({{"_id", answer.body["data"]["_id"]}}).front();
    EXPECT_EQ(bill["memberId"]["_id"], "6aec53a000000000a11ce022");
    EXPECT_EQ(bill["memberId"]["memberName"], "Meera Nair");
    EXPECT_EQ(bill["financeCompany"]["valueName"], "Easy EMI Finance");
    const Json members =
        shop.post("common/getAll",
                  {{"useModel", "MemberInfo"}, {"useWhere", {{"memberContact", "9847012345"}}}},
                  token)
            .body["data"]["docs"];
    EXPECT_EQ(members.size(), 1u) << "no second member of that contact";
}

// Removes one required part at a time and expects the message to name it, then confirms that none
// of the attempts stored a bill.
TEST_F(SaveOtherSale, RefusesBodiesWithoutTheirParts)
{
    // Each call starts from a new body, so a case lacks its own key and nothing else.
    const auto without = [this](const char *key) {
        Json sent = body();
        sent.erase(key);
        return sent;
    };
    // An empty list of lines must be refused like a missing one, with the same message.
    Json noLines = body();
    noLines["stock"] = Json::array();
    Json badLine = body();
    // The missing field lies inside a line, so the check has to go through the lines and not stop
    // at the bill's own fields.
    badLine["stock"][0].erase("sellingPrice");
    const struct
    {
        const char *name;
        Json body;
        const char *message;
    } cases[] = {
        {"no lines", noLines, "ValidationError: stock is Required"},
        {"no stock", without("stock"), "ValidationError: stock is Required"},
        {"a line without its price", badLine, "ValidationError: sellingPrice is Required"},
        {"no invoice number", without("invNumberDisplay"),
         "ValidationError: invNumberDisplay is Required"},
        {"no contact", without("memberContact"), "ValidationError: memberContact is Required"},
        {"no net amount", without("finalNetAmount"), "ValidationError: finalNetAmount is Required"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = shop.post("custom/saveOtherSale", c.body, token);
        EXPECT_EQ(answer.status, 400);
        EXPECT_EQ(answer.body["message"], c.message);
    }
    // Counted once after the loop, which covers the six refusals together.
    EXPECT_EQ(all({{"status", 1}}).size(), 4u) << "only the seeded bills";
    // The body is valid here, so the missing sign-in is the sole reason for the refusal.
    EXPECT_EQ(shop.post("custom/saveOtherSale", body(), "").status, 401);
}

// The search of the app: a regular expression on a line's SKU matches a bill when any of its
// lines matches.
TEST_F(SaveOtherSale, ASkuOfAnyLineFindsTheBill)
{
    ASSERT_EQ(shop.post("custom/saveOtherSale", body(), token).status, 200);
    // Sends the app's search: the text may match any of four fields, and the bill must also have
    // status 1. The paths starting with "stock." reach into a list of lines.
    const auto found = [this](const char *text) {
        const Json condition = {{"$regex", text}, {"$options", "i"}};
        const Json where = {{"$and",
                             {{{"$or",
                                {{{"stock.otherProduct", condition}},
                                 {{"stock.otherDescription", condition}},
                                 {{"stock.otherSku", condition}},
                                 {{"invNumberDisplay", condition}}}}},
                              {{"status", 1}}}}};
        // Each number is followed by a space, so the expected text also fixes how many bills were
        // found: a second match would make it longer, and no match leaves it empty.
        std::string numbers;
        for (const Json &bill : all(where))
            numbers += bill["invNumberDisplay"].get<std::string>() + " ";
        return numbers;
    };
    // The SKU is on the second line and stored in capitals, so this needs both the walk through
    // the lines and the "i" option.
    EXPECT_EQ(found("chg-9002"), "KDM-O9 ");
    EXPECT_EQ(found("CHG-700"), "KDM-O4 ") << "a seeded bill's first line";
    EXPECT_EQ(found("sgd-7002"), "KDM-O4 ") << "a seeded bill's second line";
    EXPECT_EQ(found("nothing-like-it"), "");
}

TEST_F(SaveOtherSale, ThePdfShowsTheStoredBill)
{
    const auto saved = shop.post("custom/saveOtherSale", body(), token);
    ASSERT_EQ(saved.status, 200);
    // Sends just the id and the type, so the text in the PDF has to come from the stored bill.
    const auto answer = shop.post(
        "share/getPdf", {{"selectedId", saved.body["data"]["_id"]}, {"selectedType", "other_sale"}},
        token);
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    // The PDF arrives as a JSON list of byte values. Turning each number back into a char rebuilds
    // the file, zero bytes included, because std::string keeps its own length.
    std::string pdf;
    for (const Json &byte : answer.body["data"]["pdfServerBuffer"]["data"])
        pdf.push_back(static_cast<char>(byte.get<int>()));
    // Searches the raw bytes, which works as long as the text is written into the PDF uncompressed
    // and each phrase in one piece. The amounts keep the form of the stored numbers, 500.4 and
    // 1680.0.
    for (const char *shown : {"Other Sale Invoice", "Invoice: KDM-O9", "Customer: Asha Nair",
                              "Charger | Fast 25W | CHG-9002 | 500.4", "Net Amount: 1680.0"})
        EXPECT_NE(pdf.find(shown), std::string::npos) << shown;
}

} // namespace
