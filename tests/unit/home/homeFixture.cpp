/*
 * Builds the server answers the home tests script and puts a sign-in in place before each test.
 * The constructor registers the app-wide controller and the home controller, then SetUp() prepares
 * the storage, stores the token and shortens the transfer timeout. loadBusiness() queues the
 * start-up answers, runs that loading and clears the server's record, so a test calls it before it
 * counts dashboard requests.
 */
#include "homeFixture.h"

#include "unit/frame/fakeConnectivityMonitor.h"

#include <QByteArray>
#include <filesystem>
#include <fstream>

namespace {
// Three parts joined by dots, as in a JSON Web Token: header and payload are JSON in URL-safe
// Base64 without padding, the last part is fixed text and not computed from them.
std::string tokenFor(const std::string &staffId)
{
    const auto part = [](const ordered_json &json) {
        return QByteArray::fromStdString(json.dump())
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    return (part({{"alg", "HS256"}}) + '.' + part({{"_id", staffId}, {"newDbName", "shop1"}}) +
            ".c2ln")
        .toStdString();
}

ordered_json emptyList()
{
    return {
        {"data", {{"docs", ordered_json::array()}, {"hasNextPage", false}, {"nextPage", nullptr}}}};
}
} // namespace

const std::string HomeTest::token = tokenFor("65e6f0a1b2c3d4e5f6a7b907");

ordered_json catalogueAnswer()
{
    return {{"data", ordered_json::array(
                         {emptyList(), emptyList(), emptyList(), emptyList(), emptyList()})}};
}

ordered_json graphOf(const std::vector<Point> &points)
{
    ordered_json graph = ordered_json::array();
    for (const Point &point : points)
        graph.push_back({{"date", point.date}, {"count", point.count}});
    return graph;
}

ordered_json weekGraph(const std::vector<int> &counts)
{
    std::vector<Point> points;
    // One day for each count, from the 4th on: {5, 1} gives 2024-03-04 with 5 and 2024-03-05 with
    // 1. Up to 28 counts stay within March; none gives an empty graph.
    for (std::size_t i = 0; i < counts.size(); ++i) {
        char date[40];
        std::snprintf(date, sizeof date, "2024-03-%02dT00:00:00.000Z", int(4 + i));
        points.push_back({date, counts[i]});
    }
    return graphOf(points);
}

ordered_json figuresAnswer(ordered_json allPayments, ordered_json allPatients,
                           ordered_json allWaiting, ordered_json visitGraph)
{
    return {{"message", "Dashboard Data"},
            {"data",
             {{"allPatients", std::move(allPatients)},
              {"allPayments", std::move(allPayments)},
              {"allWaiting", std::move(allWaiting)},
              {"visitGraph", std::move(visitGraph)}}}};
}

HomeTest::HomeTest()
{
    global = new GlobalController(std::make_unique<FakeConnectivityMonitor>());
    registry.put(global);
    registry.lazyPut<HomePageController>();
}

void HomeTest::SetUp()
{
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    setMyStorage(QStringLiteral("token"), QString::fromStdString(token));
    // Shorter than the 3000 ms the tests wait for, so a request that hangs fails while a test
    // still waits. The setting is static and outlasts the test, so TearDown() sets 60 s.
    BasicApiProvider::setTransferTimeout(2000ms);
}

void HomeTest::TearDown()
{
    BasicApiProvider::setTransferTimeout(60s);
}

void HomeTest::loadBusiness(int smsLimit)
{
    ordered_json business = recordFixture("businessInfo");
    business["smsLimit"] = smsLimit;
    server.answer("common/getSoftwareVersion",
                  ScriptedAnswer::fromJson(
                      {{"data", {{"softVersion", KOVANTA_APP_VERSION}, {"forceUpdate", false}}}}));
    // Staff and business share one path, so these one-time answers must be queued in the order the
    // loading asks for them.
    server.answerOnce("common/getOne",
                      ScriptedAnswer::fromJson({{"data", recordFixture("singleStaffInfo")}}));
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", business}}));
    server.answer("common/getMultipleAll", ScriptedAnswer::fromJson(catalogueAnswer()));
    ASSERT_TRUE(waitForTask(global->fetchInitData()));
    ASSERT_TRUE(global->currentBusiness());
    ASSERT_FALSE(global->recordsLoading());
    server.clearRequests();
}

HomePageController *HomeTest::homeController()
{
    return registry.find<HomePageController>(&page);
}

std::vector<std::string> HomeTest::cardTexts(const HomePageController &home) const
{
    std::vector<std::string> texts;
    for (const AnalyticInfo &card : home.cards()->cards())
        texts.push_back((card.title + QStringLiteral(": ") + card.value).toStdString());
    return texts;
}

std::vector<std::string> HomeTest::bannerLines() const
{
    return banners.lines();
}
