// The real server client against a loopback server that misbehaves in every way the table
// lists. Each row checks the banners, how many requests the servers received, and that the
// app's state is what it was (the catalogue lists, the token, no sign-out) unless the row
// is a refused sign-in.
#include "rawHttpServer.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/connectivity/connectivityMonitor.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"
#include "support/testServer.h"

#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using nlohmann::ordered_json;

namespace {
const QString goodToken = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJfaWQiOiJzMSJ9.c2ln");
const std::string catalogue = "common/getMultipleAll";
constexpr auto idleLimit = 400ms;
constexpr auto deadline = 1500ms;

class StillConnectivity : public ConnectivityMonitor
{
public:
    bool subscribe() override { return false; }
    void unsubscribe() override {}
    std::optional<ConnectionKind> current() const override { return std::nullopt; }
};

ordered_json stamped(ordered_json doc)
{
    doc["status"] = 1;
    doc["createdAt"] = "2024-01-11T08:15:00.000Z";
    doc["updatedAt"] = "2024-02-21T09:30:45.123Z";
    return doc;
}

ordered_json listAnswer(ordered_json docs)
{
    return {{"data", {{"docs", std::move(docs)}, {"hasNextPage", false}, {"nextPage", nullptr}}}};
}

// The five catalogue lists; paymentMethod is the one record the rows spoil.
ordered_json catalogueAnswer(ordered_json paymentMethod)
{
    const ordered_json type = stamped({{"_id", "pt1"},
                                       {"typeName", "Mobile"},
                                       {"hsn", "8517"},
                                       {"gstPercent", 18},
                                       {"profileImage", ""},
                                       {"useInPreOwned", true}});
    const auto value = [](const char *id, const char *kind, const char *name) {
        return stamped({{"_id", id},
                        {"valueType", kind},
                        {"valueName", name},
                        {"remarks", ""},
                        {"profileImage", ""}});
    };
    return {{"data",
             ordered_json::array({listAnswer({type}), listAnswer({value("c1", "color", "Black")}),
                                  listAnswer({value("b1", "brand", "Orbit")}),
                                  listAnswer({value("f1", "finance", "EasyPay")}),
                                  listAnswer({std::move(paymentMethod)})})}};
}

ordered_json paymentMethod()
{
    return stamped({{"_id", "pay1"}, {"methodName", "UPI"}, {"remarks", "GPay"}});
}

std::string nested(std::size_t depth)
{
    return R"({"data":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// What the scene's servers hold for one row.
struct FaultScene
{
    TestServer &server;
    std::unique_ptr<TestServer> elsewhere;
    std::unique_ptr<RawHttpServer> raw;

    std::size_t requestsReceived() const
    {
        return server.requestCount() + (elsewhere ? elsewhere->requestCount() : 0) +
               (raw ? raw->requestCount() : 0);
    }
};

struct FaultRow
{
    const char *name;
    std::function<void(FaultScene &)> arrange;
    std::vector<std::string> banners;
    std::size_t requests = 1;
    bool signsOut = false;
    // A row that moves tens of megabytes gets more room: on a busy machine the test server
    // may take longer than the usual limit just to copy the answer before sending it.
    std::chrono::milliseconds idle = idleLimit;
    std::chrono::milliseconds total = deadline;
};

ScriptedAnswer scripted(int status, std::string body)
{
    return ScriptedAnswer::json(std::move(body), status);
}

void answerWith(FaultScene &scene, ScriptedAnswer answer)
{
    scene.server.answer(catalogue, std::move(answer));
}

const std::string noAnswer = "error: Server Not Available!";
const std::string unreadable = "error: Could not read the server's answer";
const std::string retry = "retry: Data Loading Error3!";

const FaultRow faultRows[] = {
    {"NoAnswer",
     [](FaultScene &s) { answerWith(s, ScriptedAnswer::json("{}").after(3s)); },
     {noAnswer, retry}},
    // The connection closes after the request went out: Qt must not send it again.
    {"CloseAfterRequest",
     [](FaultScene &s) { answerWith(s, ScriptedAnswer::closeConnection()); },
     {noAnswer, retry}},
    // One byte at a time, each well inside the idle limit: only the deadline ends it.
    {"TricklingAnswer",
     [](FaultScene &s) {
         s.raw = std::make_unique<RawHttpServer>(
             "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 400\r\n\r\n",
             std::string(400, ' '), 100ms);
     },
     {noAnswer, retry}},
    {"ServerErrorWithJson",
     [](FaultScene &s) { answerWith(s, ScriptedAnswer::error(500, "MongoError: pool lost")); },
     {"error: pool lost", retry}},
    {"ServerErrorWithoutJson",
     [](FaultScene &s) {
         answerWith(s, ScriptedAnswer::text(503, "<html>busy</html>", "text/html"));
     },
     {"error: Something went wrong!", retry}},
    // The sign-out is the one change of state; no retry banner on the signed-out pages.
    {"InvalidToken",
     [](FaultScene &s) { answerWith(s, ScriptedAnswer::error(401, "Invalid Token")); },
     {"error: Invalid Token"},
     1,
     true},
    {"MalformedJson",
     [](FaultScene &s) { answerWith(s, scripted(200, R"({"data":[{"data":)")); },
     {unreadable, retry}},
    {"MissingKey",
     [](FaultScene &s) {
         ordered_json method = paymentMethod();
         method.erase("remarks");
         answerWith(s, ScriptedAnswer::fromJson(catalogueAnswer(method)));
     },
     {unreadable, retry}},
    {"WrongType",
     [](FaultScene &s) {
         ordered_json method = paymentMethod();
         method["status"] = "1";
         answerWith(s, ScriptedAnswer::fromJson(catalogueAnswer(method)));
     },
     {unreadable, retry}},
    {"NestedTooDeep",
     [](FaultScene &s) { answerWith(s, scripted(200, nested(50'000))); },
     {unreadable, retry}},
    {"TooLarge",
     [](FaultScene &s) {
         // Not a JSON content type, so the test server sends it as it stands, uncompressed.
         answerWith(s,
                    ScriptedAnswer::text(200, R"({"data":")" + std::string(65 << 20, 'x') + R"("})",
                                         "application/octet-stream"));
     },
     {unreadable, retry},
     1,
     false,
     10s,
     20s},
    // The bearer token must never reach another host.
    {"CrossOriginRedirect",
     [](FaultScene &s) {
         s.elsewhere = std::make_unique<TestServer>();
         s.elsewhere->answer(catalogue, ScriptedAnswer::fromJson(catalogueAnswer(paymentMethod())));
         qputenv("KOVANTA_SERVER_URL", s.server.origin().toUtf8());
         ScriptedAnswer redirect = ScriptedAnswer::text(307, "");
         redirect.headers = {
             {"Location", s.elsewhere->origin().toStdString() + "/kovanta/_api/" + catalogue}};
         answerWith(s, redirect);
     },
     {noAnswer, retry}},
    // Five redirects are followed (six requests); the sixth is not.
    {"RedirectChainOfSix",
     [](FaultScene &s) {
         const auto hop = [](int n) { return "/hop" + std::to_string(n); };
         const auto to = [&s](const std::string &path) {
             ScriptedAnswer redirect = ScriptedAnswer::text(307, "");
             redirect.headers = {{"Location", s.server.origin().toStdString() + path}};
             return redirect;
         };
         answerWith(s, to(hop(1)));
         for (int n = 1; n <= 5; ++n)
             s.server.answer(hop(n), to(hop(n + 1)));
         s.server.answer(hop(6), ScriptedAnswer::fromJson(catalogueAnswer(paymentMethod())));
     },
     {noAnswer, retry},
     6},
    // A stored token with CR/LF must not add a header of its own; the server refuses the
    // request without a token.
    {"TokenWithLineBreak",
     [](FaultScene &s) {
         setMyStorage(QStringLiteral("token"), goodToken + QStringLiteral("\r\nX-Injected: 1"));
         s.server.answer(catalogue, ScriptedAnswer::error(401, "Invalid Token"));
     },
     {"error: Invalid Token"},
     1,
     true},
};

class FaultTable : public ::testing::TestWithParam<FaultRow>
{
protected:
    void SetUp() override
    {
        waitForTask(setupDefaultStorage());
        setMyStorage(QStringLiteral("token"), goodToken);
        BasicApiProvider::setTransferTimeout(GetParam().idle);
        BasicApiProvider::setRequestDeadline(GetParam().total);
        // A first, sound loading: the state each row must leave as it is.
        server.answer(catalogue, ScriptedAnswer::fromJson(catalogueAnswer(paymentMethod())));
        ASSERT_TRUE(waitForTask(global.fetchRecords()));
        ASSERT_EQ(global.paymentMethods().size(), 1u);
        server.clearRequests();
        banners.clear();
    }
    void TearDown() override
    {
        BasicApiProvider::setTransferTimeout(60s);
        BasicApiProvider::setRequestDeadline(60s);
    }

    std::vector<std::string> lists() const
    {
        std::vector<std::string> names;
        for (const auto &type : global.productTypes())
            names.push_back(type.typeName);
        for (const auto &color : global.colors())
            names.push_back(color.valueName);
        for (const auto &method : global.paymentMethods())
            names.push_back(method.methodName);
        return names;
    }

    BannerRecorder banners;
    TemporaryLocalStore store;
    InstalledFakeHooks hooks;
    TestServer server;
    GlobalController global{std::make_unique<StillConnectivity>()};
};

TEST_P(FaultTable, ShowsItsBannerSendsOnceAndKeepsTheState)
{
    const FaultRow &row = GetParam();
    const std::vector<std::string> before = lists();
    FaultScene scene{server, nullptr, nullptr};
    row.arrange(scene);
    const QString tokenBefore = getMyStorage(QStringLiteral("token")).toString();

    ASSERT_TRUE(waitForTask(global.fetchRecords(), row.total + 20s));
    QTest::qWait(100); // room for a request sent again, or a late sign-out

    EXPECT_EQ(banners.lines(), row.banners);
    EXPECT_EQ(scene.requestsReceived(), row.requests);
    EXPECT_EQ(lists(), before);
    if (row.signsOut) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return hooks->splashCount() == 1; }, 2000));
        EXPECT_FALSE(getMyStorage(QStringLiteral("token")).isValid());
    } else {
        EXPECT_TRUE(hooks->calls().empty());
        EXPECT_EQ(getMyStorage(QStringLiteral("token")).toString(), tokenBefore);
    }
    for (const RecordedRequest &sent : server.requests())
        EXPECT_EQ(sent.headerCount("x-injected"), 0u) << sent.path;
}

INSTANTIATE_TEST_SUITE_P(Rows, FaultTable, ::testing::ValuesIn(faultRows),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
