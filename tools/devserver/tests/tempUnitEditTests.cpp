// The demo shop's temporary unit corrected and deleted as the purchase page's "Temp Purchase"
// form sends it: "common/updateOne" on "PurchaseStock" with the tab's last list query.
#include "testShop.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

const char *const tempUnit = "6b1d617000000000a11ce01d"; // Orbit X5, Black, in stock
const char *const nova12 = "6adf24a000000000a11ce014";
const char *const oceanBlue = "6ad5ea5c00000000a11ce00a";

// Tab 2's list query as the app sends it.
Json tempListQuery()
{
    return Json::parse(
        R"({"useModel":"PurchaseStock","useSort":null,"useMessage":"Temp Purchase Info",)"
        R"("useWhere":{"$and":[{"purchaseSource":"Temp"},{"status":1}]},"useLimit":1000,)"
        R"("usePage":1})");
}

struct TempUnitEdit : ::testing::Test
{
    TestShop shop;
    std::string token = shop.signInDemo();

    Json listed()
    {
        const auto answer = shop.post("common/getAll", tempListQuery(), token);
        EXPECT_EQ(answer.status, 200) << answer.body.dump();
        return answer.body["data"]["docs"];
    }
};

} // namespace

TEST_F(TempUnitEdit, ModelColourAndSkuAreCorrectedThenTheUnitIsDeleted)
{
    Json units = listed();
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]["_id"], tempUnit);
    EXPECT_EQ(units[0]["sku"], "356938035643804");
    EXPECT_EQ(units[0]["product"]["modelName"], "Orbit X5");

    Json update = tempListQuery();
    update["useData"] = {{"product", nova12}, {"pcolor", oceanBlue}, {"sku", "356938035649999"}};
    update["useUpdateWhere"] = tempUnit;
    const auto saved = shop.put("common/updateOne", update, token);
    ASSERT_EQ(saved.status, 200) << saved.body.dump();
    EXPECT_EQ(saved.body["message"], "Temp Purchase Info Updated Successfully");

    units = listed();
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]["product"]["_id"], nova12);
    EXPECT_EQ(units[0]["product"]["modelName"], "Nova 12");
    EXPECT_EQ(units[0]["pcolor"]["valueName"], "Ocean Blue");
    EXPECT_EQ(units[0]["sku"], "356938035649999");
    EXPECT_EQ(units[0]["currentStatus"], "inStock");

    // A model that does not exist is refused and changes nothing.
    update["useData"]["product"] = "6adf000000000000a11ce999";
    EXPECT_EQ(shop.put("common/updateOne", update, token).status, 400);
    EXPECT_EQ(listed()[0]["product"]["_id"], nova12);

    Json remove = tempListQuery();
    remove["useData"] = {{"status", 0}};
    remove["useUpdateWhere"] = tempUnit;
    remove["skipMiddleWare"] = true;
    remove["isDelete"] = true;
    const auto deleted = shop.put("common/updateOne", remove, token);
    ASSERT_EQ(deleted.status, 200) << deleted.body.dump();
    EXPECT_EQ(deleted.body["message"], "Temp Purchase Info Deleted Successfully");
    EXPECT_TRUE(listed().empty());
}
