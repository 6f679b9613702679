/*
 * Checks the staff login form from opening to the request it sends, and what follows the answer.
 * SetUp signs in, loads the levels and then the staff, because the form takes its record from the
 * staff list and its level choices from the levels. A test opens the form with openNew or
 * openEdit, changes fields through set and pickLevel, and calls saved to press Save and get the
 * request. A successful save or delete closes the form and reloads the staff list; a failed one
 * leaves it open.
 */
#include "loginControlsFixture.h"

#include "app/lockedFiles/models/searchableDropDown.h"
#include "app/lockedFiles/uploads/mediaUploads.h"
#include "app/lockedFiles/uploads/uploadTarget.h"

namespace {

const Json counter = levelRecord("lv1", "Counter");
const Json owner = levelRecord("lv2", "Owner", 2);
// Level lv3 is not among the levels SetUp loads, so this member's own form opens with no level
// picked.
const Json me = staffRecord("me1", "Meera", levelRecord("lv3", "Manager"));

// The start of each staff write: the last staff list query, left open after its final comma so
// that a test can append "useData" and the rest.
const char *staffQuery = R"({"useModel":"AdminStaff","useSort":"staffName","useMessage":)"
                         R"("Staff Info","useWhere":{"$and":[{"status":1}]},"useLimit":1000,)"
                         R"("usePage":1,)";

class StaffFormTest : public LoginControlsTest
{
protected:
    void SetUp() override
    {
        LoginControlsTest::SetUp();
        signIn(me);
        loadLevels({counter, owner});
        // Each record has its part: s1 has a custom level, s2 an administrator level and a stored
        // photo, and me1 is the signed-in member.
        const std::vector<Json> staff{staffRecord("s1", "Asha", counter),
                                      staffRecord("s2", "Ravi", owner, "p2.jpg"), me};
        loadStaff(staff);
        server.answer("common/getAll", listAnswer(staff)); // the reloads after saves
        // The loads above would otherwise count as requests of the test, and their banners as its
        // banners.
        server.clearRequests();
        banners.clear();
    }

    void openNew() { page->openForm(QStringLiteral("NEW")); }
    void openEdit(const char *id) { page->openForm(QStringLiteral("EDIT"), QString::fromUtf8(id)); }
    // Sets a field of the opened form as typing would, so rules that react to a change run too. A
    // key the form does not have fails the test.
    void set(const char *key, const QVariant &value)
    {
        FormField *f = openedField(QString::fromUtf8(key));
        ASSERT_NE(f, nullptr) << key;
        f->setValue(value);
    }
    // Picks the offered level with this id.
    void pickLevel(const QString &id)
    {
        FormField *pick = openedField(QStringLiteral("accessLevel"));
        ASSERT_NE(pick, nullptr);
        // The field's value is a whole option, not an id, so the matching option itself is handed
        // over. Reaching the end of the loop means the level was not offered.
        for (const QVariant &option : pick->options()) {
            if (option.value<SearchableDropDown>().id == id)
                return pick->setValue(option);
        }
        FAIL() << "level not offered: " << id.toStdString();
    }
    // Needs an open form with the level field. It reads the id out of the picked option.
    QString pickedLevel() const
    {
        return openedField(QStringLiteral("accessLevel"))->value().value<SearchableDropDown>().id;
    }
    // Returns the options' display texts, such as "Counter", in the order offered, not their ids.
    std::vector<std::string> offeredLevels() const
    {
        std::vector<std::string> ids;
        for (const QVariant &option : openedField(QStringLiteral("accessLevel"))->options())
            ids.push_back(option.value<SearchableDropDown>().mainValue.toStdString());
        return ids;
    }
    // The answer is scripted before the press so that the request finds it waiting. It returns
    // once the request is recorded, which may be before the page has handled the answer; tests
    // that look at the closed form or the reload wait for that themselves.
    RecordedRequest saved(const std::string &command)
    {
        server.answer(command, ScriptedAnswer::json(R"({"message":"Staff Info Saved"})"));
        pressSave();
        return onlyRequestTo(command);
    }
};

TEST_F(StaffFormTest, NewLoginFormAndItsInsert)
{
    openNew();
    ASSERT_EQ(pages->opened.size(), 1u);
    EXPECT_EQ(openedForm()["formTitle"].toString(), "Staff Info");
    EXPECT_EQ(openedForm()["formMode"].toString(), "NEW");
    EXPECT_FALSE(openedForm()["showDelete"].toBool());
    // A new login has neither "enablePassword" nor "removeLogin"; its password field is shown from
    // the start.
    EXPECT_EQ(openedKeys(), (std::vector<std::string>{"profileImage", "accessLevel", "staffName",
                                                      "staffContact", "staffPassword"}));
    EXPECT_TRUE(page->passwordEnabled());
    EXPECT_EQ(page->formEditReference(), "0");
    EXPECT_FALSE(openedFields()->validate()) << "level, name, contact and password are required";
    EXPECT_EQ(openedField("staffPassword")->error(), "This is Required");

    pickLevel(QStringLiteral("lv1"));
    set("staffName", QStringLiteral("Neha"));
    set("staffContact", QStringLiteral("9123456789"));
    set("staffPassword", QStringLiteral("abc"));
    // "abc" has 3 of the 6 characters required, so this press stops at the form. The insert found
    // further down is the only one, which shows that nothing was sent here.
    pressSave();
    EXPECT_EQ(openedField("staffPassword")->error(), "Minimum 6 Characters Required");
    set("staffPassword", QStringLiteral("secret1"));

    const RecordedRequest sent = saved("common/insertOne");
    EXPECT_EQ(sent.method, "POST");
    // An insert has no "useUpdateWhere". The password travels inside "useData", and
    // "useForPassword" names the key that holds it.
    EXPECT_EQ(sent.body, std::string(staffQuery) +
                             R"("useData":{"profileImage":"","accessLevel":"lv1","staffName":)"
                             R"("Neha","staffContact":"9123456789","staffPassword":"secret1"},)"
                             R"("useForPassword":"staffPassword"})");
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(pages->closed, 1);
    EXPECT_EQ(banners.shown().back(), (Banner{"success", "Staff Info Saved"}));
    // The reload starts only after the save is answered, so it has to be waited for. SetUp emptied
    // the log, which makes this the first list request in it.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return server.requestsTo("common/getAll").size() == 1; }, 5000))
        << "the staff list reloads";
    EXPECT_EQ(server.requestsTo("common/getAll").front().json()["useModel"], "AdminStaff");
}

TEST_F(StaffFormTest, EditWithoutChangingThePasswordSendsNoPassword)
{
    openEdit("s1");
    ASSERT_EQ(pages->opened.size(), 1u);
    EXPECT_EQ(openedForm()["formMode"].toString(), "EDIT");
    EXPECT_TRUE(openedForm()["showDelete"].toBool());
    EXPECT_EQ(page->formEditReference(), "s1");
    EXPECT_FALSE(page->passwordEnabled());
    // The password field is part of the form but hidden until "enablePassword" is ticked.
    EXPECT_EQ(openedKeys(), (std::vector<std::string>{"profileImage", "accessLevel", "staffName",
                                                      "staffContact", "enablePassword",
                                                      "staffPassword (hidden)", "removeLogin"}));
    EXPECT_EQ(pickedLevel(), "lv1");
    EXPECT_EQ(openedField("staffName")->value().toString(), "Asha");
    EXPECT_EQ(openedField("staffPassword")->value().toString(), "")
        << "the stored password never reaches the form";

    const RecordedRequest sent = saved("common/updateOne");
    EXPECT_EQ(sent.method, "PUT");
    // The hidden password is left out of "useData", while both tick boxes are sent as false.
    // "useForPassword" is sent all the same, and "useUpdateWhere" holds the record's id.
    EXPECT_EQ(sent.body,
              std::string(staffQuery) +
                  R"("useData":{"profileImage":"","accessLevel":"lv1","staffName":"Asha",)"
                  R"("staffContact":"9876543210","enablePassword":false,"removeLogin":false},)"
                  R"("useForPassword":"staffPassword","useUpdateWhere":"s1"})");
}

TEST_F(StaffFormTest, ChangePasswordShowsTheFieldAndSendsIt)
{
    openEdit("s1");
    set("enablePassword", true);
    EXPECT_TRUE(page->passwordEnabled());
    EXPECT_TRUE(openedField("staffPassword")->shown());
    // Ticking the box makes the empty password field required as well as visible.
    EXPECT_FALSE(openedFields()->validate());
    EXPECT_EQ(openedField("staffPassword")->error(), "This is Required");
    set("staffPassword", QStringLiteral("newpass"));

    const RecordedRequest sent = saved("common/updateOne");
    // Values follow the order of the form's fields, so the password sits between "enablePassword"
    // and "removeLogin".
    EXPECT_EQ(sent.json()["useData"].dump(),
              R"({"profileImage":"","accessLevel":"lv1","staffName":"Asha",)"
              R"("staffContact":"9876543210","enablePassword":true,"staffPassword":"newpass",)"
              R"("removeLogin":false})");
}

TEST_F(StaffFormTest, APasswordTypedThenUntickedIsNotSent)
{
    openEdit("s1");
    set("enablePassword", true);
    set("staffPassword", QStringLiteral("abc")); // too short, but no longer asked for
    set("enablePassword", false);
    // A hidden field is neither checked nor sent; otherwise the 3-character text would block this
    // save.
    EXPECT_FALSE(openedField("staffPassword")->shown());
    const RecordedRequest sent = saved("common/updateOne");
    EXPECT_FALSE(sent.json()["useData"].contains("staffPassword"));
    EXPECT_EQ(sent.json()["useData"]["enablePassword"], false);
}

TEST_F(StaffFormTest, RemoveAllLoginsSendsAnEmptyTokenList)
{
    openEdit("s1");
    set("removeLogin", true);
    const RecordedRequest sent = saved("common/updateOne");
    // Ticking the box adds an empty "loginToken" list after the form's own values. Unticked, the
    // key is missing altogether, so the stored tokens are not part of the update.
    EXPECT_EQ(sent.json()["useData"].dump(),
              R"({"profileImage":"","accessLevel":"lv1","staffName":"Asha",)"
              R"("staffContact":"9876543210","enablePassword":false,"removeLogin":true,)"
              R"("loginToken":[]})");
}

TEST_F(StaffFormTest, OwnLoginOffersNoRemoveAllLogins)
{
    openEdit("me1");
    ASSERT_EQ(pages->opened.size(), 1u);
    // The field is absent rather than hidden, so neither "removeLogin" nor "loginToken" can get
    // into the update.
    EXPECT_EQ(openedField("removeLogin"), nullptr);
    pickLevel(QStringLiteral("lv1")); // the member's own level is not among the loaded ones
    const RecordedRequest sent = saved("common/updateOne");
    EXPECT_FALSE(sent.json()["useData"].contains("removeLogin"));
    EXPECT_FALSE(sent.json()["useData"].contains("loginToken"));
    EXPECT_EQ(sent.json()["useUpdateWhere"], "me1");
}

TEST_F(StaffFormTest, AdministratorLoginsCannotBeDeleted)
{
    // The level of s2 has status 2. Opening s1 afterwards shows that the flag is worked out anew
    // for each opening.
    openEdit("s2");
    EXPECT_FALSE(openedForm()["showDelete"].toBool());
    openEdit("s1");
    EXPECT_TRUE(openedForm()["showDelete"].toBool());
}

TEST_F(StaffFormTest, StoredPhotoIsKeptOrRemoved)
{
    openEdit("s2");
    // Opening the form puts the stored file name into the photo area, so a save without changes
    // sends the same name back.
    EXPECT_EQ(page->photo()->firstImageName(), "p2.jpg");
    EXPECT_TRUE(page->photo()->isFileSelected());
    EXPECT_EQ(saved("common/updateOne").json()["useData"]["profileImage"], "p2.jpg");
    ASSERT_TRUE(waitUntilIdle());
    // The next opening reads its record from the list, so the reload must be complete with its 3
    // rows. Clearing the log before that could also let the late reload slip into the next step.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !page->tab1()->isLoading() && page->tab1()->data()->count() == 3; }, 5000))
        << "the list reloads after the save";
    server.clearRequests();

    openEdit("s2");
    // The scripted list still holds "p2.jpg", so the photo is there to be removed. Removing it
    // sends an empty name instead of leaving the key out.
    removeImage(page->photo(), QStringLiteral("firstImage"));
    EXPECT_EQ(saved("common/updateOne").json()["useData"]["profileImage"], "");
    ASSERT_TRUE(waitUntilIdle());

    openNew(); // a new form starts without the last photo
    EXPECT_EQ(page->photo()->firstImageName(), "");
    EXPECT_FALSE(page->photo()->isFileSelected());
}

TEST_F(StaffFormTest, EveryLiveLevelIsOfferedEvenWhileTheLevelTabIsSearched)
{
    // Narrows the level tab to one row, so the tab alone can no longer supply all the choices.
    server.answerOnce("common/getAll", listAnswer({counter}));
    page->searchEdited(1, QStringLiteral("coun"));
    page->searchSubmitted(1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page->tab2()->isLoading(); }, 5000));
    ASSERT_EQ(page->tab2()->data()->count(), 1);
    server.clearRequests();

    const Json added = levelRecord("lv4", "Cashier");
    // The 100 ms delay leaves time to look at the choices the form starts with before the full
    // list arrives.
    server.answerOnce("common/getAll", listAnswer({added, counter, owner}).after(100ms));
    openEdit("s2");
    EXPECT_EQ(offeredLevels(), (std::vector<std::string>{"Counter", "Owner"}))
        << "the levels of the last whole list, until all live ones are in";
    EXPECT_EQ(pickedLevel(), "lv2");
    // Opening the form asks for the levels without the search condition, though the tab's search
    // is still set.
    EXPECT_EQ(onlyRequestTo("common/getAll").body,
              R"({"useModel":"AccessLevel","useSort":"accessName","useMessage":"Access Level",)"
              R"("useWhere":{"$and":[{"status":{"$ne":0}}]},"useLimit":1000,"usePage":1})");
    ASSERT_TRUE(QTest::qWaitFor([this] { return offeredLevels().size() == 3; }, 5000));
    EXPECT_EQ(offeredLevels(), (std::vector<std::string>{"Cashier", "Counter", "Owner"}));
    // Replacing the choices must not lose the pick that was made from the earlier ones.
    EXPECT_EQ(pickedLevel(), "lv2");
    EXPECT_EQ(page->tab2()->data()->count(), 1) << "the searched tab stays as it is";
}

TEST_F(StaffFormTest, AStoredLevelThatIsNotOfferedShowsUnpicked)
{
    // Level lvX has status 0 and is not in the loaded list, so no option matches the stored id.
    loadStaff({staffRecord("s9", "Old", levelRecord("lvX", "Deleted Level", 0))});
    server.clearRequests();
    openEdit("s9");
    ASSERT_EQ(pages->opened.size(), 1u);
    EXPECT_FALSE(openedField("accessLevel")->value().isValid());
    pressSave();
    EXPECT_EQ(openedField("accessLevel")->error(), "This is Required");
    // Covers both steps: the missing pick stops the save, and opening the form asked for no
    // levels, since the tab is not searched and already has the whole list.
    EXPECT_TRUE(server.noRequestWithin(200ms));
}

// A contact typed under a shop's country code, with the error expected; an empty error means it is
// accepted.
struct ContactCase
{
    const char *countryCode;
    const char *contact;
    const char *error;
};

TEST_F(StaffFormTest, ContactRulesFollowTheShopsCountry)
{
    // Under "91" exactly ten digits pass: 9 and 11 digits fail, and so does an empty field. Under
    // "1" the field may be empty or hold digits of another length, such as "123", but the letter
    // in "12a" fails.
    const std::vector<ContactCase> cases{
        {"91", "987654321", "Invalid Number"},
        {"91", "9876543210", ""},
        {"91", "98765432101", "Invalid Number"},
        {"91", "", "Invalid Number"},
        {"1", "", ""},
        {"1", "123", ""},
        {"1", "12a", "Invalid Number"},
    };
    for (const ContactCase &c : cases) {
        SCOPED_TRACE(std::string(c.countryCode) + " " + c.contact);
        // Signing in again changes the country code, and the form is opened after it so that its
        // contact field is built with the new rule.
        signIn(me, c.countryCode);
        openNew();
        set("staffContact", QString::fromUtf8(c.contact));
        openedField("staffContact")->validate();
        EXPECT_EQ(openedField("staffContact")->error().toStdString(), c.error);
    }
}

TEST_F(StaffFormTest, TheLevelPickIsCheckedAsItChanges)
{
    openNew();
    FormField *pick = openedField(QStringLiteral("accessLevel"));
    pickLevel(QStringLiteral("lv1"));
    EXPECT_EQ(pick->error(), "");
    // An invalid value clears the pick. The error appears at once, without validate or a press of
    // Save.
    pick->setValue(QVariant());
    EXPECT_EQ(pick->error(), "This is Required");
}

// A scripted failure of the save and the banner it must end with.
struct FailedSaveCase
{
    const char *name;
    ScriptedAnswer answer;
    Banner banner;
};

TEST_F(StaffFormTest, AFailedSaveKeepsTheFormOpen)
{
    // The refusal loses its "ValidationError: " prefix on the way to the banner. A dropped
    // connection and an unreadable answer get fixed texts of their own.
    const std::vector<FailedSaveCase> cases{
        {"refused",
         ScriptedAnswer::error(400, "ValidationError: Contact Already Exists"),
         {"error", "Contact Already Exists"}},
        {"no answer", ScriptedAnswer::closeConnection(), {"error", "Server Not Available!"}},
        {"malformed",
         ScriptedAnswer::json("{\"message\": "),
         {"error", "Could not read the server's answer"}},
    };
    // The form is opened once for all three cases, so each later press also shows that a failed
    // save can be tried again.
    openEdit("s1");
    for (const FailedSaveCase &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        banners.clear();
        server.answer("common/updateOne", c.answer);
        pressSave();
        ASSERT_TRUE(server.waitForRequests(1));
        // The page must have handled the failure before the checks for a reload or a closed form
        // mean anything.
        ASSERT_TRUE(waitUntilIdle());
        EXPECT_TRUE(server.noRequestWithin(100ms, "common/getAll")) << "no reload";
        EXPECT_EQ(pages->closed, 0);
        // Calling back() on an empty list is undefined, so the test stops here if no banner was
        // shown.
        ASSERT_FALSE(banners.shown().empty());
        EXPECT_EQ(banners.shown().back(), c.banner);
        EXPECT_TRUE(server.requestsTo("common/getAll").empty()) << "no reload";
    }
}

TEST_F(StaffFormTest, ASecondPressWhileSavingSendsNothing)
{
    openEdit("s1");
    // The 200 ms delay keeps the first save unanswered while the second press comes.
    server.answer("common/updateOne", ScriptedAnswer::json(R"({"message":"Saved"})").after(200ms));
    pressSave();
    pressSave();
    // The two requests are the save and the list reload that follows it, not two saves.
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_TRUE(server.noRequestWithin(300ms, "common/updateOne"));
    EXPECT_EQ(server.requestsTo("common/updateOne").size(), 1u);
}

TEST_F(StaffFormTest, DeleteWritesStatusZeroThroughTheLastStaffQuery)
{
    openEdit("s1");
    server.answer("common/updateOne", ScriptedAnswer::json(R"({"message":"Staff Deleted"})"));
    pressDelete();
    const RecordedRequest sent = onlyRequestTo("common/updateOne");
    EXPECT_EQ(sent.method, "PUT");
    // A delete is an update that sets the status to 0, and the list query, which wants status 1,
    // then leaves the record out. Its data holds no form values, and "useForPassword" is missing.
    EXPECT_EQ(sent.body, std::string(staffQuery) +
                             R"("useData":{"status":0},"useUpdateWhere":"s1",)"
                             R"("skipMiddleWare":true,"isDelete":true})");
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(pages->closed, 1);
    EXPECT_EQ(banners.shown().back(), (Banner{"success", "Staff Deleted"}));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !server.requestsTo("common/getAll").empty(); }, 5000));
}

TEST_F(StaffFormTest, WithoutTheRightsNoFormOpens)
{
    Json limited = me;
    // Here the level's activity controls deny the forms, one for adding and one for editing, and
    // each attempt gives a banner of its own.
    limited["accessLevel"]["activityControls"] = {{"add_data", false}, {"edit_data", false}};
    signIn(limited);
    openNew();
    openEdit("s1");
    EXPECT_TRUE(pages->opened.empty());
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"warning", "Limited Access!"},
                                                    {"warning", "Limited Access!"}}));
}

TEST_F(StaffFormTest, NoRequestEverCarriesTheStoredPassword)
{
    openEdit("s1");
    set("enablePassword", true);
    set("staffPassword", QStringLiteral("changed1"));
    saved("common/updateOne");
    ASSERT_TRUE(waitUntilIdle());
    // The second opening needs the row from the reloaded list, so the reload has to be over first.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !page->tab1()->isLoading() && page->tab1()->data()->count() == 3; }, 5000));
    openEdit("s1");
    pressDelete();
    // The save and the delete both go to common/updateOne, and the answer scripted by saved serves
    // both. Waiting for the second one puts the delete into the log before it is searched.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return server.requestsTo("common/updateOne").size() == 2; }, 5000));
    for (const RecordedRequest &request : server.requests())
        EXPECT_EQ(request.body.find("stored-secret"), std::string::npos) << request.body;
}

} // namespace
