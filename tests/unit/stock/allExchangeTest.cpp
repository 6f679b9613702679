/*
 * Drives AllExchangeController against a scripted server and checks what it sends, shows and asks.
 * The page loads its firms first and then the selected tab's exchanges, both through
 * "common/getAll", so the helper that opens the page has to script the two answers in that order.
 * The tests then change filters, switch tabs or tap rows, and compare recorded request bodies, tab
 * titles and banners. The clock and the confirmation service are shared by the whole process, so
 * the fixture sets them up before each test and puts them back afterwards.
 */
#include "stockFixture.h"

#include "app/lockedFiles/utils/appClock.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/modules/allExchange/controllers/allExchangeController.h"

namespace {

// A barter firm as the firm list answers it.
Json firm(const std::string &id, const std::string &name)
{
    Json made = support::recordFixture("memberInfo");
    made["_id"] = id;
    made["memberName"] = name;
    made["memberType"] = "Barter";
    return made;
}

// An exchange of the record fixture; its transaction's dates are texts the record writer
// would rewrite (no zone, no milliseconds).
Json exchange(const std::string &id, const std::string &type, const std::string &unitStatus)
{
    // The unit's id is built from the exchange's id: "x1" holds "unit-x1", which the cancel test
    // expects back as stockId.
    Json made = support::recordFixture("barterInfo");
    made["_id"] = id;
    made["barterType"] = type;
    made["stock"]["_id"] = "unit-" + id;
    made["stock"]["currentStatus"] = unitStatus;
    made["transaction"]["transDate"] = "2024-03-05T00:00:00";
    made["transaction"]["updatedAt"] = "2024-03-06T08:00:00+05:30";
    return made;
}

// The bodies are compared as text, so key order counts. The firm clause stands between the date
// range and the type, and drops out when firmId is empty: the type is then the second entry of the
// outer "$and", otherwise the third.
std::string listBody(const std::string &type, const std::string &from, const std::string &to,
                     const std::string &firmId)
{
    return R"({"useModel":"Barter","useSort":"barterDate","useMessage":"Barter Info",)"
           R"("useWhere":{"$and":[{"$and":[{"barterDate":{"$gte":")" +
           from + R"("}},{"barterDate":{"$lte":")" + to + R"("}}]},)" +
           (firmId.empty() ? "" : R"({"memberId":")" + firmId + R"("},)") + R"({"barterType":")" +
           type + R"("},{"status":1}]},"useLimit":1000,"usePage":1})";
}

class Exchanges : public StockTest
{
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        // Set before a page is made, because the default range is today's: both ends are expected
        // as 2024-03-05.
        AppClock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        ConfirmationService::instance()->attachHost();
    }
    void TearDown() override
    {
        ConfirmationService::instance()->detachHost();
        AppClock::reset();
        StockTest::TearDown();
    }
    // Signed in, the page made and shown: the firms, then the first tab's exchanges.
    AllExchangeController *loaded(std::vector<Json> firms, std::vector<Json> exchanges)
    {
        signInWith();
        auto *page = make<AllExchangeController>();
        // Both lists use the same command, so the firms are answered once and every later request
        // gets the exchanges, whatever its filters or tab.
        server.answerOnce("common/getAll", support::listAnswer(firms));
        server.answer("common/getAll", support::listAnswer(exchanges));
        page->onReady();
        waitForRequests("common/getAll", 2);
        EXPECT_TRUE(waitUntilLoaded());
        return page;
    }
    // Answers the confirmation dialog once it asks.
    void answerConfirmation(bool yes)
    {
        ConfirmationService *service = ConfirmationService::instance();
        // A failed ASSERT leaves this helper but not the test that called it, which goes on with
        // the dialog unanswered.
        ASSERT_TRUE(QTest::qWaitFor([service] { return service->current() != nullptr; }, 5000));
        EXPECT_EQ(service->current()->action(), QStringLiteral("Delete"));
        EXPECT_EQ(service->current()->subText(), QString());
        EXPECT_EQ(service->current()->style(), ConfirmationRequest::Style::Delete);
        service->current()->answer(yes);
    }
    std::vector<std::string> bodiesTo(const std::string &command) const
    {
        std::vector<std::string> bodies;
        for (const RecordedRequest &sent : server.requestsTo(command))
            bodies.push_back(sent.body);
        return bodies;
    }
};

// The firms come first (no limit, no message); each filter change reloads the selected tab
// with both titles changed together; a new range brings all firms back.
TEST_F(Exchanges, TheBodiesFollowTheFirmAndDateFilters)
{
    auto *page = loaded({firm("f1", "Swap Hub"), firm("f2", "City Phones")}, {});
    const auto first = server.requestsTo("common/getAll");
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].method, "POST");
    // The firm list carries neither useLimit nor useMessage, unlike the exchange list after it.
    EXPECT_EQ(first[0].body,
              R"({"useModel":"MemberInfo","useWhere":{"$and":[{"memberType":"Barter"},)"
              R"({"status":1}]},"useSort":"memberName"})");
    EXPECT_EQ(first[1].body, listBody("IN", "2024-03-05", "2024-03-05", ""));
    EXPECT_EQ(page->tab(0)->title(), QStringLiteral("Exchange In @ All"));
    EXPECT_EQ(page->tab(1)->title(), QStringLiteral("Exchange Out @ All"));
    // Two firms were answered, so the third option is the page's own.
    EXPECT_EQ(page->filtersForm()->field(QStringLiteral("filter1Barter"))->options().size(), 3);

    // One filter change and what must follow it. The steps run on the same page and build on each
    // other: the range is picked while "f2" and the second tab are still selected.
    struct Step
    {
        const char *what;
        std::function<void()> act;
        std::string body;
        // The title of the first tab (index 0), even when the second one is selected; the second
        // tab's title is checked against it.
        const char *tab1Title;
    };
    FormModel *filters = page->filtersForm();
    const std::vector<Step> steps = {
        {"a firm",
         [&] { filters->field(QStringLiteral("filter1Barter"))->setValue(QStringLiteral("f2")); },
         listBody("IN", "2024-03-05", "2024-03-05", "f2"), "Exchange In @ City Phones"},
        {"the other tab", [&] { page->selectTab(1); },
         listBody("OUT", "2024-03-05", "2024-03-05", "f2"), "Exchange In @ City Phones"},
        {"a range",
         [&] {
             // The body expected afterwards carries both ends of the range and no memberId,
             // although "f2" was chosen before: picking a range drops the firm.
             FormField *range = filters->field(QStringLiteral("date_range_1"));
             range->pickRangeStart(QDate(2024, 2, 1));
             range->pickRangeEnd(QDate(2024, 2, 29));
         },
         listBody("OUT", "2024-02-01", "2024-02-29", ""), "Exchange In @ All"},
        {"an unknown firm", [&] { page->filterHelper(QStringLiteral("gone")); },
         listBody("OUT", "2024-02-01", "2024-02-29", ""), "Exchange In @ All"},
    };
    for (const Step &step : steps) {
        // Clears the earlier steps' requests, so that the one awaited below belongs to this step.
        server.clearRequests();
        step.act();
        const auto sent = waitForRequests("common/getAll");
        ASSERT_EQ(sent.size(), 1u) << step.what;
        EXPECT_EQ(sent[0].body, step.body) << step.what;
        EXPECT_EQ(page->tab(0)->title(), QString::fromUtf8(step.tab1Title)) << step.what;
        // "Exchange Out @ " is 15 characters long and "Exchange In @ " is 14, so what is compared
        // is the firm's name in each title.
        EXPECT_EQ(page->tab(1)->title().mid(15), page->tab(0)->title().mid(14)) << step.what;
    }
}

// Without the firms nothing loads at start: the banner, and no skeleton left behind.
TEST_F(Exchanges, AFailedOrUnreadableFirmListLoadsNothing)
{
    // Three ways to fail: an error status, JSON that is cut off, and a well-formed list whose
    // record has a number where the id's text belongs.
    const std::vector<std::pair<const char *, ScriptedAnswer>> answers = {
        {"failure", ScriptedAnswer::error(500, "Server Down")},
        {"malformed", ScriptedAnswer::json(R"({"data":{"docs":[)")},
        {"unreadable", support::listAnswer({Json{{"_id", 5}}})},
    };
    signInWith();
    for (const auto &[what, answer] : answers) {
        auto *page = make<AllExchangeController>();
        server.clearRequests();
        banners.clear();
        server.answer("common/getAll", answer);
        page->onReady();
        waitForRequests("common/getAll");
        // The first tab must leave its loading state although its own list is not requested.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !page->tab(0)->isLoading(); }, 5000)) << what;
        // The exchanges would use the same command as the firms, so any further request here would
        // mean the page went on without them.
        EXPECT_TRUE(server.noRequestWithin(150ms)) << what;
        EXPECT_FALSE(banners.shown().empty()) << what;
        EXPECT_EQ(banners.shown().front().kind, "error") << what;
        EXPECT_FALSE(page->tab(1)->isLoading()) << what;
    }
}

// The cancel sends the exchange's transaction back key for key as received; presses
// while it runs are ignored; success shows the message and reloads the row's own tab.
TEST_F(Exchanges, ACancelSendsTheTransactionAsReceivedOnce)
{
    // An empty firm list is a good answer, unlike a failed one: the exchanges still load.
    auto *page = loaded({}, {exchange("x1", "IN", "inStock"), exchange("x2", "IN", "soldOut")});
    ASSERT_EQ(page->tab(0)->data()->count(), 2);
    EXPECT_TRUE(page->tab(0)->data()->textsOf(0).value(QStringLiteral("cancellable")).toBool());
    EXPECT_EQ(page->tab(0)->data()->textsOf(0).value(QStringLiteral("amount")).toString(),
              QStringLiteral("₹2,500.00"));

    // A unit that left the stock: nothing is asked.
    page->rowTapped(0, 1);
    // rowTapped takes the tab and then the row, so this was "x2", whose unit is sold out.
    EXPECT_EQ(ConfirmationService::instance()->current(), nullptr);

    server.clearRequests();
    // The 300 ms delay keeps the cancel running while the second press is made below.
    server.answer("custom/cancelExchange",
                  ScriptedAnswer::fromJson({{"message", "Exchange Cancelled"}}).after(300ms));
    page->rowTapped(0, 0);
    answerConfirmation(true);
    const auto sent = waitForRequests("custom/cancelExchange");
    // The server has the request by now but has not answered it, so this press falls within the
    // running cancel.
    page->rowTapped(0, 0);
    EXPECT_EQ(ConfirmationService::instance()->current(), nullptr) << "a second press asks";
    // Counted after the cancel has ended, so that a second request sent meanwhile would show up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isCancelling(); }, 5000));
    ASSERT_EQ(server.requestsTo("custom/cancelExchange").size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    // rfind with position 0 can match at the start alone, which makes this a "starts with" check.
    EXPECT_EQ(sent[0].header("authorization").rfind("Bearer ", 0), 0u);
    // Rebuilt from the fixture with the same two date texts that exchange() sets. A page that
    // parsed the dates and wrote them again would change the zone or the milliseconds and fail the
    // comparison.
    Json expected = support::recordFixture("barterInfo")["transaction"];
    expected["transDate"] = "2024-03-05T00:00:00";
    expected["updatedAt"] = "2024-03-06T08:00:00+05:30";
    // The tab's type "IN" is sent as "In" here, while the list query keeps the capitals.
    EXPECT_EQ(sent[0].body, R"({"skipMiddleWare":true,"invId":"x1","stockId":"unit-x1",)"
                            R"("transaction":)" +
                                expected.dump() + R"(,"exchangeType":"In"})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !banners.shown().empty(); }, 5000));
    EXPECT_EQ(banners.shown().back().kind, "success");
    EXPECT_EQ(banners.shown().back().text, "Exchange Cancelled");
    const auto reload = waitForRequests("common/getAll");
    EXPECT_EQ(reload[0].body, listBody("IN", "2024-03-05", "2024-03-05", ""));
}

// What each answer does: "No" sends nothing; a failure, a malformed answer keep the row
// and reload nothing; an exchange out is always asked, with "Out".
TEST_F(Exchanges, ACancelOnEachKindOfAnswer)
{
    // An empty answer means that no request is expected, as after "No"; reloads tells whether the
    // list is fetched again.
    struct Case
    {
        const char *what;
        bool confirm;
        std::optional<ScriptedAnswer> answer;
        bool reloads;
    };
    // Every case taps the same row, so the first three have to leave it in place.
    const std::vector<Case> cases = {
        {"declined", false, std::nullopt, false},
        {"refused", true, ScriptedAnswer::error(400, "ValidationError: Stock Not In Stock"), false},
        {"malformed", true, ScriptedAnswer::json(R"({"message":)"), false},
        {"taken", true, ScriptedAnswer::fromJson({{"message", "Exchange Cancelled"}}), true},
    };
    auto *page = loaded({}, {exchange("o1", "OUT", "exchangedOut")});
    page->selectTab(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->tab(1)->data()->count() == 1; }, 5000));
    // The unit is no longer in stock, yet the row can be cancelled: for an exchange out,
    // "exchangedOut" does not block it as "soldOut" does for an exchange in.
    EXPECT_TRUE(page->tab(1)->data()->textsOf(0).value(QStringLiteral("cancellable")).toBool());
    for (const Case &c : cases) {
        server.clearRequests();
        banners.clear();
        if (c.answer)
            server.answer("custom/cancelExchange", *c.answer);
        page->rowTapped(1, 0);
        answerConfirmation(c.confirm);
        if (!c.answer) {
            EXPECT_TRUE(server.noRequestWithin(150ms)) << c.what;
            // A page still marked as cancelling would ignore the next case's tap.
            EXPECT_FALSE(page->isCancelling()) << c.what;
            continue;
        }
        const auto sent = waitForRequests("custom/cancelExchange");
        EXPECT_EQ(sent[0].json()["exchangeType"], "Out") << c.what;
        // The next case may tap only after this, since presses are ignored while a cancel runs.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isCancelling(); }, 5000)) << c.what;
        if (c.reloads) {
            // No firm is chosen, so the outer "$and" holds the range, the type and the status, and
            // index 1 is the type.
            EXPECT_EQ(waitForRequests("common/getAll")[0].json()["useWhere"]["$and"][1].dump(),
                      R"({"barterType":"OUT"})");
        } else {
            // Limited to the list command, because the cancel itself has already been sent.
            EXPECT_TRUE(server.noRequestWithin(150ms, "common/getAll")) << c.what;
            EXPECT_EQ(page->tab(1)->data()->count(), 1) << c.what;
            ASSERT_FALSE(banners.shown().empty()) << c.what;
            EXPECT_EQ(banners.shown().back().kind, "error") << c.what;
        }
    }
}

} // namespace
