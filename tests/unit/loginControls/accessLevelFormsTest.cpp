/*
 * Exercises the three forms of an access level: its name, its page access ticks and its activity
 * rights. SetUp shows the levels tab and loads two levels, because the forms read their record
 * from that list and each save repeats the list's last query with the changes added. A test then
 * opens a form, edits the recorded fields, saves and compares the request body as text. The same
 * controller serves all three forms, so it has to remember which one is open and for which level;
 * several tests check that this state is set, kept after a refusal and cleared when another form
 * opens.
 */
#include "loginControlsFixture.h"

#include "app/lockedFiles/models/menuTable.h"

namespace {

// Holds few keys on purpose: the ids and rights it lacks must show as allowed, and the notify
// keys, which have no field in the form, must survive a save.
const Json sales = levelRecord("lv1", "Sales Desk", 1, {{"loginControls", false}, {"home", true}},
                               {{"add_data", false}, {"notify1", 1}, {"notify2", 0}});
const Json owner = levelRecord("lv2", "Owner", 2);

// The start of each save body here, taken from the levels query. It ends with a comma and an open
// brace, so each test appends its own useData and the closing brace.
const char *levelQuery = R"({"useModel":"AccessLevel","useSort":"accessName","useMessage":)"
                         R"("Access Level","useWhere":{"$and":[{"status":{"$ne":0}}]},)"
                         R"("useLimit":1000,"usePage":1,)";

class AccessLevelFormsTest : public LoginControlsTest
{
protected:
    void SetUp() override
    {
        LoginControlsTest::SetUp();
        server.answer("common/getAll", listAnswer({sales, owner}));
        // The query sent by this load is the one the save bodies repeat, so the test has to wait
        // until it is finished.
        page->selectTab(1); // the levels tab is shown and loads
        ASSERT_TRUE(QTest::qWaitFor([this] { return !page->tab2()->isLoading(); }, 5000));
        ASSERT_EQ(page->tab2()->data()->count(), 2);
        // Removes the list loads, so that later checks on getAll see just the reload after a save.
        server.clearRequests();
    }

    // Scripts the answer before pressing save, then returns the single request sent to that
    // command. Use it only with a form open and when one such request is expected.
    RecordedRequest saved(const std::string &command)
    {
        server.answer(command, ScriptedAnswer::json(R"({"message":"Access Level Saved"})"));
        pressSave();
        return onlyRequestTo(command);
    }
    void tick(const char *key, bool on)
    {
        FormField *f = openedField(QString::fromUtf8(key));
        // Stops this helper alone and marks the test as failed; the calling test goes on.
        ASSERT_NE(f, nullptr) << key;
        f->setValue(on);
    }
};

TEST_F(AccessLevelFormsTest, NewLevelSendsOnlyItsName)
{
    page->openForm(QStringLiteral("NEW"));
    ASSERT_EQ(pages->opened.size(), 1u);
    EXPECT_EQ(openedForm()["formTitle"].toString(), "Access Level");
    EXPECT_EQ(openedKeys(), (std::vector<std::string>{"accessName"}));
    // Validating the empty form puts the error on the field. Setting a value afterwards clears it
    // without another validate call.
    EXPECT_FALSE(openedFields()->validate());
    EXPECT_EQ(openedField("accessName")->error(), "This is Required");
    openedField("accessName")->setValue(QStringLiteral("Manager"));
    EXPECT_EQ(openedField("accessName")->error(), "") << "checked as it is edited";

    const RecordedRequest sent = saved("common/insertOne");
    EXPECT_EQ(sent.method, "POST");
    // A new level has no id yet, so the body ends after useData, with no useUpdateWhere.
    EXPECT_EQ(sent.body, std::string(levelQuery) + R"("useData":{"accessName":"Manager"}})");
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(pages->closed, 1);
    // The reload follows the save on its own, so it is waited for separately.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !server.requestsTo("common/getAll").empty(); }, 5000));
    EXPECT_EQ(server.requestsTo("common/getAll").front().json()["useModel"], "AccessLevel");
}

TEST_F(AccessLevelFormsTest, RenameSendsTheIdWithoutSkippingTheMiddleWare)
{
    page->openForm(QStringLiteral("EDIT"), QStringLiteral("lv1"));
    ASSERT_EQ(pages->opened.size(), 1u);
    EXPECT_TRUE(openedForm()["showDelete"].toBool());
    EXPECT_EQ(openedField("accessName")->value().toString(), "Sales Desk");
    openedField("accessName")->setValue(QStringLiteral("Front Desk"));
    const RecordedRequest sent = saved("common/updateOne");
    EXPECT_EQ(sent.method, "PUT");
    // Unlike the saves of the two rights forms, a rename carries no skipMiddleWare key. The id
    // goes in useUpdateWhere and the name is the sole data.
    EXPECT_EQ(sent.body, std::string(levelQuery) +
                             R"("useData":{"accessName":"Front Desk"},"useUpdateWhere":"lv1"})");
}

TEST_F(AccessLevelFormsTest, PageAccessHasOneTickPerMenuIdInTableOrder)
{
    page->initControlsForm(QStringLiteral("lv1"), QStringLiteral("PAGE_EDIT_CONTROLS"));
    ASSERT_EQ(pages->opened.size(), 1u);
    EXPECT_EQ(openedForm()["formTitle"].toString(), "Page Access Controls");
    // A rights form always edits an existing level, so the mode is EDIT, but it offers no delete.
    EXPECT_EQ(openedForm()["formMode"].toString(), "EDIT");
    EXPECT_FALSE(openedForm()["showDelete"].toBool());
    EXPECT_TRUE(page->isPageControlsForm());
    EXPECT_EQ(page->formEditReference(), "lv1");

    std::vector<std::string> ids;
    for (const MenuEntryDeclaration &entry : MenuTable::entries())
        ids.emplace_back(entry.id);
    // Fails when a menu entry is added or removed, which also changes the ticks and the saved
    // body.
    ASSERT_EQ(ids.size(), 24u);
    EXPECT_EQ(openedKeys(), ids);
    // The level stores false for loginControls and true for home, and has no entry for master, so
    // the three lines cover a stored refusal, a stored permission and the default.
    EXPECT_EQ(openedField("loginControls")->value(), false);
    EXPECT_EQ(openedField("home")->value(), true);
    EXPECT_EQ(openedField("master")->value(), true) << "an id the level lacks is allowed";
    EXPECT_TRUE(openedField("modelBrand")->extra().value("indent").toBool());
    EXPECT_FALSE(openedField("master")->extra().value("indent").toBool());

    tick("purchaseStock", false);
    const RecordedRequest sent = saved("common/updateOne");
    Json controls = Json::object();
    // The save writes all 24 ids, not just the changed one: loginControls stays false as stored,
    // purchaseStock was just unticked, and the other 22 are true, including those the level had no
    // entry for.
    for (const std::string &id : ids)
        controls[id] = id != "loginControls" && id != "purchaseStock";
    EXPECT_EQ(sent.method, "PUT");
    EXPECT_EQ(sent.body, std::string(levelQuery) + R"("useData":{"pageControls":)" +
                             controls.dump() +
                             R"(},"useUpdateWhere":"lv1","skipMiddleWare":true})");
}

TEST_F(AccessLevelFormsTest, ActivityAccessShowsMissingRightsAsAllowedAndKeepsOtherKeys)
{
    page->initControlsForm(QStringLiteral("lv1"), QStringLiteral("EDIT_CONTROLS"));
    ASSERT_EQ(pages->opened.size(), 1u);
    EXPECT_EQ(openedForm()["formTitle"].toString(), "Activity Access Controls");
    EXPECT_TRUE(page->isActivityControlsForm());
    EXPECT_FALSE(page->isPageControlsForm());
    EXPECT_EQ(openedKeys(), (std::vector<std::string>{"add_data", "edit_data", "delete_data"}));
    EXPECT_EQ(openedField("add_data")->value(), false);
    EXPECT_EQ(openedField("edit_data")->value(), true);
    EXPECT_EQ(openedField("delete_data")->value(), true);

    // Saved unchanged: no right is taken away, and the notify keys stay.
    const RecordedRequest sent = saved("common/updateOne");
    // The stored keys keep their places, add_data, notify1 and notify2, and the two rights the
    // level lacked are added behind them as true. Writing just the three fields would lose the
    // notify values.
    EXPECT_EQ(sent.body, std::string(levelQuery) +
                             R"("useData":{"activityControls":{"add_data":false,"notify1":1,)"
                             R"("notify2":0,"edit_data":true,"delete_data":true}},)"
                             R"("useUpdateWhere":"lv1","skipMiddleWare":true})");
}

TEST_F(AccessLevelFormsTest, ActivityChangesOverwriteOnlyTheThreeRights)
{
    page->initControlsForm(QStringLiteral("lv1"), QStringLiteral("EDIT_CONTROLS"));
    tick("add_data", true);
    tick("delete_data", false);
    // Here add_data changes from false to true in place, and delete_data is added as false. The
    // notify values are the same as before.
    EXPECT_EQ(saved("common/updateOne").json()["useData"].dump(),
              R"({"activityControls":{"add_data":true,"notify1":1,"notify2":0,)"
              R"("edit_data":true,"delete_data":false}})");
}

TEST_F(AccessLevelFormsTest, AddNewAfterLeavingARightsFormCreatesALevel)
{
    page->initControlsForm(QStringLiteral("lv1"), QStringLiteral("PAGE_EDIT_CONTROLS"));
    ASSERT_TRUE(page->isPageControlsForm());
    // Opening the name form has to clear both the rights mode and the level id. If lv1 stayed
    // behind, the save could go out as an update of that level instead of an insert.
    page->openForm(QStringLiteral("NEW")); // the rights form was left without saving
    EXPECT_FALSE(page->isPageControlsForm());
    // For a new record the reference is the text "0", not an empty one.
    EXPECT_EQ(page->formEditReference(), "0");
    openedField("accessName")->setValue(QStringLiteral("Stock Room"));
    const RecordedRequest sent = saved("common/insertOne");
    EXPECT_EQ(sent.json()["useData"].dump(), R"({"accessName":"Stock Room"})");
    EXPECT_TRUE(server.requestsTo("common/updateOne").empty());
}

TEST_F(AccessLevelFormsTest, UnknownKindsAndMissingLevelsOpenNothing)
{
    // The first call names a level that exists with a kind that doesn't; the others use known
    // kinds or modes with a level that isn't in the list. None of them may open a form or leave a
    // rights mode set.
    page->initControlsForm(QStringLiteral("lv1"), QStringLiteral("SOMETHING"));
    page->initControlsForm(QStringLiteral("gone"), QStringLiteral("PAGE_EDIT_CONTROLS"));
    page->initControlsForm(QStringLiteral("gone"), QStringLiteral("EDIT_CONTROLS"));
    page->openForm(QStringLiteral("EDIT"), QStringLiteral("gone"));
    EXPECT_TRUE(pages->opened.empty());
    EXPECT_FALSE(page->isPageControlsForm());
    EXPECT_FALSE(page->isActivityControlsForm());
}

TEST_F(AccessLevelFormsTest, RightsFormsNeedTheEditRight)
{
    // This staff member's level refuses edit_data and says nothing about add_data, which therefore
    // counts as allowed.
    Json staff = staffRecord(
        "me1", "Meera", levelRecord("lv3", "Manager", 1, Json::object(), {{"edit_data", false}}));
    signIn(staff);
    page->initControlsForm(QStringLiteral("lv1"), QStringLiteral("PAGE_EDIT_CONTROLS"));
    page->initControlsForm(QStringLiteral("lv1"), QStringLiteral("EDIT_CONTROLS"));
    page->openForm(QStringLiteral("EDIT"), QStringLiteral("lv1"));
    EXPECT_TRUE(pages->opened.empty());
    // Each of the three refused attempts shows its own warning.
    EXPECT_EQ(banners.shown().size(), 3u);
    EXPECT_EQ(banners.shown().front(), (Banner{"warning", "Limited Access!"}));
    page->openForm(QStringLiteral("NEW")); // adding is still allowed
    EXPECT_EQ(pages->opened.size(), 1u);
}

TEST_F(AccessLevelFormsTest, DeleteWritesStatusZeroThroughTheLastLevelQuery)
{
    page->openForm(QStringLiteral("EDIT"), QStringLiteral("lv1"));
    server.answer("common/updateOne", ScriptedAnswer::json(R"({"message":"Deleted"})"));
    pressDelete();
    const RecordedRequest sent = onlyRequestTo("common/updateOne");
    // The delete is an update that sets status to 0. Its id and its two flags come after useData,
    // and the query in front is the levels query, not that of the other tab.
    EXPECT_EQ(sent.body, std::string(levelQuery) +
                             R"("useData":{"status":0},"useUpdateWhere":"lv1",)"
                             R"("skipMiddleWare":true,"isDelete":true})");
    ASSERT_TRUE(waitUntilIdle());
    // The reload must ask for levels again, which shows that it went to the tab the record was
    // deleted from.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !server.requestsTo("common/getAll").empty(); }, 5000));
    EXPECT_EQ(server.requestsTo("common/getAll").front().json()["useModel"], "AccessLevel");
}

TEST_F(AccessLevelFormsTest, ARefusedRightsSaveKeepsTheFormOpen)
{
    page->initControlsForm(QStringLiteral("lv1"), QStringLiteral("EDIT_CONTROLS"));
    server.answer("common/updateOne", ScriptedAnswer::error(422, "ValidationError: Not Allowed"));
    pressSave();
    ASSERT_TRUE(server.waitForRequests(1));
    // The busy state has to end after a refusal as well, or a second save could not start.
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(pages->closed, 0);
    EXPECT_EQ(banners.shown().back(), (Banner{"error", "Not Allowed"}));
    EXPECT_TRUE(page->isActivityControlsForm()) << "a second try saves the same form";
}

} // namespace
