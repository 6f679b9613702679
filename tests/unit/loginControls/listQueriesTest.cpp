/*
 * Checks what the staff tab (tab1) and the access level tab (tab2) ask the server for, and what
 * they show of the answers. A test scripts an answer for common/getAll, drives the page, then
 * compares the recorded request, the titles or the rows. Both tabs load through that one path, so
 * requests are told apart by their useModel. Loads finish asynchronously, so a test that goes on
 * after one first waits for isLoading to turn false.
 */
#include "loginControlsFixture.h"

namespace {

const Json counter = levelRecord("lv1", "Counter");
// Status 2 is the one levelBadge shows as "Administrator".
const Json owner = levelRecord("lv2", "Owner", 2);

// A staff login whose keys also read as an access level: the page's first two list requests
// may then be answered in either order.
Json readsAsBoth()
{
    Json doc = staffRecord("s1", "Asha", counter);
    // Keys the staff record already has keep their staff values; the level only fills the gaps.
    for (const auto &[key, value] : counter.items()) {
        if (!doc.contains(key))
            doc[key] = value;
    }
    return doc;
}

TEST_F(LoginControlsTest, OpeningAsksForTheLevelsFirstThenForAllStaff)
{
    server.answer("common/getAll", listAnswer({readsAsBoth()}));
    // The two requests travel on connections of their own, so the server may see them in
    // either order; the client's order shows when the staff tab is retitled, right before
    // its request: the level query has been sent by then (a sent query has "usePage").
    bool levelsWentFirst = false;
    // Passing the page as context object ties the connection to the page's lifetime. The handler
    // runs inside onReady, so the flag is settled when that call returns.
    QObject::connect(page->tab1(), &ListTab::titleChanged, page.get(), [&] {
        levelsWentFirst = page->tab2()->lastQuery().contains("usePage") &&
                          !page->tab1()->lastQuery().contains("usePage");
    });
    page->onReady();
    EXPECT_TRUE(levelsWentFirst);
    ASSERT_TRUE(server.waitForRequests(2));
    // Finds a request by its model, since arrival order is not fixed. With no match it returns
    // "none", which makes the comparison below fail with a readable text instead of reading a
    // missing request.
    const auto bodyOf = [this](const char *model) {
        for (const RecordedRequest &request : server.requestsTo("common/getAll")) {
            if (request.json().value("useModel", "") == model) {
                EXPECT_EQ(request.method, "POST");
                EXPECT_EQ(request.header("authorization").rfind("Bearer ", 0), 0u);
                return request.body;
            }
        }
        return std::string("none");
    };
    // Comparing the raw text pins the order of the keys as well as their values. Levels are kept
    // for any status but 0, so both 1 and 2 pass, while the staff query below wants exactly 1.
    EXPECT_EQ(bodyOf("AccessLevel"),
              R"({"useModel":"AccessLevel","useSort":"accessName","useMessage":"Access Level",)"
              R"("useWhere":{"$and":[{"status":{"$ne":0}}]},"useLimit":1000,"usePage":1})");
    EXPECT_EQ(bodyOf("AdminStaff"),
              R"({"useModel":"AdminStaff","useSort":"staffName","useMessage":"Staff Info",)"
              R"("useWhere":{"$and":[{"status":1}]},"useLimit":1000,"usePage":1})");
    EXPECT_EQ(page->tab1()->title(), "Staff Info @ All");
    EXPECT_EQ(page->tab2()->title(), "Access Levels");

    // Both loads must be over before onReady runs again; otherwise the second call would meet
    // half-loaded tabs and the check for no further requests would prove little.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !page->tab1()->isLoading() && !page->tab2()->isLoading(); }, 5000));
    EXPECT_EQ(page->tab1()->data()->count(), 1);
    EXPECT_EQ(page->tab2()->data()->count(), 1);
    page->onReady(); // the page shown again: the lists stay as they are
    EXPECT_TRUE(server.noRequestWithin(200ms));
    EXPECT_EQ(server.requestCount(), 2u);
}

// The "@ All" suffix belongs to a staff query that was made, so the bare title shows here. The
// form reference is "0" while no stored record is being edited.
TEST_F(LoginControlsTest, TitlesBeforeTheFirstLoad)
{
    EXPECT_EQ(page->totalTabs(), 2);
    EXPECT_EQ(page->tab1()->title(), "Staff Info");
    EXPECT_EQ(page->tab2()->title(), "Access Levels");
    EXPECT_EQ(page->formEditReference(), "0");
    EXPECT_EQ(page->selectedTab(), 0);
}

// One staff query: the filter and search text that go in, and the title and "useWhere" text that
// must come out. The latter is compared with a compact dump, so spacing and key order count.
struct StaffQueryCase
{
    const char *name;
    const char *filter; // an access level's "_id", or "" for all
    const char *search;
    const char *title;
    const char *where;
};

TEST_F(LoginControlsTest, StaffQueryByFilterAndSearch)
{
    loadLevels({counter, owner});
    // The conditions keep a fixed order: level, then search, then status, with the first two left
    // out when empty. In the last case the typed a.b( becomes the pattern a\.b\( so that it
    // matches literally, and JSON then doubles each backslash.
    const std::vector<StaffQueryCase> cases{
        {"all, no search", "", "", "Staff Info @ All", R"({"$and":[{"status":1}]})"},
        {"all, search", "", "abc", "Staff Info @ All",
         R"({"$and":[{"$or":[{"staffName":{"$regex":"abc","$options":"i"}},)"
         R"({"staffContact":{"$regex":"abc","$options":"i"}}]},{"status":1}]})"},
        {"one level, no search", "lv1", "", "Staff Info @ Counter",
         R"({"$and":[{"accessLevel":"lv1"},{"status":1}]})"},
        {"one level, search", "lv2", "98", "Staff Info @ Owner",
         R"({"$and":[{"accessLevel":"lv2"},{"$or":[{"staffName":{"$regex":"98","$options":"i"}},)"
         R"({"staffContact":{"$regex":"98","$options":"i"}}]},{"status":1}]})"},
        {"a level that is not loaded", "gone", "", "Staff Info @ All",
         R"({"$and":[{"status":1}]})"},
        {"search text is escaped", "", "a.b(", "Staff Info @ All",
         R"({"$and":[{"$or":[{"staffName":{"$regex":"a\\.b\\(","$options":"i"}},)"
         R"({"staffContact":{"$regex":"a\\.b\\(","$options":"i"}}]},{"status":1}]})"},
    };
    server.answer("common/getAll", listAnswer({}));
    for (const StaffQueryCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the requests of earlier cases would still be in the log and onlyRequestTo
        // could not single out this one.
        server.clearRequests();
        // The search text goes in first because filterHelper builds and sends the query from it.
        page->tab1()->setSearchText(QString::fromUtf8(c.search));
        page->filterHelper(QString::fromUtf8(c.filter));
        const RecordedRequest sent = onlyRequestTo("common/getAll");
        EXPECT_EQ(sent.json()["useWhere"].dump(), c.where);
        EXPECT_EQ(sent.json()["useModel"], "AdminStaff");
        EXPECT_EQ(page->tab1()->title().toStdString(), c.title);
        // An id that matches no loaded level falls back to the empty filter, so "gone" ends up as
        // "" and the title says "All".
        EXPECT_EQ(page->accessLevelFilter().toStdString(),
                  std::string(c.filter) == "gone" ? "" : c.filter);
        // The next case must not start while this load is still running.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !page->tab1()->isLoading(); }, 5000));
    }
}

TEST_F(LoginControlsTest, LevelQueryWithAndWithoutSearch)
{
    loadLevels({counter, owner});
    server.answer("common/getAll", listAnswer({counter}));
    server.clearRequests();
    // Tabs are numbered from 0 here, so 1 means tab2, the levels. Typing a text only stores it;
    // the request goes out with searchSubmitted.
    page->searchEdited(1, QStringLiteral("coun"));
    page->searchSubmitted(1);
    EXPECT_EQ(onlyRequestTo("common/getAll").body,
              R"({"useModel":"AccessLevel","useSort":"accessName","useMessage":"Access Level",)"
              R"("useWhere":{"$and":[{"accessName":{"$regex":"coun","$options":"i"}},)"
              R"({"status":{"$ne":0}}]},"useLimit":1000,"usePage":1})");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page->tab2()->isLoading(); }, 5000));

    server.clearRequests();
    page->searchEdited(1, QString()); // clearing the field reloads at once
    EXPECT_EQ(onlyRequestTo("common/getAll").json()["useWhere"].dump(),
              R"({"$and":[{"status":{"$ne":0}}]})");
}

TEST_F(LoginControlsTest, FilterChoicesAreAllThenTheLoadedLevels)
{
    loadLevels({counter, owner});
    // Flattens each choice to "value=text". The "All" choice has an empty value, which gives
    // "=All".
    const auto texts = [this] {
        std::vector<std::string> shown;
        for (const QVariant &choice : page->filterChoices())
            shown.push_back(
                (choice.toMap()["value"].toString() + "=" + choice.toMap()["text"].toString())
                    .toStdString());
        return shown;
    };
    EXPECT_EQ(texts(), (std::vector<std::string>{"=All", "lv1=Counter", "lv2=Owner"}));
    EXPECT_EQ(page->filterChoiceIndex(), 0);

    server.answer("common/getAll", listAnswer({}));
    page->filterHelper(QStringLiteral("lv2"));
    // Index 0 is "All", so lv1 sits at 1 and lv2 at 2.
    EXPECT_EQ(page->filterChoiceIndex(), 2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page->tab1()->isLoading(); }, 5000));

    // A search narrows the level tab, and with it the choices.
    server.answerOnce("common/getAll", listAnswer({counter}));
    page->searchEdited(1, QStringLiteral("coun"));
    page->searchSubmitted(1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page->tab2()->isLoading(); }, 5000));
    EXPECT_EQ(texts(), (std::vector<std::string>{"=All", "lv1=Counter"}));
    EXPECT_EQ(page->filterChoiceIndex(), 0) << "the filtered level is not offered";
}

// The answer announces a second page, which is what makes the row appear. Typing in the search
// field is enough to hide it, before the search is submitted.
TEST_F(LoginControlsTest, ASearchHidesTheLoadMoreRow)
{
    server.answer("common/getAll",
                  ScriptedAnswer::fromJson({{"data",
                                             {{"docs", {staffRecord("s1", "Asha", counter)}},
                                              {"hasNextPage", true},
                                              {"nextPage", 2}}}}));
    page->filterHelper(QString());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page->tab1()->isLoading(); }, 5000));
    EXPECT_TRUE(page->tab1()->showsLoadMoreRow());
    page->searchEdited(0, QStringLiteral("as"));
    EXPECT_FALSE(page->tab1()->showsLoadMoreRow());
}

// The argument is a level's status: 2 is an administrator level without a menu, 1 a custom one
// with a menu.
TEST_F(LoginControlsTest, RowTexts)
{
    EXPECT_EQ(LoginControlsController::levelBadge(2), "Administrator");
    EXPECT_EQ(LoginControlsController::levelBadge(1), "Custom");
    EXPECT_TRUE(LoginControlsController::levelHasMenu(1));
    EXPECT_FALSE(LoginControlsController::levelHasMenu(2));
}

TEST_F(LoginControlsTest, StaffRowsNeverCarryTheStoredPasswordOrCode)
{
    loadStaff({staffRecord("s1", "Asha", counter)});
    const QVariantMap row = page->tab1()->data()->get(0);
    EXPECT_FALSE(row.contains(QStringLiteral("staffPassword")));
    EXPECT_FALSE(row.contains(QStringLiteral("otp")));
    // Shows that the row was really filled; an empty map would pass the two checks above as well.
    EXPECT_EQ(row.value(QStringLiteral("staffName")).toString(), "Asha");
}

} // namespace
