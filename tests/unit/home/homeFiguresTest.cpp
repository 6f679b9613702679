// The home figures: the request, the four cards, the SMS balance, failures and overlapping
// fetches, against the loopback server.
#include "homeFixture.h"

namespace {

using Lines = std::vector<std::string>;

TEST_F(HomeTest, FetchPostsAnEmptyObjectWithTheTokenOncePerStart)
{
    // The start-up loading comes first because it clears the server's record at its end; the
    // counts below then hold dashboard requests alone.
    loadBusiness(250);
    server.answer("custom/dashboardData",
                  ScriptedAnswer::fromJson(figuresAnswer(15499.5, 12, 3, weekGraph({0}))));
    HomePageController *home = homeController();
    ASSERT_TRUE(home);
    EXPECT_EQ(registry.find<HomePageController>(&page), home); // one per page, found by type

    home->onInit();
    home->onInit(); // the page shown again does not start another fetch
    ASSERT_TRUE(QTest::qWaitFor([&] { return !home->isLoading(); }, 3000));

    const std::vector<RecordedRequest> sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].path, "/kovanta/_api/custom/dashboardData");
    EXPECT_EQ(sent[0].header("authorization"), "Bearer " + token);
    EXPECT_EQ(sent[0].header("content-type"), "application/json");
    EXPECT_EQ(sent[0].body, "{}");
    EXPECT_EQ(bannerLines(), Lines{});

    // The dashboard's "Home" chosen again sends the same request again.
    home->fetchDataTab1();
    // The flag goes up inside the call, before the event loop runs again. Otherwise the wait that
    // follows would end at once on the old false.
    EXPECT_TRUE(home->isLoading());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !home->isLoading(); }, 3000));
    ASSERT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(server.lastRequest().body, "{}");
}

// Only the lookup builds the controller here. Neither onInit() nor a fetch runs, so the loading
// flag and the dashes are its starting state. The business record is already in, yet the SMS card
// shows a dash like the others.
TEST_F(HomeTest, CardsShowDashesUntilTheFirstFiguresCome)
{
    loadBusiness(250);
    HomePageController *home = homeController();
    EXPECT_TRUE(home->isLoading());
    EXPECT_TRUE(home->showSkeleton());
    EXPECT_FALSE(home->hasFigures());
    EXPECT_EQ(cardTexts(*home), (Lines{"Today's Collection: \u2014", "Temp Purchase: \u2014",
                                       "Half Saved: \u2014", "SMS Balance: \u2014"}));
    EXPECT_EQ(server.requestCount(), 0u); // nothing is sent before the page starts it
}

// One set of figures and the card texts they must give. The figures are JSON values rather than
// C++ numbers, so a row decides whether the server sends 100 or 0.0 as the amount.
struct CardsRow
{
    const char *name;
    ordered_json allPayments;
    ordered_json allPatients;
    ordered_json allWaiting;
    Lines cards;
};

// Rows print as their names in failure messages.
void PrintTo(const CardsRow &row, std::ostream *out)
{
    *out << row.name;
}

class HomeCards : public HomeTest, public ::testing::WithParamInterface<CardsRow>
{};

TEST_P(HomeCards, ShowTheFiguresInTheirForms)
{
    const CardsRow &row = GetParam();
    loadBusiness(250);
    server.answer("custom/dashboardData",
                  ScriptedAnswer::fromJson(figuresAnswer(row.allPayments, row.allPatients,
                                                         row.allWaiting, weekGraph({}))));
    HomePageController *home = homeController();
    ASSERT_TRUE(waitForTask(home->fetchFigures()));

    EXPECT_EQ(cardTexts(*home), row.cards);
    EXPECT_TRUE(home->hasFigures());
    EXPECT_FALSE(home->isLoading());
    EXPECT_FALSE(home->showSkeleton());
    EXPECT_EQ(bannerLines(), Lines{});
}

// The amount is rounded to two decimals and its digits are grouped as the last three, then in
// pairs: 1234567.5 gives 12,34,567.50, while 99999.999 becomes 100000.00 and so 1,00,000.00. The
// whole 100 checks that a JSON integer is taken as an amount too. The SMS balance stays at the 250
// given to loadBusiness(), as it is no part of this answer.
INSTANTIATE_TEST_SUITE_P(
    Figures, HomeCards,
    ::testing::Values(CardsRow{"IndianGrouping",
                               1234567.5,
                               12,
                               3,
                               {"Today's Collection: \u20B912,34,567.50", "Temp Purchase: 12",
                                "Half Saved: 3", "SMS Balance: 250"}},
                      CardsRow{"Zero",
                               0.0,
                               0,
                               0,
                               {"Today's Collection: \u20B90.00", "Temp Purchase: 0",
                                "Half Saved: 0", "SMS Balance: 250"}},
                      CardsRow{"WholeNumberAmount",
                               100,
                               1,
                               0,
                               {"Today's Collection: \u20B9100.00", "Temp Purchase: 1",
                                "Half Saved: 0", "SMS Balance: 250"}},
                      CardsRow{"RoundsUpToTheNextLakh",
                               99999.999,
                               5,
                               40,
                               {"Today's Collection: \u20B91,00,000.00", "Temp Purchase: 5",
                                "Half Saved: 40", "SMS Balance: 250"}}),
    [](const auto &info) { return std::string(info.param.name); });

// The balance follows the app-wide controller's record and not the dashboard answer: 250 from the
// first loading, 40 after a second one with no fetch in between, and still 40 once the session is
// cleared.
TEST_F(HomeTest, SmsBalanceIsTheBusinessRecordAsLastLoaded)
{
    loadBusiness(250);
    server.answer("custom/dashboardData",
                  ScriptedAnswer::fromJson(figuresAnswer(10.0, 1, 2, weekGraph({}))));
    HomePageController *home = homeController();
    ASSERT_TRUE(waitForTask(home->fetchFigures()));
    EXPECT_EQ(home->smsLimit(), 250);

    // A new start-up loading (a save of the business settings) shows on the card at once.
    loadBusiness(40);
    EXPECT_EQ(home->smsLimit(), 40);
    EXPECT_EQ(cardTexts(*home)[3], "SMS Balance: 40");
    ASSERT_TRUE(waitForTask(home->fetchFigures()));
    EXPECT_EQ(home->smsLimit(), 40);

    // With no business record held, the balance keeps its value and the figures still come.
    global->clearSession();
    // New figures replace the standing answer, so the texts below tell a handled fetch from cards
    // merely left as they were: 20.00 here against 10.00 before.
    server.answer("custom/dashboardData",
                  ScriptedAnswer::fromJson(figuresAnswer(20.0, 7, 8, weekGraph({}))));
    ASSERT_TRUE(waitForTask(home->fetchFigures()));
    EXPECT_EQ(cardTexts(*home), (Lines{"Today's Collection: \u20B920.00", "Temp Purchase: 7",
                                       "Half Saved: 8", "SMS Balance: 40"}));
}

// A second page must not inherit the first one's balance. The first shows 250; after sign-out the
// new record holds 75 and is made to arrive later than the figures, so the card has to change
// without another fetch.
TEST_F(HomeTest, AfterSignOutAndSignInTheSmsBalanceIsTheNewBusinessRecords)
{
    loadBusiness(250);
    server.answer("custom/dashboardData",
                  ScriptedAnswer::fromJson(figuresAnswer(10.0, 1, 2, weekGraph({}))));
    // This page gets an owner of its own because it must go in mid-test. With the fixture's page
    // as owner, the later homeController() would find the same controller again instead of
    // building a new one.
    auto *firstPage = new QObject;
    HomePageController *first = registry.find<HomePageController>(firstPage);
    first->onInit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->hasFigures() && !first->isLoading(); }, 3000));
    EXPECT_EQ(cardTexts(*first)[3], "SMS Balance: 250");

    // Sign-out as the frame does it: the session is cleared and the dashboard's pages go.
    global->clearSession();
    delete firstPage;
    setMyStorage(QStringLiteral("token"), QString());

    // Sign-in: the dashboard's home page is built once the staff record is in, and its
    // figures come before the business record does.
    setMyStorage(QStringLiteral("token"), QString::fromStdString(token));
    ordered_json business = recordFixture("businessInfo");
    business["smsLimit"] = 75;
    // Both records are asked for at the same path, so the answers are queued in the order of the
    // requests: staff first, then business. The 500 ms on the second opens the gap in which the
    // figures come in.
    server.answerOnce("common/getOne",
                      ScriptedAnswer::fromJson({{"data", recordFixture("singleStaffInfo")}}));
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", business}}).after(500ms));
    global->startFetchInitData();
    ASSERT_TRUE(QTest::qWaitFor([&] { return global->currentStaff().has_value(); }, 3000));
    ASSERT_FALSE(global->currentBusiness());
    HomePageController *home = homeController();
    home->onInit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->hasFigures() && !home->isLoading(); }, 3000));
    ASSERT_FALSE(global->currentBusiness()); // the figures were in first

    ASSERT_TRUE(QTest::qWaitFor([&] { return !global->recordsLoading(); }, 3000));
    ASSERT_TRUE(global->currentBusiness());
    EXPECT_EQ(cardTexts(*home), (Lines{"Today's Collection: \u20B910.00", "Temp Purchase: 1",
                                       "Half Saved: 2", "SMS Balance: 75"}));
    EXPECT_EQ(server.requestsTo("custom/dashboardData").size(), 2u);
    EXPECT_EQ(bannerLines(), Lines{});
}

struct FailureRow
{
    const char *name;
    ScriptedAnswer answer;
    Lines banners;
};

// Rows print as their names in failure messages.
void PrintTo(const FailureRow &row, std::ostream *out)
{
    *out << row.name;
}

class HomeFailure : public HomeTest, public ::testing::WithParamInterface<FailureRow>
{};

TEST_P(HomeFailure, KeepsTheLastFiguresAndEndsTheLoading)
{
    loadBusiness(250);
    server.answerOnce("custom/dashboardData",
                      ScriptedAnswer::fromJson(figuresAnswer(500.0, 4, 2, weekGraph({0, 1, 2}))));
    // The one-time answer above serves the first fetch and this standing one whatever follows. The
    // failure has to stand, since a request that Qt sends again after a closed connection needs an
    // answer too.
    server.answer("custom/dashboardData", GetParam().answer);
    HomePageController *home = homeController();
    ASSERT_TRUE(waitForTask(home->fetchFigures()));
    const Lines before = cardTexts(*home);
    const BarChartPoints chartBefore = home->chart();
    banners.clear();

    ASSERT_TRUE(waitForTask(home->fetchFigures()));

    EXPECT_EQ(bannerLines(), GetParam().banners);
    EXPECT_EQ(cardTexts(*home), before);
    EXPECT_EQ(home->chart(), chartBefore);
    EXPECT_FALSE(home->isLoading());
    EXPECT_FALSE(home->showSkeleton());
    // Qt sends a request again once when its connection closes without an answer.
    EXPECT_GE(server.requestsTo("custom/dashboardData").size(), 2u);
}

const std::string unreadable = "error: Could not read the server's answer";

// A refusal shows its text without the leading error name: "ValidationError: Not Allowed" becomes
// "Not Allowed". The unreadable rows each break the format in one way: JSON cut off, no
// visitGraph, 1.5 patients, a count sent as the text "3", a list in place of the data object, and
// no data at all. Each gives one banner, and no figure is taken over from the parts that could be
// read.
INSTANTIATE_TEST_SUITE_P(
    Answers, HomeFailure,
    ::testing::Values(
        FailureRow{"Refusal",
                   ScriptedAnswer::error(400, "ValidationError: Not Allowed"),
                   {"error: Not Allowed"}},
        FailureRow{"NoAnswer", ScriptedAnswer::closeConnection(), {"error: Server Not Available!"}},
        FailureRow{
            "MalformedJson", ScriptedAnswer::json(R"({"data": {"allPatients": 1,)"), {unreadable}},
        FailureRow{
            "MissingGraph",
            ScriptedAnswer::json(R"({"data":{"allPatients":1,"allPayments":2.5,"allWaiting":3}})"),
            {unreadable}},
        FailureRow{"FractionCount",
                   ScriptedAnswer::fromJson(figuresAnswer(1.0, 1.5, 0, weekGraph({}))),
                   {unreadable}},
        FailureRow{"TextCountInGraph",
                   ScriptedAnswer::fromJson(figuresAnswer(
                       1.0, 1, 0, ordered_json::array({{{"date", "2024-03-04"}, {"count", "3"}}}))),
                   {unreadable}},
        FailureRow{"DataNotAnObject", ScriptedAnswer::json(R"({"data":[1,2,3]})"), {unreadable}},
        FailureRow{"NoData", ScriptedAnswer::json(R"({"message":"ok"})"), {unreadable}}),
    [](const auto &info) { return std::string(info.param.name); });

// With no earlier figures to keep, a failed fetch takes the skeleton away but leaves hasFigures()
// false, and so the dashes stay.
TEST_F(HomeTest, FirstFetchFailingLeavesDashesAndNoChart)
{
    loadBusiness(250);
    server.answer("custom/dashboardData", ScriptedAnswer::error(500, "ServerError: Broken"));
    HomePageController *home = homeController();
    ASSERT_TRUE(waitForTask(home->fetchFigures()));

    EXPECT_EQ(bannerLines(), Lines{"error: Broken"});
    EXPECT_FALSE(home->hasFigures());
    EXPECT_FALSE(home->showSkeleton());
    EXPECT_FALSE(home->showChart());
    EXPECT_EQ(cardTexts(*home)[0], "Today's Collection: \u2014");
}

// The second fetch overtakes the first. Each fetch takes the next queued answer, so the slow 111
// goes to the first and the immediate 222 to the second.
TEST_F(HomeTest, AnOlderFetchsLateAnswerIsDropped)
{
    loadBusiness(250);
    server.answerOnce(
        "custom/dashboardData",
        ScriptedAnswer::fromJson(figuresAnswer(111.0, 1, 1, weekGraph({}))).after(600ms));
    server.answerOnce("custom/dashboardData",
                      ScriptedAnswer::fromJson(figuresAnswer(222.0, 2, 2, weekGraph({}))));
    HomePageController *home = homeController();

    home->fetchDataTab1();
    // The first request must be at the server before the second leaves, or the two could take each
    // other's answers.
    ASSERT_TRUE(server.waitForRequests(1));
    home->fetchDataTab1(); // "Home" chosen again before the first answer
    ASSERT_TRUE(QTest::qWaitFor([&] { return !home->isLoading(); }, 3000));
    EXPECT_EQ(home->allPayments(), 222.0);

    // 900 ms is longer than the 600 ms delay, counted from a request already received, so the 111
    // has arrived when the values are read again.
    QTest::qWait(900); // the first answer comes in meanwhile
    EXPECT_EQ(home->allPayments(), 222.0);
    EXPECT_EQ(home->allPatients(), 2);
    EXPECT_FALSE(home->isLoading());
    EXPECT_EQ(bannerLines(), Lines{});
}

// The opposite order: the first answer comes while the second fetch runs. It must be dropped
// whole, neither ending the loading nor setting figures, as the second answer is the one that
// counts.
TEST_F(HomeTest, AnOlderFetchsEarlyAnswerDoesNotEndTheNewerLoading)
{
    loadBusiness(250);
    server.answerOnce(
        "custom/dashboardData",
        ScriptedAnswer::fromJson(figuresAnswer(111.0, 1, 1, weekGraph({}))).after(300ms));
    server.answerOnce(
        "custom/dashboardData",
        ScriptedAnswer::fromJson(figuresAnswer(222.0, 2, 2, weekGraph({}))).after(1200ms));
    HomePageController *home = homeController();

    home->fetchDataTab1();
    ASSERT_TRUE(server.waitForRequests(1));
    home->fetchDataTab1();
    ASSERT_TRUE(server.waitForRequests(2));
    // After 600 ms the answer due at 300 ms is in and the one due at 1200 ms is still well away,
    // which leaves room on both sides for a slow machine.
    QTest::qWait(600); // the first answer is in by now, the second is not
    EXPECT_TRUE(home->isLoading());
    EXPECT_TRUE(home->showSkeleton());
    EXPECT_FALSE(home->hasFigures());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !home->isLoading(); }, 3000));
    EXPECT_EQ(home->allPayments(), 222.0);
}

// The controller is owned by the object it was looked up with, so deleting that object destroys it
// with a request under way.
TEST_F(HomeTest, AnAnswerAfterThePageIsGoneIsDropped)
{
    loadBusiness(250);
    server.answer("custom/dashboardData",
                  ScriptedAnswer::fromJson(figuresAnswer(1.0, 1, 1, weekGraph({}))).after(300ms));
    auto *owner = new QObject;
    HomePageController *home = registry.find<HomePageController>(owner);
    QPointer<HomePageController> watched(home);
    home->fetchDataTab1();
    ASSERT_TRUE(server.waitForRequests(1));
    delete owner;
    EXPECT_FALSE(watched);
    QTest::qWait(600); // the answer arrives for nobody
    EXPECT_EQ(bannerLines(), Lines{});
}

// The skeleton has two causes, the page's own loading and the app-wide loading of records. Here
// the figures are already in, so only the second one can bring it up.
TEST_F(HomeTest, SkeletonAlsoShowsWhileTheCatalogueListsLoad)
{
    loadBusiness(250);
    server.answer("custom/dashboardData",
                  ScriptedAnswer::fromJson(figuresAnswer(1.0, 1, 1, weekGraph({}))));
    HomePageController *home = homeController();
    ASSERT_TRUE(waitForTask(home->fetchFigures()));
    ASSERT_FALSE(home->showSkeleton());

    // Counts the change signals: one when the lists start loading and one when they are in.
    // Another number would mean a change that was missed or told twice.
    int changes = 0;
    QObject::connect(home, &HomePageController::showSkeletonChanged, home, [&] { ++changes; });
    server.answer("common/getMultipleAll",
                  ScriptedAnswer::fromJson(catalogueAnswer()).after(300ms));
    global->startFetchRecords();
    EXPECT_TRUE(home->showSkeleton());
    EXPECT_FALSE(home->isLoading());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !global->recordsLoading(); }, 3000));
    EXPECT_FALSE(home->showSkeleton());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(bannerLines(), Lines{});
}

} // namespace
