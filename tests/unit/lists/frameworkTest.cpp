/*
 * Exercises the shared list page routines through a page that already holds two staff rows. Saves
 * and deletes are followed from the press to the request, the banner, the closing of the form and
 * the release of the busy flag. Other cases compare list request bodies as whole strings, and
 * check that row models keep the received JSON beside the values they show. Requests made while
 * loading are cleared in SetUp, so request counts in the tests begin at zero.
 */
#include "listsFixture.h"

#include "app/dataModels/staffInfo.h"
#include "app/dynamicFiles/shellWiring.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formValidation.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/routes/navigator.h"

#include <QAbstractItemModelTester>

namespace {

using Json = nlohmann::ordered_json;
using Tester = QAbstractItemModelTester;
using kovanta::records::StaffInfo;

// The fixture page with its staff tab loaded ("s1" Asha, "s2" Ravi); every tab's model is
// checked against the model rules while the test runs.
class FrameworkTest : public ListsTest
{
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        // The testers are attached before the first load, so the insertion of the first rows is
        // checked as well. In Fatal mode a broken model rule aborts the run.
        for (int i = 0; i < page.totalTabs(); ++i)
            testers.push_back(
                std::make_unique<Tester>(page.tab(i)->data(), Tester::FailureReportingMode::Fatal));
        server.answerOnce("common/getAll",
                          listAnswer({staffRecord("s1", "Asha"), staffRecord("s2", "Ravi")}));
        page.start();
        ASSERT_TRUE(waitUntilIdle(page.tab1()));
        ASSERT_EQ(page.tab1()->data()->count(), 2);
        // Without this the loading request would count, and waitForRequests(1) in a test would be
        // met before its own request was sent.
        server.clearRequests();
    }
    // The save the form page was given, pressed.
    void pressSave() const
    {
        // The argument travels as a QObject pointer inside a QVariant, so it is cast back before
        // use. It takes the page opened last, which means a form must have been opened first.
        qobject_cast<FormAction *>(
            pages->opened.back().value(QStringLiteral("saveButtonTrigger")).value<QObject *>())
            ->trigger();
    }
    // Values that pass validation: a name that is not blank and a contact of ten digits.
    void fillValid() const
    {
        page.currentForm()->field("staffName")->setValue(QStringLiteral("Neha"));
        page.currentForm()->field("staffContact")->setValue(QStringLiteral("9123456789"));
    }
    bool waitUntilFree() const
    {
        return QTest::qWaitFor([this] { return !global->isProcessing(); }, 5000);
    }

    // A tester stops checking when it is destroyed, so they are held here for the whole test.
    std::vector<std::unique_ptr<Tester>> testers;
    FixtureStaffController page;
};

TEST_F(FrameworkTest, BackDuringADelayedSaveLeavesTheListPageOpen)
{
    // The 300 ms leave time for back() to run while the save is still waiting for its answer.
    server.answer("common/insertOne",
                  ScriptedAnswer::json(R"({"message":"Staff Saved"})").after(300ms));
    server.answer("common/getAll", listAnswer({}));
    page.openForm(QStringLiteral("NEW"));
    fillValid();
    pressSave();
    ASSERT_TRUE(server.waitForRequests(1));
    pages->back(); // the user leaves the form while the save runs
    // The list is asked for again after the save succeeded, so this request shows that the save's
    // follow-up has been reached. Once the busy flag is down too, an unwanted close would have
    // been counted.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !server.requestsTo("common/getAll").empty(); }, 5000));
    ASSERT_TRUE(waitUntilFree());
    EXPECT_EQ(pages->closed, 0) << "the list page under the form stays";
    EXPECT_EQ(banners.shown().back(), (Banner{"success", "Staff Saved"}));
}

TEST_F(FrameworkTest, ADeleteFromARowClosesNothingAndTellsItsResult)
{
    // One-time answers are used up in the order they were given: the first delete succeeds and the
    // second is refused with 422.
    server.answerOnce("common/updateOne", ScriptedAnswer::json(R"({"message":"Deleted"})"));
    server.answerOnce("common/updateOne", ScriptedAnswer::error(422, "ValidationError: In Use"));
    server.answer("common/getAll", listAnswer({}));
    EXPECT_FALSE(global->isProcessing()) << "nothing runs when the app starts";
    page.setFormEditReference(QStringLiteral("s2"));
    EXPECT_EQ(waitForTask(commonDeleteFormData(&page, 0)), std::optional(true));
    EXPECT_EQ(pages->closed, 0);
    // A delete goes out as an update, and the record is chosen by the form edit reference set just
    // before the call, here "s2".
    EXPECT_EQ(server.requestsTo("common/updateOne").at(0).json()["useUpdateWhere"], "s2");
    page.setFormEditReference(QStringLiteral("s1"));
    EXPECT_EQ(waitForTask(commonDeleteFormData(&page, 0)), std::optional(false));
    // The banner shows the server's text without its leading kind: "ValidationError: In Use"
    // becomes "In Use".
    EXPECT_EQ(banners.shown().back(), (Banner{"error", "In Use"}));
}

TEST_F(FrameworkTest, AFormSavedWhileOnTopCloses)
{
    server.answer("common/updateOne", ScriptedAnswer::json(R"({"message":"Updated"})"));
    server.answer("common/getAll", listAnswer({}));
    page.openForm(QStringLiteral("EDIT"), QStringLiteral("s1"));
    // Nothing is typed: the form filled from "s1" is valid as it opened, and saving it unchanged
    // still sends the update. As the form is the page on top, it is closed and the depth returns
    // to 0.
    pressSave();
    ASSERT_TRUE(QTest::qWaitFor([this] { return pages->closed == 1; }, 5000));
    EXPECT_EQ(pages->depth(), 0);
}

TEST_F(FrameworkTest, EveryPageShownReleasesTheBusyFlag)
{
    Navigator navigator(&registry);
    // Has to be wired before the push, as the release happens when the navigator shows a page. The
    // flag is read right after push, with no event loop in between.
    shellWiring::releaseBusyOnEveryPage(*global, navigator);
    global->setIsProcessing(true); // left up by an action that never finished
    navigator.push(QStringLiteral("/common-area"));
    EXPECT_FALSE(global->isProcessing());
}

TEST_F(FrameworkTest, ASaveWhileAPictureUploadsIsRefused)
{
    page.openForm(QStringLiteral("NEW"));
    fillValid();
    // The upload flag is checked before the save handler runs, so saved stays empty, no request
    // leaves and the busy flag is not left up.
    page.photo.setIsFileUploading(true);
    pressSave();
    EXPECT_EQ(banners.shown().back(), (Banner{"warning", "Image Upload In Progress"}));
    EXPECT_TRUE(page.saved.isEmpty());
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/insertOne"));
    EXPECT_FALSE(global->isProcessing());
    page.photo.setIsFileUploading(false);
    server.answer("common/insertOne", ScriptedAnswer::json(R"({"message":"Saved"})"));
    // The same form is pressed again once the upload has ended, which shows that the refusal left
    // it usable. The refused press sent nothing, so this save is the first request counted.
    pressSave();
    EXPECT_TRUE(server.waitForRequests(1));
}

TEST_F(FrameworkTest, AFormWithItsOwnSaveNeedsNoTabFlag)
{
    // The third tab loads by search, so the record to edit must first be found there. That search
    // is request one, and the rename further down is request two.
    server.answerOnce("common/getAll", listAnswer({staffRecord("s1", "Asha")}));
    page.setSelectedTab(2);
    page.searchEdited(2, QStringLiteral("as"));
    page.searchSubmitted(2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return page.tab3()->data()->count() == 1; }, 5000));
    server.answer("common/updateOne", ScriptedAnswer::json(R"({"message":"Renamed"})"));
    page.openForm(QStringLiteral("EDIT"), QStringLiteral("s1"));
    ASSERT_EQ(pages->opened.size(), 1u);
    // An invalid QVariant means the field was never given a value. On this tab EDIT opens the form
    // without copying the listed record into it.
    EXPECT_FALSE(page.currentForm()->field("staffName")->value().isValid()) << "no fill asked";
    fillValid();
    pressSave();
    EXPECT_EQ(page.saved, QStringList{"rename"});
    ASSERT_TRUE(server.waitForRequests(2));
    // The contact was filled in as well, yet only staffName is sent: this form's own save chooses
    // its data. The id of the opened record goes into useUpdateWhere.
    EXPECT_EQ(server.requestsTo("common/updateOne").at(0).body,
              R"({"useModel":"AdminStaff","useData":{"staffName":"Neha"},"useUpdateWhere":"s1"})");
}

TEST_F(FrameworkTest, SpeedDialRunsOneActionPerPress)
{
    // The 200 ms keep the action running while the second press arrives.
    server.answer("common/getOne", ScriptedAnswer::json(R"({"data":{}})").after(200ms));
    int runs = 0;
    page.actions.replace({{QStringLiteral("Save"), {}, Qt::red, {}, [&runs]() -> QCoro::Task<> {
                               // Counted before the first co_await, so the number is already right
                               // when trigger() returns. This is why the last check needs no wait.
                               ++runs;
                               co_await BasicApiProvider::jsonApi(QStringLiteral("common/getOne"),
                                                                  QStringLiteral("POST"),
                                                                  Json::object(), true);
                           }}});
    page.actions.trigger(0);
    page.actions.trigger(0); // a double press
    EXPECT_TRUE(page.actions.running());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page.actions.running(); }, 5000));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(server.requestsTo("common/getOne").size(), 1u);
    page.actions.trigger(0); // the next press after it finished
    EXPECT_EQ(runs, 2);
}

// The list bodies, key order included: a paged "$and" tab, a search-only tab with a null
// sort, no paging and a plain where.
struct BodyCase
{
    // Becomes part of the test's name, so it must consist of letters, digits or underscores.
    const char *name;
    int tabIndex;
    // Empty means that no text condition goes into the filter.
    QString search;
    std::string body;
};

class ListBodyTest : public FrameworkTest, public ::testing::WithParamInterface<BodyCase>
{};

// The body is compared as text, so a changed key order fails as surely as a changed value. The
// foreign query set before the reload must leave no trace in it.
TEST_P(ListBodyTest, IsSentExactly)
{
    const BodyCase &c = GetParam();
    server.answer("common/getAll", listAnswer({}));
    page.tab(c.tabIndex)->setSearchText(c.search);
    // A page's own query never leaks into the next shared one.
    page.tab(c.tabIndex)->setLastQuery({{"useModel", "Other"}, {"useMessage", "Other"}});
    page.reload(c.tabIndex, QStringLiteral("search"));
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.lastRequest().body, c.body);
}

// In the first case tab 0 without search text gives "$and" with the status condition alone, then
// limit 25 and page 1. In the last, "Ra" becomes a regex on staffName beside "status":1 in one
// plain object, and since that tab is unpaged, useLimit and usePage are missing.
INSTANTIATE_TEST_SUITE_P(
    Bodies, ListBodyTest,
    ::testing::Values(
        BodyCase{"PagedAllOf", 0, "",
                 R"({"useModel":"AdminStaff","useSort":"staffName",)"
                 R"("useMessage":"Staff Info","useWhere":{"$and":)"
                 R"([{"status":1}]},"useLimit":25,"usePage":1})"},
        BodyCase{"NotDeleted", 1, "",
                 R"({"useModel":"AccessLevel","useSort":"accessName",)"
                 R"("useMessage":"Access Level","useWhere":{"$and":)"
                 R"([{"status":{"$ne":0}}]},"useLimit":25,"usePage":1})"},
        BodyCase{"NullSortUnpagedPlain", 2, "Ra",
                 R"({"useModel":"AdminStaff","useSort":null,"useMessage":"Staff Search",)"
                 R"("useWhere":{"staffName":{"$regex":"Ra","$options":"i"},"status":1}})"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FrameworkTest, ASearchOnlyTabStartsIdleAndAsksNothingWithoutText)
{
    // Each call uses a fresh controller that was never started, so this is the state before any
    // load: the first tab shows its skeleton, the search tab does not.
    EXPECT_TRUE(FixtureStaffController().tab1()->showsSkeleton());
    EXPECT_FALSE(FixtureStaffController().tab3()->showsSkeleton()) << "idle from the start";
    // With no search text the reload ends before it raises the loading flag, so the tab is not
    // left waiting for an answer that cannot come.
    page.reload(2, QStringLiteral("topTabBar"));
    EXPECT_FALSE(page.tab3()->isLoading());
    EXPECT_TRUE(server.noRequestWithin(200ms));
}

// Records go back as the server sent them, whatever the reader would write.
struct SentBackCase
{
    const char *name;
    Json change; // keys replaced in a listed staff record
};

class RowsSentBackTest : public FrameworkTest, public ::testing::WithParamInterface<SentBackCase>
{};

TEST_P(RowsSentBackTest, Unchanged)
{
    Json record = staffRecord("s9", "Mira");
    // A key the record already has keeps its place and gets the new value; an unknown key is added
    // at the end. The same record is then both the answer and the expected text.
    for (const auto &[key, value] : GetParam().change.items())
        record[key] = value;
    server.answerOnce("common/getAll", listAnswer({record}));
    page.reload(0, QStringLiteral("Server"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return page.tab1()->data()->count() == 1; }, 5000));
    // Comparing the dumps covers key order and number form too: 2.50 is written as 2.5 on both
    // sides.
    EXPECT_EQ(page.tab1()->data()->recordJson(0).dump(), record.dump());
    page.openForm(QStringLiteral("EDIT"), QStringLiteral("s9"));
    EXPECT_EQ(page.currentForm()->field("staffName")->value(), "Mira");
}

// Each record would differ if it were rebuilt from the values read: a date in another form, keys
// the reader does not know, or a record nested inside.
INSTANTIATE_TEST_SUITE_P(
    Records, RowsSentBackTest,
    ::testing::Values(
        SentBackCase{"DateWithoutMilliseconds", {{"createdAt", "2024-03-05T10:00:00Z"}}},
        SentBackCase{"KeysUnknownToTheReader", {{"branch", "North"}, {"rank", 2.50}}},
        SentBackCase{"NestedDate", {{"accessLevel", support::levelRecord("a2", "Desk")}}}),
    [](const auto &info) { return std::string(info.param.name); });

// The read adds to what a tab holds: the first tab goes from 2 to 4 rows, and the third from 0 to
// 2. A refused read returns false and leaves the third tab's two rows alone.
TEST_F(FrameworkTest, OneReadFillsTwoTabs)
{
    const Json docs = Json::array({staffRecord("s7", "Zoya"), staffRecord("s8", "Yash")});
    ASSERT_TRUE(page.fillStaffTabsFrom(docs));
    EXPECT_EQ(page.tab1()->data()->count(), 4);
    EXPECT_EQ(page.tab3()->data()->count(), 2);
    EXPECT_EQ(page.tab3()->data()->recordJson(1).dump(), docs[1].dump());
    EXPECT_FALSE(page.fillStaffTabsFrom(Json::array({{{"_id", "x"}}}))) << "a refused read";
    EXPECT_EQ(page.tab3()->data()->count(), 2);
}

// A row's values are made when a view first asks for it; until then the row is still found
// by its id and keeps the JSON received.
TEST_F(FrameworkTest, ARowNeverShownIsFoundByIdAndShowsItsRecordWhenAskedFor)
{
    Json late = staffRecord("s9", "Ira");
    late["branch"] = "North"; // unknown to the reader: received, not shown
    ASSERT_TRUE(page.fillStaffTabsFrom(Json::array({staffRecord("s8", "Yash"), late})));
    RecordListModel *rows = page.tab1()->data();
    ASSERT_EQ(rows->count(), 4);

    // SetUp loaded rows 0 and 1, so "s8" is row 2 and "s9" row 3. An unknown id gives -1.
    EXPECT_EQ(rows->indexOfId(QStringLiteral("s9")), 3);
    EXPECT_EQ(rows->indexOfId(QStringLiteral("nobody")), -1);
    // get() holds the reader's keys, so "branch" is absent here, while recordJson() still returns
    // it with the rest of the received record.
    const QVariantMap shown = rows->get(3);
    EXPECT_EQ(shown.value(QStringLiteral("staffName")).toString(), "Ira");
    EXPECT_FALSE(shown.contains(QStringLiteral("branch")));
    EXPECT_EQ(rows->recordJson(3).dump(), late.dump());
    // A key's role number is Qt::UserRole plus its position in keys(), so it is worked out here
    // and not fixed.
    const int nameRole = Qt::UserRole + int(rows->keys().indexOf("staffName"));
    EXPECT_EQ(rows->data(rows->index(2), nameRole).toString(), "Yash");
}

// A row's texts travel with its other roles: a list emptied and filled at once with other
// records shows the new records' texts at the same rows, and a change of what the texts
// depend on reaches the rows that are already shown.
TEST_F(FrameworkTest, RowTextsComeFromTheRowsOwnRecord)
{
    RecordList<StaffInfo> rows;
    Tester tester(&rows, Tester::FailureReportingMode::Fatal);
    QString prefix = QStringLiteral("Hello ");
    // The prefix is captured by reference, so the maker uses its current value whenever texts are
    // made. The local must outlive those calls.
    rows.setRowTexts([&prefix](const StaffInfo &staff, std::size_t row) {
        return QVariantMap{
            {QStringLiteral("title"), prefix + QString::fromStdString(staff.staffName)},
            {QStringLiteral("row"), int(row)}};
    });
    ASSERT_EQ(rows.roleNames().value(rows.textsRole()), "texts");
    const auto texts = [&rows](int row) {
        return rows.data(rows.index(row), rows.textsRole()).toMap();
    };
    // appendDocs gives back something that tests true when a document is refused, so false is the
    // good result here.
    ASSERT_FALSE(rows.appendDocs(Json::array({staffRecord("s1", "Asha")})));
    EXPECT_EQ(texts(0).value("title").toString(), "Hello Asha");

    // Clearing and filling follow each other without a return to the event loop. Texts kept by row
    // number would still say "Hello Asha" at row 0.
    rows.clear();
    ASSERT_FALSE(
        rows.appendDocs(Json::array({staffRecord("s7", "Zoya"), staffRecord("s8", "Yash")})));
    EXPECT_EQ(texts(0).value("title").toString(), "Hello Zoya");
    EXPECT_EQ(texts(1).value("row").toInt(), 1);

    QList<int> changedRoles;
    QObject::connect(&rows, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                         changedRoles = roles;
                     });
    prefix = QStringLiteral("Hi ");
    // Changing the prefix alone tells the model nothing; this call makes it emit dataChanged.
    // Naming just the texts role spares views from reading the other roles again.
    rows.refreshTexts();
    EXPECT_EQ(changedRoles, QList<int>{rows.textsRole()});
    EXPECT_EQ(texts(1).value("title").toString(), "Hi Yash");
    EXPECT_TRUE(texts(5).isEmpty()) << "outside the rows";

    RecordList<StaffInfo> plain;
    ASSERT_FALSE(plain.appendDocs(Json::array({staffRecord("s1", "Asha")})));
    EXPECT_TRUE(plain.data(plain.index(0), plain.textsRole()).toMap().isEmpty())
        << "a list without a maker of texts";
}

TEST_F(FrameworkTest, SummaryRowsFollowTheirSums)
{
    Tester tester(&page.levelSums, Tester::FailureReportingMode::Fatal);
    page.sumByLevel();
    // Both loaded staff records fall under one level, so there is one row, "Admin", with a count
    // of 2. A row outside the sums gives an empty map.
    ASSERT_EQ(page.levelSums.count(), 1);
    EXPECT_EQ(page.levelSums.get(0).value("accessName"), "Admin");
    EXPECT_EQ(page.levelSums.get(0).value("staffCount").toInt(), 2);
    EXPECT_TRUE(page.levelSums.get(5).isEmpty());
    page.levelSums.clear();
    EXPECT_EQ(page.levelSums.count(), 0);
}

TEST_F(FrameworkTest, LiveLookUpMakesNoController)
{
    // Registers how to make the controller without making it. findLive() returns null until find()
    // has made one, and the same object afterwards; a name that was never registered also gives
    // null.
    registry.lazyPut<FixtureStaffController>();
    EXPECT_EQ(registry.findLive<FixtureStaffController>(), nullptr);
    EXPECT_EQ(registry.findLive<FixtureStaffController>(), nullptr) << "still none made";
    EXPECT_EQ(registry.findLive<GlobalController>(), global);
    auto *made = registry.find<FixtureStaffController>();
    EXPECT_EQ(registry.findLive<FixtureStaffController>(), made);
    EXPECT_EQ(registry.findLive(QByteArrayLiteral("Unknown")), nullptr);
}

} // namespace
