// The home page's figures as the demo server answers them: what the app's reader makes of
// them, and how they follow the records and the day.

#include "testShop.h"

#include "app/dataModels/dashboardData.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

struct Figures : ::testing::Test
{
    TestShop shop;
    std::string token = shop.signInDemo();

    Json figures()
    {
        const auto answer = shop.post("custom/dashboardData", Json::object(), token);
        EXPECT_EQ(answer.status, 200);
        return answer.body["data"];
    }

    static std::vector<int> countsOf(const Json &data)
    {
        std::vector<int> counts;
        for (const auto &point : data["visitGraph"])
            counts.push_back(point["count"]);
        return counts;
    }
};

TEST_F(Figures, ReadWithTheHomeReaderAndEndOnToday)
{
    const Json data = figures();
    const auto read = kovanta::records::dashboardDataFromJson(data.dump());
    ASSERT_TRUE(read) << read.error().describe();
    EXPECT_EQ(read->allPatients, 1);
    EXPECT_EQ(read->allPayments, 16498.0); // the two units sold today
    EXPECT_EQ(read->allWaiting, 3);        // the seeded bills not yet paid: two sales and a hold
    // Eight days: the app skips the first and draws the seven up to today.
    ASSERT_EQ(read->visitGraph.size(), 8u);
    EXPECT_EQ(read->visitGraph.front().date.toString(), "2026-12-08");
    EXPECT_EQ(read->visitGraph.back().date.toString(), "2026-12-15");
    // The answer's keys come in the record's order.
    std::vector<std::string> keys;
    for (const auto &[key, value] : data.items())
        keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"allPatients", "allPayments", "allWaiting", "visitGraph"}));
}

TEST_F(Figures, FollowTheDayAndOnlyLiveUnits)
{
    // The next day: nothing sold yet, the week moves on by one.
    *shop.now += std::chrono::hours{13};
    Json data = figures();
    EXPECT_EQ(data["allPayments"].dump(), "0.0"); // still a real number
    EXPECT_EQ(countsOf(data), (std::vector<int>{0, 1, 0, 0, 1, 0, 2, 0}));
    EXPECT_EQ(data["visitGraph"][7]["date"], "2026-12-16T00:00:00.000Z");
    EXPECT_TRUE(kovanta::records::dashboardDataFromJson(data.dump()));

    // A deleted unit no longer counts on its day. No command deletes a sold unit, so the
    // shop is seeded with one.
    ShopSeed seed = demoShopSeed();
    for (Json &unit : seed.collections["PurchaseStock"]) {
        if (unit["_id"] == "6b06d05400000000a11ce020") // sold on 2026-12-15
            unit["status"] = 0;
    }
    TestShop withDeleted(seed);
    *withDeleted.now = *shop.now;
    const auto answer =
        withDeleted.post("custom/dashboardData", Json::object(), withDeleted.signInDemo());
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(countsOf(answer.body["data"]), (std::vector<int>{0, 1, 0, 0, 1, 0, 1, 0}));
}

} // namespace
