/*
 * Checks when the server's version answer leads to the update page and how long that takes. A
 * start-up loading marks the update as pending, and a timer later replaces the current page with
 * /app-update. Nobody is signed in here, so the version answer alone decides.
 */
#include "frameFixture.h"
#include "support/timerWait.h"

namespace {

struct VersionRow
{
    const char *name;
    // Kept as JSON, as is forceUpdate, so that a row can send a value of another type than the
    // expected string or boolean.
    ordered_json softVersion;
    ordered_json forceUpdate;
    bool opensUpdatePage;
};

class VersionCheck : public FrameTest, public ::testing::WithParamInterface<VersionRow>
{};

TEST_P(VersionCheck, OpensTheUpdatePageOnlyForAnotherVersionWithForceUpdate)
{
    const VersionRow &row = GetParam();
    server.answer("common/getSoftwareVersion",
                  ScriptedAnswer::fromJson(versionAnswer(row.softVersion, row.forceUpdate)));
    runStartUpLoading();

    EXPECT_EQ(global->isForcedUpdatePending(), row.opensUpdatePage);
    // Rows that expect no page change wait as well, since an empty list means something only once
    // the timer would have fired.
    waitPastTimers(std::chrono::milliseconds(450)); // past the shortened 10-second delay
    const std::vector<std::string> expected = row.opensUpdatePage
                                                  ? std::vector<std::string>{"replace /app-update"}
                                                  : std::vector<std::string>{};
    EXPECT_EQ(navigations(), expected);
}

// A forceUpdate of 1 does not count as true, whereas a numeric version of 2 does count as
// different from the app's own.
INSTANTIATE_TEST_SUITE_P(
    Rows, VersionCheck,
    ::testing::Values(VersionRow{"OtherVersionForced", "9.9.9", true, true},
                      VersionRow{"EqualVersionForced", KOVANTA_APP_VERSION, true, false},
                      VersionRow{"OtherVersionNotForced", "9.9.9", false, false},
                      VersionRow{"ForceUpdateNotABoolean", "9.9.9", 1, false},
                      VersionRow{"NumericVersionDiffers", 2, true, true}),
    [](const ::testing::TestParamInfo<VersionRow> &info) { return std::string(info.param.name); });

TEST_F(FrameTest, UpdatePageWaitsTheWholeDelay)
{
    EXPECT_EQ(GlobalTimings{}.forcedUpdateMs, 10000);
    server.answer("common/getSoftwareVersion", ScriptedAnswer::fromJson(versionAnswer("9", true)));
    runStartUpLoading();

    QTest::qWait(150);
    EXPECT_TRUE(navigations().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !navigations().empty(); }, 5000));
    EXPECT_EQ(navigations(), std::vector<std::string>{"replace /app-update"});
}

// Three loadings each find a forced update, yet the page must be replaced once, not once per
// check.
TEST_F(FrameTest, SeveralChecksLeaveOnePageChangePending)
{
    server.answer("common/getSoftwareVersion", ScriptedAnswer::fromJson(versionAnswer("9", true)));
    runStartUpLoading();
    runStartUpLoading();
    runStartUpLoading();

    waitPastTimers(std::chrono::milliseconds(600));
    EXPECT_EQ(navigations(), std::vector<std::string>{"replace /app-update"});
}

// An answer without "data" is no failure: no update is pending and no banner appears.
TEST_F(FrameTest, VersionAnswerWithoutDataOpensNothing)
{
    server.answer("common/getSoftwareVersion", ScriptedAnswer::json(R"({"message":"ok"})"));
    runStartUpLoading();
    EXPECT_FALSE(global->isForcedUpdatePending());
    EXPECT_TRUE(bannerLines().empty());
}

} // namespace
