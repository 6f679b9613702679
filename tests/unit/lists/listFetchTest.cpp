/*
 * Follows one list tab through its fetches: the request sent, the rows taken from the answer, and
 * the state left by an answer that is late, unreadable or missing. A start, a search or a tab
 * selection is a reset that asks for page 1 and replaces the rows, while a scroll asks for the
 * page in usePage() and appends. Nothing is started by the fixture, so each test scripts its
 * answers before the first request. The last tests cover the server watch, which reloads a list
 * whose request got no answer.
 */
#include "listsFixture.h"

#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/listPage/serverWatch.h"

#include <algorithm>

namespace {

// Stops right after "useWhere":, so a test adds the filter and the paging keys. Bodies are
// compared as text, which makes the key order part of the check.
const std::string staffQueryStart =
    R"({"useModel":"AdminStaff","useSort":"staffName","useMessage":"Staff Info","useWhere":)";

class ListFetchTest : public ListsTest
{
protected:
    FixtureStaffController page;
    // Initialised from page, so it must stay declared after it.
    ListTab *tab = page.tab1();
};

TEST_F(ListFetchTest, SearchTextGivesTheRegexOverBothFieldsThenStatus)
{
    server.answer("common/getAll", listAnswer({}, false));
    page.searchEdited(0, QStringLiteral("abc"));
    EXPECT_EQ(server.requestCount(), 0u) << "typing alone sends nothing";
    page.searchSubmitted(0);
    ASSERT_TRUE(server.waitForRequests(1));
    const RecordedRequest sent = server.lastRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.command, "common/getAll");
    EXPECT_EQ(sent.header("authorization"), "Bearer " + testToken().toStdString());
    // The text is looked for in either field ("$or"), and the status condition follows it inside
    // "$and". A record must therefore meet both parts.
    EXPECT_EQ(sent.body, staffQueryStart +
                             R"({"$and":[{"$or":[{"staffName":{"$regex":"abc","$options":"i"}},)"
                             R"({"staffContact":{"$regex":"abc","$options":"i"}}]},{"status":1}]},)"
                             R"("useLimit":25,"usePage":1})");
}

TEST_F(ListFetchTest, ClearingTheSearchReloadsAtOnceWithTheStatusFilterOnly)
{
    server.answer("common/getAll", listAnswer({}, false));
    page.searchEdited(0, QStringLiteral("a"));
    // Going from "a" to empty text is a reset of its own and needs no submit. The page was never
    // started, so the one request seen comes from this line.
    page.searchEdited(0, QString());
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.lastRequest().body,
              staffQueryStart + R"({"$and":[{"status":1}]},"useLimit":25,"usePage":1})");
}

TEST_F(ListFetchTest, TwoPagesAppendInOrderThenNothingMoreUntilAReset)
{
    // The answer reports a further page, number 2, which becomes usePage() and is what the next
    // scroll asks for.
    server.answerOnce("common/getAll",
                      listAnswer({staffRecord("s1", "Asha"), staffRecord("s2", "Bala")}, true, 2));
    server.answerOnce("common/getAll", listAnswer({staffRecord("s3", "Chitra")}, false));
    page.start();
    ASSERT_TRUE(waitUntilIdle(tab));
    EXPECT_EQ(tab->usePage(), 2);
    EXPECT_TRUE(tab->moreData());
    // 1000 - 950 leaves 50 px, which is inside the 100 px limit, so page 2 is asked for.
    tab->listScrolled(950, 1000); // within 100 px of the end
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(waitUntilIdle(tab));

    ASSERT_EQ(tab->data()->count(), 3);
    EXPECT_EQ(tab->data()->get(0).value("staffName"), "Asha");
    EXPECT_EQ(tab->data()->get(2).value("staffName"), "Chitra");
    EXPECT_FALSE(tab->data()->get(0).contains("staffPassword")) << "secrets are no role";
    // The last page names no next one, so the number stays at 2 and moreData() alone stops further
    // requests.
    EXPECT_EQ(tab->usePage(), 2);
    EXPECT_FALSE(tab->moreData());
    // The fallback 0 makes a missing key fail the comparison instead of throwing.
    EXPECT_EQ(listBodies().at(1).value("usePage", 0), 2);

    // Both ways to a further page are tried, the scroll position and a direct "scroll" fetch. Each
    // has to stop at moreData().
    tab->listScrolled(990, 1000);
    page.fetchDataTab1(QStringLiteral("scroll"));
    EXPECT_TRUE(server.noRequestWithin(200ms)) << "no further page was reported";
    EXPECT_EQ(server.requestCount(), 2u);

    server.answer("common/getAll", listAnswer({}, false));
    // Selecting the tab is a reset: it asks for page 1 again although moreData() was false.
    page.selectTab(0);
    ASSERT_TRUE(server.waitForRequests(3));
    EXPECT_EQ(listBodies().at(2).value("usePage", 0), 1);
}

TEST_F(ListFetchTest, ScrollAsksOncePerLoading)
{
    // The 200 ms keep the tab loading during all three scroll calls. The first sends a request and
    // the other two, even the one past the end, are dropped. With the request from start() that
    // makes two.
    server.answer("common/getAll", listAnswer({staffRecord("s1", "Asha")}, true, 2).after(200ms));
    page.start();
    ASSERT_TRUE(waitUntilIdle(tab));
    tab->listScrolled(950, 1000);
    tab->listScrolled(960, 1000);
    tab->listScrolled(1010, 1000);
    ASSERT_TRUE(waitUntilIdle(tab));
    EXPECT_EQ(server.requestCount(), 2u);
}

struct BadAnswerCase
{
    const char *name;
    ScriptedAnswer answer;
    // Compared as a whole list, so a second banner for the same failure would fail the case.
    std::vector<Banner> banners;
};

class BadAnswerTest : public ListFetchTest, public ::testing::WithParamInterface<BadAnswerCase>
{};

TEST_P(BadAnswerTest, KeepsTheLoadedRowsAndThePageForTheNextScroll)
{
    server.answerOnce("common/getAll", listAnswer({staffRecord("s1", "Asha")}, true, 2));
    server.answerOnce("common/getAll", GetParam().answer);
    page.start();
    ASSERT_TRUE(waitUntilIdle(tab));
    // Leaves just the banners of the failing fetch to compare.
    banners.clear();
    page.fetchDataTab1(QStringLiteral("scroll"));
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(waitUntilIdle(tab));

    EXPECT_EQ(tab->data()->count(), 1);
    // The page number and moreData() move on only with a readable answer. After the failure they
    // still say page 2, so no page is skipped when the list is asked for again.
    EXPECT_EQ(tab->usePage(), 2);
    EXPECT_TRUE(tab->moreData());
    EXPECT_EQ(banners.shown(), GetParam().banners);
}

// A staff record lacking one key, used to make the reader refuse it.
nlohmann::ordered_json recordWithout(const char *key)
{
    auto record = staffRecord("s2", "Bala");
    record.erase(key);
    return record;
}

// The first three answers arrive but cannot be read: a required key is missing, hasNextPage is
// missing, or it is the number 1 where a boolean is needed. They share one message. The failed
// request shows the server's own text, with "Error: " taken off.
INSTANTIATE_TEST_SUITE_P(
    Answers, BadAnswerTest,
    ::testing::Values(BadAnswerCase{"RecordRefused",
                                    listAnswer({recordWithout("staffName")}, false),
                                    {{"error", "Could not read the server's answer"}}},
                      BadAnswerCase{"NoHasNextPage",
                                    ScriptedAnswer::json(R"({"data":{"docs":[]}})"),
                                    {{"error", "Could not read the server's answer"}}},
                      BadAnswerCase{"HasNextPageNotAFlag",
                                    ScriptedAnswer::json(R"({"data":{"docs":[],"hasNextPage":1}})"),
                                    {{"error", "Could not read the server's answer"}}},
                      BadAnswerCase{"RequestFailed",
                                    ScriptedAnswer::error(500, "Error: Server broke"),
                                    {{"error", "Server broke"}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ListFetchTest, AnAnswerFromBeforeAResetIsDropped)
{
    // This answer comes after 400 ms, later than the one to the second request. It also reports a
    // further page, so moreData() would turn true if it were taken in.
    server.answerOnce("common/getAll",
                      listAnswer({staffRecord("old", "Stale")}, true, 2).after(400ms));
    server.answerOnce("common/getAll", listAnswer({staffRecord("new", "Fresh")}, false));
    page.start();
    ASSERT_TRUE(server.waitForRequests(1));
    page.searchSubmitted(0); // a second reset while the first answer is on its way
    ASSERT_TRUE(server.waitForRequests(2));
    QTest::qWait(700); // the older answer comes in meanwhile

    ASSERT_EQ(tab->data()->count(), 1);
    EXPECT_EQ(tab->data()->get(0).value("_id"), "new");
    EXPECT_FALSE(tab->moreData());
    EXPECT_FALSE(tab->isLoading());
}

TEST_F(ListFetchTest, AnAnswerForAControllerThatIsGoneIsDropped)
{
    server.answer("common/getAll", listAnswer({staffRecord("s1", "Asha")}, false).after(200ms));
    auto *shortLived = new FixtureStaffController;
    shortLived->start();
    ASSERT_TRUE(server.waitForRequests(1));
    // The answer is still about 200 ms away when its controller goes. The wait that follows is
    // long enough for it to arrive, and the test passes if the process survives that.
    delete shortLived;
    QTest::qWait(400); // nothing to crash on
    SUCCEED();
}

// Each way a reload can fail keeps the rows it was to replace, clears the loading flag and
// marks the tab failed (never an empty list); "Try Again" then replaces the rows.
struct FailedFetch
{
    const char *what;
    ScriptedAnswer answer;
    // True just for the case without any answer. An error status or an unreadable body shows that
    // the server is there, so waiting for it would not help.
    bool waitsForServer;
};

class FailedFetchTest : public ListFetchTest, public ::testing::WithParamInterface<FailedFetch>
{};

TEST_P(FailedFetchTest, KeepsTheRowsAndSaysSoUntilATryAgainLoads)
{
    server.answerOnce("common/getAll",
                      listAnswer({staffRecord("s1", "Asha"), staffRecord("s2", "Ravi")}));
    page.start();
    ASSERT_TRUE(waitUntilIdle(tab));
    ASSERT_EQ(tab->data()->count(), 2);

    server.answerOnce("common/getAll", GetParam().answer);
    page.selectTab(0);
    // Checked before the answer is waited for: the reset itself must not empty the list.
    EXPECT_EQ(tab->data()->count(), 2) << "a reset keeps the rows until its answer";
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(QTest::qWaitFor([this] { return tab->loadFailed(); }, 5000));
    EXPECT_FALSE(tab->isLoading());
    ASSERT_EQ(tab->data()->count(), 2);
    EXPECT_EQ(tab->data()->get(0).value("_id"), "s1");
    EXPECT_EQ(tab->data()->get(1).value("_id"), "s2");
    EXPECT_TRUE(tab->showsFailure());
    EXPECT_FALSE(tab->showsEmptyView());
    EXPECT_FALSE(tab->showsLoadMoreRow()) << "the failure note stands in its place";
    EXPECT_EQ(tab->waitsForServer(), GetParam().waitsForServer);

    // Makes the retry the first request counted, so its body is at index 0.
    server.clearRequests();
    server.answerOnce("common/getAll", listAnswer({staffRecord("s9", "Zoya")}));
    tab->retryPressed();
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(waitUntilIdle(tab));
    // The fetch that failed was a reset, so the retry asks for page 1 and replaces: one row
    // remains, not three.
    EXPECT_EQ(listBodies().at(0).value("usePage", 0), 1);
    EXPECT_FALSE(tab->loadFailed());
    ASSERT_EQ(tab->data()->count(), 1);
    EXPECT_EQ(tab->data()->get(0).value("_id"), "s9");
}

INSTANTIATE_TEST_SUITE_P(
    EachFailure, FailedFetchTest,
    ::testing::Values(
        FailedFetch{"no answer", ScriptedAnswer::closeConnection(), true},
        FailedFetch{"error status", ScriptedAnswer::error(500, "Server Down"), false},
        FailedFetch{"malformed JSON", ScriptedAnswer::json(R"({"data":{"docs":[)"), false},
        FailedFetch{"no hasNextPage", ScriptedAnswer::json(R"({"data":{"docs":[]}})"), false},
        FailedFetch{"refused record",
                    ScriptedAnswer::json(R"({"data":{"docs":[5],"hasNextPage":false}})"), false}),
    [](const auto &info) {
        // Test names may not contain blanks, so "no answer" becomes "no_answer".
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// A further page that fails is asked for again by "Try Again", and appended.
TEST_F(ListFetchTest, ATryAgainAfterAFailedFurtherPageAsksForThatPage)
{
    server.answerOnce("common/getAll", listAnswer({staffRecord("s1", "Asha")}, true, 2));
    server.answerOnce("common/getAll", ScriptedAnswer::error(500, "Server Down"));
    page.start();
    ASSERT_TRUE(waitUntilIdle(tab));
    tab->listScrolled(990, 1000);
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(QTest::qWaitFor([this] { return tab->loadFailed(); }, 5000));
    EXPECT_EQ(tab->data()->count(), 1);
    EXPECT_EQ(tab->usePage(), 2);
    EXPECT_TRUE(tab->moreData());
    // Scrolling does not repeat a failed request, although moreData() is still true; otherwise
    // each movement at the end of the list would ask again.
    tab->listScrolled(1000, 1000);
    EXPECT_TRUE(server.noRequestWithin(200ms)) << "the end of a failed list asks nothing";

    server.answerOnce("common/getAll", listAnswer({staffRecord("s2", "Ravi")}, false));
    tab->retryPressed();
    ASSERT_TRUE(server.waitForRequests(3));
    ASSERT_TRUE(waitUntilIdle(tab));
    // Requests were not cleared here, so the retry is the third one. It asks for page 2 again, and
    // "s2" is put after the row already there.
    EXPECT_EQ(listBodies().at(2).value("usePage", 0), 2);
    ASSERT_EQ(tab->data()->count(), 2);
    EXPECT_EQ(tab->data()->get(1).value("_id"), "s2");
    EXPECT_FALSE(tab->loadFailed());
}

// A list the server did not answer loads again by itself once the server answers: a quiet
// ask (a GET of the API address, without the token) finds it back.
TEST_F(ListFetchTest, AListWithoutAnAnswerLoadsAgainOnceTheServerAnswers)
{
    // The interval is shared by the whole process, so it is kept here and put back for the tests
    // that follow.
    const auto interval = ServerWatch::askInterval();
    ServerWatch::setAskInterval(50ms);
    // The first list request gets no answer. The standing answer below then serves the reload that
    // comes once the quiet ask has got through.
    server.answerOnce("common/getAll", ScriptedAnswer::closeConnection());
    server.answer("common/getAll", listAnswer({staffRecord("s1", "Asha")}));
    page.start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return tab->data()->count() == 1; }, 5000))
        << "no tap was needed";
    EXPECT_FALSE(tab->loadFailed());
    ServerWatch::setAskInterval(interval);

    const std::vector<RecordedRequest> requests = server.requests();
    const auto ask = std::find_if(requests.begin(), requests.end(),
                                  [](const RecordedRequest &r) { return r.method == "GET"; });
    ASSERT_NE(ask, requests.end());
    EXPECT_EQ(ask->path, "/kovanta/_api/");
    EXPECT_FALSE(ask->hasHeader("authorization"));
    EXPECT_EQ(ask->body, "");
    // Two list requests in all: the one that got no answer and the one sent by itself, which
    // starts at page 1 again.
    EXPECT_EQ(listBodies().size(), 2u);
    EXPECT_EQ(listBodies().at(1).value("usePage", 0), 1);
}

// A list that failed with an answer (the server is there) waits for "Try Again".
TEST_F(ListFetchTest, AListRefusedByTheServerIsNotAskedForAgainByItself)
{
    const auto interval = ServerWatch::askInterval();
    ServerWatch::setAskInterval(50ms);
    server.answer("common/getAll", ScriptedAnswer::error(500, "Server Down"));
    page.start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return tab->loadFailed(); }, 5000));
    // At 50 ms between asks, 300 ms would have room for several. None may come, neither a quiet
    // ask nor a list request.
    EXPECT_TRUE(server.noRequestWithin(300ms));
    ServerWatch::setAskInterval(interval);
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_TRUE(tab->showsFailure());
    EXPECT_FALSE(tab->showsEmptyView());
}

} // namespace
