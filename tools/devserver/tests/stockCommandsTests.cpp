#include "testShop.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

const char *const nova = "6ad5f83000000000a11ce00c";

struct StockCommands : ::testing::Test
{
    TestShop shop;
    std::string token = shop.signInDemo();

    static Json stockBody(const char *brand, Json extraClauses = Json::array())
    {
        Json clauses = std::move(extraClauses);
        clauses.push_back({{"currentStatus", "inStock"}});
        clauses.push_back({{"status", 1}});
        return Json{{"useModel", "PurchaseStock"},
                    {"useSort", nullptr},
                    {"useMessage", "Stock Info"},
                    {"useWhere", {{"$and", clauses}}},
                    {"useBrandFilter", brand}};
    }
    // "model: sku sku ..." per group, in answer order.
    static std::vector<std::string> outline(const Json &groups)
    {
        std::vector<std::string> lines;
        for (const Json &group : groups) {
            std::string line = group["modelName"].get<std::string>() + ":";
            for (const Json &unit : group["nowStock"])
                line += " " + unit["sku"].get<std::string>() +
                        (unit["isDemo"].get<bool>() ? "[D]" : "");
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(StockCommands, GroupsTheBrandsInStockUnitsByModelInTheReadersLayout)
{
    const auto answer = shop.post("custom/getCurrentStock", stockBody(nova), token);
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    const Json &groups = answer.body["data"];
    ASSERT_TRUE(groups.is_array());
    ASSERT_FALSE(groups.empty());
    // Sold and held units are left out; the demo unit is in its model's group, by date.
    EXPECT_EQ(outline(groups), (std::vector<std::string>{
                                   "Nova 12: 356938035643801 356938035643802 356938035643899[D] "
                                   "356938035643811 356938035643812",
                                   "Nova Buds: NB2SN00981 NB2SN00990"}))
        << groups.dump();
    const Json &group = groups[0];
    std::vector<std::string> keys;
    for (const auto &[key, value] : group.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"productType", "brand", "modelName", "modelNumber",
                                              "minQty", "nowStock"}));
    EXPECT_EQ(group["brand"], "Nova");
    EXPECT_EQ(group["productType"], "Mobile Phone");
    EXPECT_EQ(group["nowStock"][0].dump(),
              R"({"_id":"6af990b000000000a11ce018","pcolorId":"6ad5ea2000000000a11ce009",)"
              R"("pcolor":"Black","sku":"356938035643801","trueValue":14750.0,"isDemo":false,)"
              R"("purchaseDate":"2026-11-15T11:00:00.000Z"})");
}

TEST_F(StockCommands, TheWhereNarrowsTheUnitsAndAnUnknownBrandHasNone)
{
    const auto searched = shop.post(
        "custom/getCurrentStock",
        stockBody(nova, Json::array({{{"sku", {{"$regex", "899"}, {"$options", "i"}}}}})), token);
    ASSERT_EQ(searched.status, 200);
    EXPECT_EQ(outline(searched.body["data"]),
              (std::vector<std::string>{"Nova 12: 356938035643899[D]"}));

    const auto temp =
        shop.post("custom/getCurrentStock",
                  stockBody(nova, Json::array({{{"purchaseSource", "Temp"}}})), token);
    ASSERT_EQ(temp.status, 200);
    EXPECT_EQ(temp.body["data"], Json::array());

    const auto unknown =
        shop.post("custom/getCurrentStock", stockBody("6ad5f83000000000a11cffff"), token);
    ASSERT_EQ(unknown.status, 200);
    EXPECT_EQ(unknown.body["data"], Json::array());
}

TEST_F(StockCommands, RefusesWithoutABrandOrAToken)
{
    Json noBrand = stockBody(nova);
    noBrand.erase("useBrandFilter");
    EXPECT_EQ(shop.post("custom/getCurrentStock", noBrand, token).status, 400);
    EXPECT_EQ(shop.post("custom/getCurrentStock", stockBody(nova)).status, 401);
}

} // namespace
