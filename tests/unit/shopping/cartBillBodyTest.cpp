/*
 * Pins the JSON body that cartBillBody builds from a CartBillParts. saleParts() supplies one
 * filled set of parts; the first test compares the whole dumped text, so key order counts as much
 * as content, and the second alters a few parts before looking up single keys. The blank rule,
 * isBlankJson, is then tested on its own.
 */
#include "app/lockedFiles/stockLines/cartBillBody.h"

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

CartBillParts saleParts()
{
    CartBillParts parts;
    parts.lines = Json::array({{{"productId", "u1"}, {"sellingPrice", 1180.0}}});
    parts.fixed = {{"finalQty", 1}, {"finalNetAmount", 1180.0}, {"gstType", "SGST"}};
    // Two kinds of blank meet here: memberEmail holds the word "null" and memberGst is empty, and
    // both are named below for dropping. memberContactHelp and memberAddress are empty but not
    // named, so they must survive.
    parts.formValues = {{"invDate", "2024-03-05"},   {"financeCompany", ""},
                        {"isGstBilling", false},     {"memberContactHelp", ""},
                        {"memberNameHelp", "Asha"},  {"memberEmail", "null"},
                        {"memberGst", ""},           {"memberAddress", ""},
                        {"memberCityHelp", "Kochi"}, {"memberState", "Kerala"}};
    parts.dropWhenBlank = {"memberEmail", "memberGst", "financeCompany"};
    parts.party = {QStringLiteral("9876543210"), QStringLiteral("Asha"), QStringLiteral("Kochi")};
    parts.dateCopies = {"transDate", "barterDate", "holdDate"};
    return parts;
}

// Fixed keys, then the lines, then the form's values in order (only the named blank keys
// dropped: an empty box value and an empty address stay), the typed texts, the date copies.
TEST(CartBillBody, PutsEveryPartInTheServersOrder)
{
    EXPECT_EQ(cartBillBody(saleParts()).dump(),
              R"({"skipMiddleWare":true,"finalCart":[{"productId":"u1","sellingPrice":1180.0}],)"
              R"("finalQty":1,"finalNetAmount":1180.0,"gstType":"SGST",)"
              R"("invDate":"2024-03-05","isGstBilling":false,"memberContactHelp":"",)"
              R"("memberNameHelp":"Asha","memberAddress":"","memberCityHelp":"Kochi",)"
              R"("memberState":"Kerala","memberContact":"9876543210","memberName":"Asha",)"
              R"("memberCity":"Kochi","transDate":"2024-03-05","barterDate":"2024-03-05",)"
              R"("holdDate":"2024-03-05"})");
}

TEST(CartBillBody, KeepsNamedKeysThatAreFilledAndTakesItsLinesKey)
{
    CartBillParts parts = saleParts();
    parts.linesKey = "otherCart";
    // Assigning to an existing key replaces its value. memberGst is left empty, so it is still
    // dropped while the two filled keys stay.
    parts.formValues["memberEmail"] = "asha@example.com";
    parts.formValues["financeCompany"] = "f1";
    parts.dateCopies = {"transDate"};
    const Json body = cartBillBody(parts);
    EXPECT_EQ(body["otherCart"], parts.lines);
    // body is const, and operator[] on a const Json needs the key to exist, so absent keys are
    // tested with contains().
    EXPECT_FALSE(body.contains("finalCart"));
    EXPECT_EQ(body["memberEmail"], "asha@example.com");
    EXPECT_EQ(body["financeCompany"], "f1");
    EXPECT_FALSE(body.contains("memberGst"));
    EXPECT_EQ(body["transDate"], "2024-03-05");
    EXPECT_FALSE(body.contains("holdDate"));
}

// The match is exact: case counts, spaces are not trimmed, and a zero or false is a real value.
TEST(CartBillBody, BlankIsAbsentNullEmptyOrTheWordNull)
{
    EXPECT_TRUE(isBlankJson(Json()));
    EXPECT_TRUE(isBlankJson(Json("")));
    EXPECT_TRUE(isBlankJson(Json("null")));
    EXPECT_FALSE(isBlankJson(Json("Null")));
    EXPECT_FALSE(isBlankJson(Json(" ")));
    EXPECT_FALSE(isBlankJson(Json(0)));
    EXPECT_FALSE(isBlankJson(Json(false)));
}

} // namespace
