/*
 * Follows a delete from the form page's delete action to the request, the banner and the reload.
 * SetUp loads a list with one record and opens that record for editing, since the delete action is
 * handed over with the opened form and the request is built on the last list query. It then clears
 * banners and requests, so the tests count just what the delete causes. The cases cover success, a
 * refused request, a double press and a missing right.
 */
#include "listsFixture.h"

#include "app/lockedFiles/listPage/listPageRoutines.h"

namespace {

class SoftDeleteTest : public ListsTest
{
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        // Answers the first load alone; the tests script the answer to the reload themselves.
        server.answerOnce("common/getAll", listAnswer({staffRecord("s1", "Asha")}, true, 2));
        page.start();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !page.tab1()->isLoading(); }, 5000));
        page.openForm(QStringLiteral("EDIT"), QStringLiteral("s1"));
        ASSERT_EQ(pages->opened.size(), 1u);
        banners.clear();
        server.clearRequests();
    }

    // Runs the delete action that the form page was given.
    void confirmDelete()
    {
        // The action travels as a plain QObject among the form's properties, so it has to be cast
        // back. The assertion catches both a missing property and an object of another type.
        auto *remove = qobject_cast<FormAction *>(
            pages->opened.back().value(QStringLiteral("deleteButtonTrigger")).value<QObject *>());
        ASSERT_NE(remove, nullptr);
        remove->trigger();
    }

    FixtureStaffController page;
};

TEST_F(SoftDeleteTest, BodyIsTheLastQueryWithTheDeleteKeysAppended)
{
    server.answer("common/updateOne", ScriptedAnswer::json(R"({"message":"Deleted"})"));
    server.answer("common/getAll", listAnswer({}, false));
    confirmDelete();
    ASSERT_TRUE(server.waitForRequests(1));
    const RecordedRequest sent = server.requests().front();
    EXPECT_EQ(sent.method, "PUT");
    EXPECT_EQ(sent.command, "common/updateOne");
    // The keys up to usePage are those of the list load in SetUp. The delete writes status 0 to
    // record s1 and adds its own keys after them, so the record is marked and not removed.
    EXPECT_EQ(
        sent.body,
        R"({"useModel":"AdminStaff","useSort":"staffName","useMessage":"Staff Info",)"
        R"("useWhere":{"$and":[{"status":1}]},"useLimit":25,"usePage":1,)"
        R"("useData":{"status":0},"useUpdateWhere":"s1","skipMiddleWare":true,"isDelete":true})");
}

TEST_F(SoftDeleteTest, SuccessClosesTheFormShowsTheMessageAndReloads)
{
    server.answer("common/updateOne", ScriptedAnswer::json(R"({"message":"Staff Deleted"})"));
    server.answer("common/getAll", listAnswer({}, false));
    confirmDelete();
    // The two requests are the update and the reload after it, which starts again at page 1.
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !global->isProcessing(); }, 5000));
    EXPECT_EQ(pages->closed, 1);
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"success", "Staff Deleted"}}));
    EXPECT_EQ(server.requests().at(1).command, "common/getAll");
    EXPECT_EQ(server.requests().at(1).json().value("usePage", 0), 1);
}

TEST_F(SoftDeleteTest, FailedRequestKeepsTheFormOpenAndReleasesTheBusyFlag)
{
    server.answer("common/updateOne", ScriptedAnswer::error(400, "ValidationError: In use"));
    confirmDelete();
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !global->isProcessing(); }, 5000));
    EXPECT_EQ(pages->closed, 0);
    // The text before the colon, ValidationError, is cut off and just the rest is shown.
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"error", "In use"}}));
    EXPECT_TRUE(server.noRequestWithin(200ms)) << "no reload";
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(SoftDeleteTest, ASecondPressWhileTheFirstRunsSendsNothing)
{
    // The delay keeps the first delete running well beyond the second press.
    server.answer("common/updateOne",
                  ScriptedAnswer::json(R"({"message":"Deleted"})").after(200ms));
    server.answer("common/getAll", listAnswer({}, false));
    confirmDelete();
    confirmDelete();
    // These two are the one update and its reload. The wait that follows gives a late second
    // update time to show up.
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_TRUE(server.noRequestWithin(300ms, "common/updateOne"));
    EXPECT_EQ(server.requestsTo("common/updateOne").size(), 1u);
}

TEST_F(SoftDeleteTest, WithoutTheDeleteRightOnlyTheWarningShows)
{
    auto staff = staffRecord("1", "Owner");
    // Takes away the delete right alone, in the staff record that the session is about to fetch.
    staff["accessLevel"]["activityControls"] = {{"delete_data", false}};
    server.answer("common/getOne",
                  ScriptedAnswer::json(nlohmann::ordered_json{{"data", staff}}.dump()));
    ASSERT_TRUE(waitForTask(global->fetchUserData()));
    ASSERT_TRUE(global->currentStaff().has_value());
    // Fetching the staff record is a request itself and must not count below.
    server.clearRequests();
    banners.clear();

    // The form was opened while deleting was still allowed, so this shows that the right is
    // checked when the action runs.
    confirmDelete();
    EXPECT_TRUE(server.noRequestWithin(200ms));
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(pages->closed, 0);
    EXPECT_FALSE(global->isProcessing());
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"warning", "Limited Access!"}}));
}

} // namespace
