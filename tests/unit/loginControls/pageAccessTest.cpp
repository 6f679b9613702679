/*
 * Checks that the page controls of the signed-in member's level decide whether the login controls
 * page may open or save a form. Several ways of opening a form are crossed with rights that deny
 * the page, and one more test takes the right away while a form is open. Each test calls signIn
 * for the rights, then load for the lists, then acts. A refusal shows as a warning banner with no
 * form opened or no save sent.
 */
#include "loginControlsFixture.h"

namespace {

const Json counter = levelRecord("lv1", "Counter");
const Json owner = levelRecord("lv2", "Owner", 2);

// A login of the shop's "Counter" staff, its level holding these page controls.
Json counterLogin(const Json &pageControls)
{
    return staffRecord("me1", "Meena Pillai",
                       levelRecord("lv1", "Counter", 1, pageControls, Json::object()));
}

class LoginControlsPageAccess : public LoginControlsTest
{
protected:
    // Fills both tabs, then empties the request log and the banners, so a test sees only what its
    // own action causes.
    void load()
    {
        loadLevels({counter, owner});
        const std::vector<Json> staff{staffRecord("me1", "Meena Pillai", counter)};
        loadStaff(staff);
        // loadStaff used up its one-time answer; this one stands for later list requests.
        server.answer("common/getAll", listAnswer(staff));
        server.clearRequests();
        banners.clear();
    }
};

// Every way the page opens a form.
struct FormOpening
{
    const char *name;
    std::function<void(LoginControlsController &)> open;
};

class DeniedFormOpening : public LoginControlsPageAccess,
                          public ::testing::WithParamInterface<std::tuple<FormOpening, Json>>
{};

TEST_P(DeniedFormOpening, OpensNothingAndSaysLimitedAccess)
{
    signIn(counterLogin(std::get<1>(GetParam())));
    load();
    std::get<0>(GetParam()).open(*page);
    EXPECT_TRUE(pages->opened.empty());
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"warning", "Limited Access!"}}));
}

// The level openings select tab 1 first, because openForm works on the selected tab. The two
// access forms name their level and kind directly and need no tab.
const FormOpening openings[] = {
    {"NewStaff", [](LoginControlsController &p) { p.openForm(QStringLiteral("NEW")); }},
    {"OwnStaffRecord",
     [](LoginControlsController &p) { p.openForm(QStringLiteral("EDIT"), QStringLiteral("me1")); }},
    {"NewLevel",
     [](LoginControlsController &p) {
         p.setSelectedTab(1);
         p.openForm(QStringLiteral("NEW"));
     }},
    {"LevelName",
     [](LoginControlsController &p) {
         p.setSelectedTab(1);
         p.openForm(QStringLiteral("EDIT"), QStringLiteral("lv1"));
     }},
    {"PageAccess",
     [](LoginControlsController &p) {
         p.initControlsForm(QStringLiteral("lv1"), QStringLiteral("PAGE_EDIT_CONTROLS"));
     }},
    {"ActivityAccess",
     [](LoginControlsController &p) {
         p.initControlsForm(QStringLiteral("lv1"), QStringLiteral("EDIT_CONTROLS"));
     }},
};

// Six openings times two sets of rights make 12 tests. In the second set loginControls is true,
// yet the false "master" still denies the page.
INSTANTIATE_TEST_SUITE_P(
    LoginControlsDenied, DeniedFormOpening,
    ::testing::Combine(::testing::ValuesIn(openings),
                       ::testing::Values(Json{{"loginControls", false}},
                                         Json{{"master", false}, {"loginControls", true}})),
    [](const auto &info) {
        // Test names must be unique, so the second set of rights adds a suffix, as in
        // "NewStaffUnderDeniedMaster".
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param).contains("master") ? "UnderDeniedMaster" : "");
    });

// Rights reach a login at its start-up loading; one that runs while a form is open (a retry,
// a business-settings save) closes the page's saves to a level that lost the page.
TEST_F(LoginControlsPageAccess, ALevelThatLostThePageCannotSaveTheOpenStaffForm)
{
    // A level with no page controls listed is not denied, so the form opens.
    signIn(counterLogin(Json::object()));
    load();
    page->openForm(QStringLiteral("EDIT"), QStringLiteral("me1"));
    ASSERT_EQ(pages->opened.size(), 1u);
    ASSERT_NE(openedField(QStringLiteral("accessLevel")), nullptr);

    signIn(counterLogin({{"loginControls", false}}));
    banners.clear();
    server.answer("common/updateOne", ScriptedAnswer::json(R"({"message":"Staff Info Updated"})"));
    // The stored level lv1 is among the loaded ones, so the save is not held back by an unpicked
    // level.
    pressSave();
    EXPECT_TRUE(server.noRequestWithin(300ms, "common/updateOne"));
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"warning", "Limited Access!"}}));
}

} // namespace
