// The start-up loading against a refused sign-in and a step that succeeds on "Retry": no
// command goes out with a token the server refused, and no retry banner outlives its step.
#include "app/dynamicFiles/frameSessionHooks.h"
#include "app/dynamicFiles/shellWiring.h"
#include "app/lockedFiles/banners/banners.h"
#include "frameFixture.h"

namespace {

using Commands = std::vector<std::string>;

// Every banner that became visible, in order, as "kind: text".
class ShownBanners
{
public:
    ShownBanners()
    {
        BannerService *service = BannerService::instance();
        QObject::connect(service, &BannerService::bannerChanged, service, [this, service] {
            if (service->isVisible())
                m_shown.push_back(service->kind().toStdString() + ": " +
                                  service->text().toStdString());
        });
    }
    const std::vector<std::string> &shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    std::vector<std::string> m_shown;
};

class StartUpSession : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        BannerService::instance()->setTimings({50, 100, 200});
        server.answer("common/getSoftwareVersion",
                      ScriptedAnswer::fromJson(versionAnswer(KOVANTA_APP_VERSION, false)));
    }
    void answerStaffAndBusiness()
    {
        server.answerOnce("common/getOne",
                          ScriptedAnswer::fromJson(staffAnswer(ordered_json::object())));
        server.answerOnce("common/getOne", ScriptedAnswer::fromJson(businessAnswer("Rao Mobiles")));
    }
    void answerCatalogue()
    {
        server.answer("common/getMultipleAll", ScriptedAnswer::fromJson(catalogueAnswer(
                                                   {productTypeDoc("Mobile", 18, true)})));
    }
    InstalledFakeHooks hooks;
};

struct RefusalRow
{
    const char *name;
    std::string message;
};

class RefusedSignIn : public StartUpSession, public ::testing::WithParamInterface<RefusalRow>
{};

TEST_P(RefusedSignIn, StopsTheLoadingAtTheSignOut)
{
    server.answer("common/getOne", ScriptedAnswer::error(401, GetParam().message));
    answerCatalogue();
    signIn();

    runStartUpLoading();

    // The business record and the catalogue are never asked for with the refused token.
    EXPECT_EQ(commandsSent(), (Commands{"common/getSoftwareVersion", "common/getOne"}));
    EXPECT_EQ(bannerLines(), (std::vector<std::string>{"error: " + GetParam().message}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hooks->splashCount() == 1; }, 2000));
    EXPECT_FALSE(isLoggedIn());
    EXPECT_FALSE(global->isForcedUpdatePending());
}

INSTANTIATE_TEST_SUITE_P(Messages, RefusedSignIn,
                         ::testing::Values(RefusalRow{"InvalidToken", "Invalid Token"},
                                           RefusalRow{"InvalidLogin", "Invalid Login!"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(StartUpSession, RetryBannersOfStepsThatSucceededSinceNeverShow)
{
    ShownBanners strip;
    // The staff look-up fails: "Data Loading Error2!", and the menu without a staff member
    // queues "Data Loading Error1!" behind it.
    server.answerOnce("common/getOne", ScriptedAnswer::error(500, "Error: Staff busy"));
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson(businessAnswer("Rao Mobiles")));
    answerStaffAndBusiness();
    answerCatalogue();
    signIn();
    runStartUpLoading();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return BannerService::instance()->text() == "Data Loading Error2!"; }, 3000));

    BannerService::instance()->triggerAction(); // "Retry"
    ASSERT_TRUE(QTest::qWaitFor([&] { return !global->recordsLoading(); }, 5000));
    const std::size_t shownBeforeSuccess = strip.shown().size();
    QTest::qWait(600); // longer than any banner's delay

    const std::vector<std::string> after(strip.shown().begin() + long(shownBeforeSuccess),
                                         strip.shown().end());
    for (const std::string &line : after)
        EXPECT_NE(line.rfind("retry: ", 0), 0u) << line;
    EXPECT_NE(BannerService::instance()->kind(), "retry");
}

TEST_F(StartUpSession, SignOutDropsRetryBannersStillWaiting)
{
    ShownBanners strip;
    server.answer("common/getOne", ScriptedAnswer::error(500, "Error: Staff busy"));
    signIn();
    runStartUpLoading(); // Error2 and Error1 are asked for
    const std::shared_ptr<FrameSessionHooks> frame =
        shellWiring::sessionHooksFor(registry, navigator);
    strip.clear();

    frame->showSplashPage();
    QTest::qWait(600);

    for (const std::string &line : strip.shown())
        EXPECT_NE(line.rfind("retry: ", 0), 0u) << line;
    EXPECT_NE(BannerService::instance()->kind(), "retry");
}

} // namespace
