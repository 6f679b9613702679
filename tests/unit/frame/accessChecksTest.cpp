/*
 * Serves a staff record with a given set of activity controls, signs in, loads the user data and
 * checks the three permission getters of the global controller. Each row holds the JSON keys the
 * server sends and the three expected answers, so a new access case is one more row.
 */
#include "frameFixture.h"

namespace {

struct AccessRow
{
    const char *name;
    ordered_json activityControls;
    bool add, edit, remove;
};

class AccessChecks : public FrameTest, public ::testing::WithParamInterface<AccessRow>
{};

TEST_P(AccessChecks, MissingKeyOrTrueAllowsAnythingElseWarns)
{
    const AccessRow &row = GetParam();
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson(staffAnswer(row.activityControls)));
    signIn();
    ASSERT_TRUE(waitForTask(global->fetchUserData()));
    ASSERT_TRUE(global->currentStaff());

    EXPECT_EQ(global->isAddAllowed(), row.add);
    EXPECT_EQ(global->isEditAllowed(), row.edit);
    EXPECT_EQ(global->isDeleteAllowed(), row.remove);
    // Each getter is called once above because a refused call adds a banner. The bools count as 0
    // or 1: DeleteMissing refuses only edit, so 0 + 1 + 0 expects one warning line.
    const auto refusals = std::size_t(!row.add) + !row.edit + !row.remove;
    EXPECT_EQ(bannerLines(), std::vector<std::string>(refusals, "warning: Limited Access!"));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AccessChecks,
    ::testing::Values(
        AccessRow{"NoKeys", ordered_json::object(), true, true, true},
        AccessRow{"AllTrue",
                  {{"add_data", true}, {"edit_data", true}, {"delete_data", true}},
                  true,
                  true,
                  true},
        AccessRow{"DeleteMissing", {{"add_data", true}, {"edit_data", false}}, true, false, true},
        AccessRow{"DeleteFalse", {{"delete_data", false}}, true, true, false},
        AccessRow{"NumbersAreNotTrue", {{"add_data", 1}}, false, true, true}),
    [](const ::testing::TestParamInfo<AccessRow> &info) { return std::string(info.param.name); });

} // namespace
