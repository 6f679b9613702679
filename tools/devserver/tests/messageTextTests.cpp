// Every refusal reads whole where the app shows it: the app shows the text between an error
// message's first and second ": " (the whole message when it holds none).
#include "commandBodies.h"
#include "core/apiError.h"
#include "testShop.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

// The UTF-8 bytes of U+00A0. A refusal text that itself holds ": " would be cut short by the app,
// so messages carry this character in place of the plain space there. The tests cut a message the
// way the app does, check that nothing is lost, and then turn these characters back into spaces to
// compare with the intended wording.
const std::string noBreakSpace = "\xC2\xA0";

// Repeats the app's cutting. For "ValidationError: SKU AB: 12" the separators are at 15 and 23, so
// six characters from 17 are returned and the user would see just "SKU AB".
std::string shownText(const std::string &message)
{
    const auto first = message.find(": ");
    if (first == std::string::npos)
        return message;
    // The search starts behind the first separator, so that it is not found again. Without a
    // second one the rest of the message is taken.
    const auto second = message.find(": ", first + 2);
    return message.substr(first + 2,
                          second == std::string::npos ? std::string::npos : second - first - 2);
}

// The text as written, with the no-break spaces that keep it whole read as spaces.
std::string asRead(std::string text)
{
    // Each replacement turns two bytes into one space, so the text shrinks and the loop ends when
    // none is left.
    for (auto at = text.find(noBreakSpace); at != std::string::npos; at = text.find(noBreakSpace))
        text.replace(at, noBreakSpace.size(), " ");
    return text;
}

} // namespace

TEST(MessageText, AnyRefusalTextReadsWhole)
{
    // The texts cover no separator, one in the middle, several, one at the very end and a text
    // that is nothing else. "x:y" has a colon without a space, which does not cut the message.
    for (const std::string text : {"Invalid Number", "SKU AB: 12 Already Exists", "a: b: c", ": ",
                                   "x:y", "ends: ", "::  :"}) {
        const ApiError error(400, "ValidationError", text);
        const std::string message = error.what();
        // The separator after the error's name has to stay a plain one, since the app finds the
        // start of the text by it.
        ASSERT_TRUE(message.starts_with("ValidationError: ")) << message;
        // Equality with all that follows the prefix means no second separator is left in the
        // message.
        EXPECT_EQ(shownText(message), message.substr(std::string("ValidationError: ").size()))
            << text;
        // Being whole is not enough: apart from the kind of space, the wording must be unchanged.
        EXPECT_EQ(asRead(shownText(message)), text);
    }
}

namespace {

// One request that is refused with a text quoting names or keys from the request or the store.
struct QuotingCase
{
    const char *name;
    const char *command;
    Json body;
    const char *shown; // as read, no-break spaces as spaces
};

struct QuotingRefusals : ::testing::Test, ::testing::WithParamInterface<QuotingCase>
{
    TestShop shop;
    std::string token = shop.signInDemo();
};

} // namespace

TEST_P(QuotingRefusals, ReadWhole)
{
    Json body = GetParam().body;
    // brandNamed is a marker for this test and is never sent as a command's body. The brand's id
    // is known only once it is made, so the real request has to be built here.
    if (body.contains("brandNamed")) {
        // A model of a new brand of that name, so that the brand is in use.
        const auto brand =
            shop.post("common/insertOne",
                      {{"useModel", "SingleValue"},
                       {"useData", {{"valueType", "brand"}, {"valueName", body["brandNamed"]}}}},
                      token);
        ASSERT_EQ(brand.status, 200) << brand.body.dump();
        ASSERT_EQ(shop.post("common/insertOne",
                            {{"useModel", "ProductModel"},
                             {"useData",
                              {{"productType", seeded::phoneType},
                               {"brand", brand.body["data"]["_id"]},
                               {"modelName", "Any"}}}},
                            token)
                      .status,
                  200);
        // Now the marker gives way to the request under test: deleting the brand, which is refused
        // because the model made above still uses it.
        body = {{"useModel", "SingleValue"},
                {"useUpdateWhere", brand.body["data"]["_id"]},
                {"useData", {{"status", 0}}},
                {"isDelete", true}};
    }
    const auto answer = std::string(GetParam().command) == "common/updateOne"
                            ? shop.put(GetParam().command, body, token)
                            : shop.post(GetParam().command, body, token);
    // The cases need not share one status; any refusal will do, as the wording is what counts.
    ASSERT_GE(answer.status, 400) << answer.body.dump();
    const std::string message = answer.body["message"];
    // The text runs from the first separator to the end, so this fails if a quoted name brings in
    // a second plain one.
    EXPECT_EQ(shownText(message), message.substr(message.find(": ") + 2));
    EXPECT_EQ(asRead(shownText(message)), GetParam().shown);
}

// Four of the rows bring a ": " of their own. In SkuWithSeparator the same SKU stands twice in one
// cart, and "AB: 12: 3" holds two separators; left plain, the user would read "SKU AB". FilterKey
// has one in the request too, but its refusal does not quote the key. The brand in EntryName is
// used by the single model the test makes, hence "1 Model".
INSTANTIATE_TEST_SUITE_P(
    Messages, QuotingRefusals,
    ::testing::Values(
        QuotingCase{"LiveSku", "custom/savePurchase",
                    purchaseBody({"NB2SN00990"}, "Vendor", "9812345678"),
                    "SKU NB2SN00990 Already Exists"},
        QuotingCase{
            "SkuWithSeparator",
            "custom/saveTempPurchase",
            {{"finalCart", {purchaseLine("AB: 12: 3", "Temp"), purchaseLine("AB: 12: 3", "Temp")}}},
            "SKU AB: 12: 3 Already Exists"},
        QuotingCase{
            "FilterOperator",
            "common/getAll",
            {{"useModel", "SingleValue"}, {"useWhere", {{"valueName", {{"$near: me", 1}}}}}},
            "Unknown Operator $near: me"},
        QuotingCase{"FilterKey",
                    "common/getAll",
                    {{"useModel", "SingleValue"}, {"useSort", {{"valueName: x", "up"}}}},
                    "Invalid useSort"},
        QuotingCase{"EntryName",
                    "common/updateOne",
                    {{"brandNamed", "Zen: X"}},
                    "Cannot Delete Zen: X, Still Used by 1 Model"},
        QuotingCase{"MemberContact", "custom/saveNewMember",
                    with(newMemberBody("9847012345"), {"memberType"}, "Customer"),
                    "A Customer With This Contact Already Exists"}),
    [](const auto &info) { return std::string(info.param.name); });
