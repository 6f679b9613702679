// "custom/getProfitLoss" on the demo shop: the sold units of a period, one brand or all.
#include "testShop.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

// Brand ids from the demo seed, compared with the brand found inside each answered unit.
const char *const nova = "6ad5f83000000000a11ce00c";
const char *const orbit = "6ad5f86c00000000a11ce00d";

// Lives in the unnamed namespace while its test stands outside; that works because both are in the
// same translation unit.
struct ProfitLoss : ::testing::Test
{
    TestShop shop;
    std::string token = shop.signInDemo();

    // The body the app sends for a sale-date range.
    static Json body(const std::string &from, const std::string &to)
    {
        // The date range is an $and nested as the first part of the outer $and, next to the sold
        // and status conditions. useSort is null, so the order expected below has to come from the
        // command.
        return {{"useModel", "PurchaseStock"},
                {"useSort", nullptr},
                {"useMessage", "Sale Info"},
                {"useWhere",
                 {{"$and",
                   {{{"$and", {{{"saleDate", {{"$gte", from}}}}, {{"saleDate", {{"$lte", to}}}}}}},
                    {{"currentStatus", "soldOut"}},
                    {{"status", 1}}}}}}};
    }
    // Despite the name, it returns brand id and sale day joined by a space, such as an id followed
    // by "2026-12-05". The first ten characters of the timestamp are the day.
    std::vector<std::string> skusOf(const ApiResponse &answer)
    {
        std::vector<std::string> skus;
        for (const auto &unit : answer.body["data"]["docs"])
            skus.push_back(unit["product"]["brand"]["_id"].get<std::string>() + " " +
                           unit["saleDate"].get<std::string>().substr(0, 10));
        return skus;
    }
};

} // namespace

TEST_F(ProfitLoss, SoldUnitsOfThePeriodByBrandInSaleDateOrder)
{
    const auto all = shop.post("custom/getProfitLoss", body("2026-12-01", "2026-12-15"), token);
    ASSERT_EQ(all.status, 200) << all.body.dump();
    // All the sold units of the period must arrive in one answer, as the list below is compared in
    // full.
    EXPECT_EQ(all.body["data"]["hasNextPage"], false);
    // The last day is included although the upper bound is a bare day, and two units of the same
    // brand sold on it stay separate rows.
    EXPECT_EQ(skusOf(all), (std::vector<std::string>{std::string(nova) + " 2026-12-05",
                                                     std::string(nova) + " 2026-12-10",
                                                     std::string(orbit) + " 2026-12-13",
                                                     std::string(nova) + " 2026-12-15",
                                                     std::string(nova) + " 2026-12-15"}));
    EXPECT_TRUE(all.body["data"]["docs"][0]["product"].is_object()) << "answered whole";

    Json oneBrand = body("2026-12-01", "2026-12-15");
    // The brand is a member of its own beside useWhere, not part of the filter.
    oneBrand["brandFilter"] = orbit;
    EXPECT_EQ(skusOf(shop.post("custom/getProfitLoss", oneBrand, token)),
              (std::vector<std::string>{std::string(orbit) + " 2026-12-13"}));

    // Moving the start to the 14th drops the three earlier sales, so the lower bound is seen to
    // work as well.
    EXPECT_EQ(skusOf(shop.post("custom/getProfitLoss", body("2026-12-14", "2026-12-15"), token)),
              (std::vector<std::string>{std::string(nova) + " 2026-12-15",
                                        std::string(nova) + " 2026-12-15"}));

    Json badBrand = body("2026-12-01", "2026-12-15");
    // A brand that is not text must be refused, not ignored, which would answer with all brands.
    badBrand["brandFilter"] = 5;
    EXPECT_EQ(shop.post("custom/getProfitLoss", badBrand, token).status, 400);
    // The body is a good one, so the 401 comes from the missing token alone.
    EXPECT_EQ(shop.post("custom/getProfitLoss", body("2026-12-01", "2026-12-15")).status, 401);
}
