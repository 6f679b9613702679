/*
 * Runs the start-up loading against a scripted server and checks the commands sent, the banners
 * shown and the state left in global. A signed-out start asks for the version alone; a signed-in
 * one goes on to the staff member, the business and then the catalogue. Each test scripts its
 * answers first, since a request may go out as soon as a loading starts. Further cases cover
 * failing steps, overlapping loadings, retry, sign-out and a token read that is still running.
 */
#include "frameFixture.h"

namespace {

using Commands = std::vector<std::string>;

TEST_F(FrameTest, SignedOutStartUpAsksOnlyForTheVersion)
{
    answerWholeStartUp();
    runStartUpLoading();

    ASSERT_EQ(commandsSent(), Commands{"common/getSoftwareVersion"});
    const RecordedRequest version = server.lastRequest();
    EXPECT_EQ(version.method, "POST");
    EXPECT_EQ(version.body, "{}");
    EXPECT_FALSE(version.hasHeader("authorization"));
    // Both flags are still true because the steps that clear them need a signed-in staff member,
    // whereas userLoading is false as no staff look-up was started.
    EXPECT_TRUE(global->initLoading());
    EXPECT_TRUE(global->recordsLoading());
    EXPECT_FALSE(global->userLoading());
    EXPECT_EQ(global->packageInfo().value(QStringLiteral("version")).toString(),
              QStringLiteral(KOVANTA_APP_VERSION));
    EXPECT_EQ(bannerLines(), std::vector<std::string>{});
}

TEST_F(FrameTest, SignedInStartUpLoadsStaffBusinessAndCatalogueInOrder)
{
    answerWholeStartUp();
    signIn("staff-7");
    runStartUpLoading();

    const std::vector<RecordedRequest> sent = server.requests();
    // Has to be an ASSERT: the lines below index sent[1] to sent[3], which would read past the end
    // of a shorter list.
    ASSERT_EQ(commandsSent(), (Commands{"common/getSoftwareVersion", "common/getOne",
                                        "common/getOne", "common/getMultipleAll"}));
    // Bodies are compared as exact text, so the order of the keys counts as well as their values.
    EXPECT_EQ(sent[1].body, R"({"useModel":"AdminStaff","useWhere":{"_id":"staff-7"}})");
    EXPECT_EQ(sent[2].body, R"({"useModel":"BusinessInfo","useWhere":{"status":1},)"
                            R"("useMessage":"Business Info"})");
    // The order of the five queries is part of the contract, because the answer is matched to them
    // by position: entry 0 holds the product types and entry 4 the payment methods. Moving a query
    // means moving its list in the answer too.
    EXPECT_EQ(sent[3].body,
              R"({"useData":[)"
              R"({"useModel":"ProductType","useWhere":{"status":1},"useSort":"typeName"},)"
              R"({"useModel":"SingleValue","useWhere":{"$and":[{"valueType":"color"},)"
              R"({"status":1}]},"useSort":"valueName"},)"
              R"({"useModel":"SingleValue","useWhere":{"$and":[{"valueType":"brand"},)"
              R"({"status":1}]},"useSort":"valueName"},)"
              R"({"useModel":"SingleValue","useWhere":{"$and":[{"valueType":"finance"},)"
              R"({"status":1}]},"useSort":"valueName"},)"
              R"({"useModel":"PaymentMethod","useWhere":{"status":1},"useSort":"methodName"}]})");
    // Starts at 1 because request 0 is the version check, which does not depend on a sign-in.
    for (std::size_t i = 1; i < sent.size(); ++i)
        EXPECT_EQ(sent[i].header("authorization"), "Bearer " + tokenFor("staff-7").toStdString());

    EXPECT_FALSE(global->initLoading());
    EXPECT_FALSE(global->recordsLoading());
    EXPECT_FALSE(global->userLoading());
    ASSERT_TRUE(global->currentStaff());
    EXPECT_EQ(global->currentStaff()->staffName, "Ravi");
    ASSERT_TRUE(global->currentBusiness());
    EXPECT_EQ(global->currentBusiness()->businessName, "Rao Mobiles");
    EXPECT_EQ(global->colors().at(0).valueName, "Black");
    EXPECT_EQ(global->brands().at(0).valueName, "Nokia");
    EXPECT_EQ(global->financeCompanies().at(0).valueName, "Bajaj");
    EXPECT_EQ(global->paymentMethods().size(), 1u);
    // The menu is prepared once per loading, after both the staff member and the business are
    // known; without either of them the loading ends in "Data Loading Error1!" instead.
    EXPECT_EQ(dashboard->menuPreparations(), 1);
    EXPECT_FALSE(global->isForcedUpdatePending());
    EXPECT_TRUE(bannerLines().empty());
}

TEST_F(FrameTest, ProductTypesBecomePickerEntriesAndPreOwnedSubset)
{
    server.answer("common/getMultipleAll",
                  ScriptedAnswer::fromJson(catalogueAnswer(
                      {productTypeDoc("Mobile", 18, true), productTypeDoc("Cover", 5, false)})));
    signIn();
    // Calls the catalogue step on its own, so no version, staff or business answer needs to be
    // scripted.
    ASSERT_TRUE(waitForTask(global->fetchRecords()));

    // Each entry is built from one product type: its id, the name in lower case, the name as
    // written and the rate with a percent sign, so ("Mobile", 18) gives "mobile", "Mobile" and
    // "18%". The order of the answer is kept.
    const std::vector<SearchableDropDown> expected{{"pt-Mobile", "mobile", "Mobile", "18%"},
                                                   {"pt-Cover", "cover", "Cover", "5%"}};
    EXPECT_EQ(global->productTypeDropDown(), expected);
    EXPECT_EQ(global->productTypes().size(), 2u);
    // Only "Mobile" was built with the last argument true, so it alone lands in the subset, while
    // the full list above keeps both types.
    ASSERT_EQ(global->preOwnedProductTypes().size(), 1u);
    EXPECT_EQ(global->preOwnedProductTypes()[0].typeName, "Mobile");
    EXPECT_EQ(global->productTypeDropDownList().size(), 2);
}

// One failing step of the start-up loading: what is asked, what shows, what is left.
struct FailureRow
{
    // Becomes the suffix of the generated test's name, so it must be unique among the rows and
    // hold only letters, digits and underscores.
    const char *name;
    // For "common/getOne" the failure is placed by failingIndex; for the other commands it becomes
    // their standing answer.
    const char *failingCommand;
    int failingIndex; // which "common/getOne" fails (0 staff, 1 business); else unused
    ScriptedAnswer failure;
    // The commands expected in order, which shows how far the loading went before it stopped.
    Commands sent;
    std::vector<std::string> banners;
    // The state after the loading ended. versionChecked is compared with isForcedUpdatePending(),
    // so it is true only where the loading got far enough to act on the version answer.
    bool initLoading, recordsLoading, userLoading, versionChecked;
};

class StartUpFailure : public FrameTest, public ::testing::WithParamInterface<FailureRow>
{};

// Scripts a complete, successful signed-in start-up, swaps in the row's one failure and compares
// the commands, banners and flags. Because all other steps would succeed, whatever is missing from
// the sent commands is down to that failure.
TEST_P(StartUpFailure, ShowsItsRetryBannerAndStopsWhereItSays)
{
    const FailureRow &row = GetParam();
    // A demanded update makes the version check visible (its timer is pending).
    server.answer("common/getSoftwareVersion",
                  ScriptedAnswer::fromJson(versionAnswer("0.0.1", true)));
    const ScriptedAnswer staff = ScriptedAnswer::fromJson(staffAnswer(ordered_json::object()));
    const ScriptedAnswer business = ScriptedAnswer::fromJson(businessAnswer("Rao Mobiles"));
    // The two single-use answers are taken in the order they are queued: the first getOne is the
    // staff look-up, the second the business. A failingIndex of -1 matches neither line, so both
    // succeed.
    server.answerOnce("common/getOne", row.failingIndex == 0 ? row.failure : staff);
    server.answerOnce("common/getOne", row.failingIndex == 1 ? row.failure : business);
    server.answer("common/getMultipleAll",
                  ScriptedAnswer::fromJson(catalogueAnswer({productTypeDoc("Mobile", 18, true)})));
    // The getOne failure is already queued above. For the other two commands this call takes the
    // place of the good answer scripted before it.
    if (std::string(row.failingCommand) != "common/getOne")
        server.answer(row.failingCommand, row.failure);
    signIn();

    runStartUpLoading();

    EXPECT_EQ(commandsSent(), row.sent);
    EXPECT_EQ(bannerLines(), row.banners);
    EXPECT_EQ(global->initLoading(), row.initLoading);
    EXPECT_EQ(global->recordsLoading(), row.recordsLoading);
    EXPECT_EQ(global->userLoading(), row.userLoading);
    EXPECT_EQ(global->isForcedUpdatePending(), row.versionChecked);
}

const Commands versionOnly{"common/getSoftwareVersion"};
// A failed staff look-up does not stop the business look-up, so both getOne commands go out
// whichever of the two fails; the catalogue is what gets skipped.
const Commands upToBusiness{"common/getSoftwareVersion", "common/getOne", "common/getOne"};
const Commands everything{"common/getSoftwareVersion", "common/getOne", "common/getOne",
                          "common/getMultipleAll"};
// Shown when an answer arrives but cannot be turned into the expected record, as opposed to the
// server's own error text. The rows reach it by a missing field, a wrong shape and JSON that is
// cut off.
const std::string unreadable = "error: Could not read the server's answer";

// A staff failure gives two retry banners, Error2 for the look-up and Error1 for the menu that
// cannot be prepared without a staff member; a business failure gives Error1 only and a catalogue
// failure Error3. Only the catalogue rows leave the forced update pending, since there the steps
// before it succeeded. VersionNoAnswer relies on 900 ms being longer than the request's time
// limit, and CatalogueShort sends one list where five were asked for.
INSTANTIATE_TEST_SUITE_P(
    Rows, StartUpFailure,
    ::testing::Values(FailureRow{"VersionFails",
                                 "common/getSoftwareVersion",
                                 -1,
                                 ScriptedAnswer::error(500, "Error: Version gone"),
                                 versionOnly,
                                 {"error: Version gone", "retry: Data Loading Error1!"},
                                 true,
                                 true,
                                 false,
                                 false},
                      FailureRow{"VersionNoAnswer",
                                 "common/getSoftwareVersion",
                                 -1,
                                 ScriptedAnswer::json("{}").after(900ms),
                                 versionOnly,
                                 {"error: Server Not Available!", "retry: Data Loading Error1!"},
                                 true,
                                 true,
                                 false,
                                 false},
                      FailureRow{"StaffFails",
                                 "common/getOne",
                                 0,
                                 ScriptedAnswer::error(404, "Staff missing"),
                                 upToBusiness,
                                 {"error: Staff missing", "retry: Data Loading Error2!",
                                  "retry: Data Loading Error1!"},
                                 false,
                                 true,
                                 true,
                                 false},
                      FailureRow{"StaffUnreadable",
                                 "common/getOne",
                                 0,
                                 ScriptedAnswer::json(R"({"data":{"_id":"x"}})"),
                                 upToBusiness,
                                 {unreadable, "retry: Data Loading Error2!",
                                  "retry: Data Loading Error1!"},
                                 false,
                                 true,
                                 true,
                                 false},
                      FailureRow{"BusinessFails",
                                 "common/getOne",
                                 1,
                                 ScriptedAnswer::error(500, "Error: No shop"),
                                 upToBusiness,
                                 {"error: No shop", "retry: Data Loading Error1!"},
                                 true,
                                 true,
                                 false,
                                 false},
                      FailureRow{"BusinessUnreadable",
                                 "common/getOne",
                                 1,
                                 ScriptedAnswer::json(R"({"data":[]})"),
                                 upToBusiness,
                                 {unreadable, "retry: Data Loading Error1!"},
                                 true,
                                 true,
                                 false,
                                 false},
                      FailureRow{"CatalogueFails",
                                 "common/getMultipleAll",
                                 -1,
                                 ScriptedAnswer::error(500, "Error: No lists"),
                                 everything,
                                 {"error: No lists", "retry: Data Loading Error3!"},
                                 false,
                                 true,
                                 false,
                                 true},
                      FailureRow{"CatalogueShort",
                                 "common/getMultipleAll",
                                 -1,
                                 ScriptedAnswer::json(R"({"data":[{"data":{"docs":[]}}]})"),
                                 everything,
                                 {unreadable, "retry: Data Loading Error3!"},
                                 false,
                                 true,
                                 false,
                                 true},
                      FailureRow{"CatalogueMalformed",
                                 "common/getMultipleAll",
                                 -1,
                                 ScriptedAnswer::json(R"({"data":)"),
                                 everything,
                                 {unreadable, "retry: Data Loading Error3!"},
                                 false,
                                 true,
                                 false,
                                 true}),
    [](const ::testing::TestParamInfo<FailureRow> &info) { return std::string(info.param.name); });

// A refused catalogue must change none of the lists, not even those that could be read before the
// bad entry was met.
TEST_F(FrameTest, RefusedCatalogueKeepsTheListsItHad)
{
    signIn();
    server.answerOnce("common/getMultipleAll", ScriptedAnswer::fromJson(catalogueAnswer(
                                                   {productTypeDoc("Mobile", 18, true)})));
    ordered_json broken = catalogueAnswer({productTypeDoc("Cover", 5, false)});
    // Entry 4 is the payment methods, the last of the five lists. The product types in entry 0
    // stay valid, so "Cover" would show up below if lists were stored one by one as they were
    // read.
    broken["data"][4]["data"]["docs"][0].erase("methodName");
    server.answerOnce("common/getMultipleAll", ScriptedAnswer::fromJson(broken));

    ASSERT_TRUE(waitForTask(global->fetchRecords()));
    // The first call uses up the good answer and this one gets the broken one. The task still
    // completes, so the failure has to be read from the flag and the banners.
    ASSERT_TRUE(waitForTask(global->fetchRecords()));

    ASSERT_EQ(global->productTypes().size(), 1u);
    EXPECT_EQ(global->productTypes()[0].typeName, "Mobile");
    EXPECT_TRUE(global->recordsLoading());
    EXPECT_EQ(bannerLines(), (std::vector<std::string>{unreadable, "retry: Data Loading Error3!"}));
}

// Two loadings overlap and the older one's catalogue answer arrives last. The values of the newer
// loading must survive it.
TEST_F(FrameTest, OlderLoadingsAnswersNeverOverwriteANewerOnes)
{
    signIn();
    server.answer("common/getSoftwareVersion",
                  ScriptedAnswer::fromJson(versionAnswer(KOVANTA_APP_VERSION, false)));
    server.answerOnce("common/getOne",
                      ScriptedAnswer::fromJson(staffAnswer(ordered_json::object())));
    // The single-use getOne answers are shared by both loadings: the first takes a staff answer
    // and "Old Shop", the second a staff answer and "New Shop". This works only if the first
    // loading has made both look-ups before the second begins.
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson(businessAnswer("Old Shop")));
    // The first loading's catalogue answer is slow: the second loading overtakes it.
    server.answerOnce(
        "common/getMultipleAll",
        ScriptedAnswer::fromJson(catalogueAnswer({productTypeDoc("Old", 1, false)})).after(400ms));
    server.answerOnce("common/getOne",
                      ScriptedAnswer::fromJson(staffAnswer(ordered_json::object())));
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson(businessAnswer("New Shop")));
    server.answer("common/getMultipleAll",
                  ScriptedAnswer::fromJson(catalogueAnswer({productTypeDoc("New", 18, true)})));

    auto first = global->fetchInitData();
    // The fourth request is the first loading's catalogue, after the version, staff and business.
    // Once it is in, that loading has claimed the 400 ms answer, and the second one gets "New".
    ASSERT_TRUE(server.waitForRequests(4));
    runStartUpLoading();
    // Waits until the slow "Old" answer has come in; without this the checks could pass before it
    // had any chance to overwrite the lists.
    ASSERT_TRUE(waitForTask(std::move(first)));

    ASSERT_EQ(global->productTypes().size(), 1u);
    EXPECT_EQ(global->productTypes()[0].typeName, "New");
    EXPECT_EQ(global->currentBusiness()->businessName, "New Shop");
    EXPECT_FALSE(global->recordsLoading());
}

TEST_F(FrameTest, RetryOfTheRetryBannerRunsTheWholeLoadingAgain)
{
    // Used up by the first check, after which the standing answer below serves the repeated one.
    server.answerOnce("common/getSoftwareVersion", ScriptedAnswer::error(500, "Down"));
    server.answer("common/getSoftwareVersion",
                  ScriptedAnswer::fromJson(versionAnswer(KOVANTA_APP_VERSION, false)));
    global->onInit();
    // Waits for the retry banner itself, because the error banner "Down" comes before it and
    // triggerAction() works on the banner service's current state.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return BannerService::instance()->kind() == "retry"; }, 3000));

    BannerService::instance()->triggerAction();
    ASSERT_TRUE(server.waitForRequests(2));
    // Nobody is signed in, so a whole loading is just the version command; seeing it twice shows
    // that the retry starts again from the first step.
    EXPECT_EQ(commandsSent(), (Commands{"common/getSoftwareVersion", "common/getSoftwareVersion"}));
}

// Fills the session, starts another catalogue request and signs out while its answer is under way.
// That answer must not bring any of the cleared data back.
TEST_F(FrameTest, SignOutForgetsTheSessionAndDropsAnswersStillOnTheWay)
{
    answerWholeStartUp();
    signIn();
    runStartUpLoading();
    // Makes sure there was a session to forget, otherwise the empty checks at the end would prove
    // nothing.
    ASSERT_TRUE(global->currentStaff());

    server.answer(
        "common/getMultipleAll",
        ScriptedAnswer::fromJson(catalogueAnswer({productTypeDoc("Late", 1, false)})).after(300ms));
    auto late = global->fetchRecords();
    // Four requests belong to the completed loading and the fifth is this catalogue. Clearing the
    // session before it was sent would not test an answer on its way.
    ASSERT_TRUE(server.waitForRequests(5));
    global->clearSession();
    // Lets the 300 ms answer arrive after the sign-out before anything is checked.
    ASSERT_TRUE(waitForTask(std::move(late)));

    EXPECT_FALSE(global->currentStaff());
    EXPECT_FALSE(global->currentBusiness());
    EXPECT_TRUE(global->productTypes().empty());
    EXPECT_TRUE(global->productTypeDropDown().empty());
    EXPECT_TRUE(global->colors().empty());
    EXPECT_TRUE(global->paymentMethods().empty());
    // Both loading flags are true again, as they are for a start-up with nobody signed in.
    EXPECT_TRUE(global->initLoading());
    EXPECT_TRUE(global->recordsLoading());
}

} // namespace

namespace {

// Start-up reads the token behind the splash page: the version goes out at once, the
// signed-in steps only once the read has found the token.
TEST_F(FrameTest, SignedInStepsWaitForTheTokenReadStillOnItsWay)
{
    auto service = std::make_shared<HeldSecretStore>();
    // Writes the token straight into the store inside the held one, so it is there to be found
    // while the read through the outer store is still unanswered.
    ASSERT_TRUE(waitForTask(service->kept.write(QStringLiteral("token"), tokenFor("staff-7"))));
    // The store has to be switched before startTokenRead(), or the read would go to the earlier
    // store and would not be held back.
    store.reopenWith(service);
    startTokenRead();
    answerWholeStartUp();

    auto loading = global->fetchInitData();
    ASSERT_TRUE(server.waitForRequests(1));
    // The version request is already in, so 200 ms without a getOne shows that the loading is
    // waiting for the token and not just slow to start.
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/getOne"));
    // Releases the held read, after which the same loading goes on with its signed-in steps.
    service->answer(SecretStore::Outcome::Found);
    ASSERT_TRUE(waitForTask(std::move(loading)));

    EXPECT_EQ(commandsSent(), (Commands{"common/getSoftwareVersion", "common/getOne",
                                        "common/getOne", "common/getMultipleAll"}));
    // The staff id comes from the token, so this shows that the look-up used the one found by the
    // delayed read.
    EXPECT_EQ(server.requests()[1].body,
              R"({"useModel":"AdminStaff","useWhere":{"_id":"staff-7"}})");
}

} // namespace
