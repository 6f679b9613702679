/*
 * Drives the global controller with connectivity changes from a fake monitor and checks the event
 * count, the status (1 connected, 0 lost) and the banners or snack bars that follow. The fixture
 * shortens the banner timings and waits for the subscription before a test sends anything. A loss
 * is tested as a first event, which shows no banner, and as a later one, which shows a delayed red
 * banner. Other tests cover the retry action, the interplay with a failed loading and a monitor
 * without a backend.
 */
#include "app/lockedFiles/widgets/snackBarService.h"
#include "frameFixture.h"

#include <QSignalSpy>

namespace {

const std::string noNetwork = "noNetwork: No Network Connectivity!";

class Connectivity : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        BannerService::instance()->setTimings({50, 100, 200});
        global->onReady();
        ASSERT_TRUE(QTest::qWaitFor([&] { return connectivity->subscribed; }, 1000));
    }
};

struct KindRow
{
    const char *name;
    ConnectionKind kind;
    int status;
    std::vector<std::string> banners;
};

class ConnectivityKinds : public Connectivity, public ::testing::WithParamInterface<KindRow>
{};

TEST_P(ConnectivityKinds, FirstEventSetsTheStatusAndShowsItsBanner)
{
    const KindRow &row = GetParam();
    QSignalSpy snacks(SnackBarService::instance(), &SnackBarService::messageShown);
    connectivity->send(row.kind);

    EXPECT_EQ(global->connectionEventCount(), 1);
    EXPECT_EQ(global->connectionStatus(), row.status);
    // Longer than the 200 ms that FrameTest sets as noNetworkBannerMs, so a delayed red banner
    // would have been asked for by now.
    QTest::qWait(300); // a first loss never shows the no-network banner
    EXPECT_EQ(bannerLines(), row.banners);
    // Other is the one row that reports through a snack bar instead of a banner; it still counts
    // as an event and sets status 1.
    EXPECT_EQ(snacks.size(), row.kind == ConnectionKind::Other ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ConnectivityKinds,
    ::testing::Values(
        KindRow{"Wifi", ConnectionKind::Wifi, 1, {"network: You are Connected to Wifi"}},
        KindRow{"Mobile", ConnectionKind::Mobile, 1, {"network: You are Connected to Mobile Data"}},
        KindRow{
            "Bluetooth", ConnectionKind::Bluetooth, 1, {"network: You are Connected to Bluetooth"}},
        KindRow{
            "Ethernet", ConnectionKind::Ethernet, 1, {"network: You are Connected to Ethernet"}},
        KindRow{"None", ConnectionKind::None, 0, {}},
        KindRow{"Other", ConnectionKind::Other, 1, {}}),
    [](const ::testing::TestParamInfo<KindRow> &info) { return std::string(info.param.name); });

TEST_F(Connectivity, OtherKindShowsTheNetworkErrorSnackBarForThreeSeconds)
{
    QSignalSpy snacks(SnackBarService::instance(), &SnackBarService::messageShown);
    connectivity->send(ConnectionKind::Other);
    ASSERT_EQ(snacks.size(), 1);
    EXPECT_EQ(snacks[0][0].toString(),
              QStringLiteral("Network Error\nFailed to get Network Status"));
    EXPECT_EQ(snacks[0][1].toInt(), 3000);
}

TEST_F(Connectivity, LossAsSecondEventShowsTheRedBannerAfterItsDelay)
{
    connectivity->send(ConnectionKind::Wifi);
    connectivity->send(ConnectionKind::None);
    EXPECT_EQ(global->connectionStatus(), 0);
    // Read right after the loss, before the event loop runs again: the status is already 0 while
    // the red banner still waits out its 200 ms.
    EXPECT_EQ(bannerLines(), std::vector<std::string>{"network: You are Connected to Wifi"});

    ASSERT_TRUE(QTest::qWaitFor([&] { return bannerLines().size() == 2; }, 1000));
    EXPECT_EQ(bannerLines().back(), noNetwork);
}

TEST_F(Connectivity, ConnectionBackBeforeTheDelayEndsShowsNoRedBanner)
{
    connectivity->send(ConnectionKind::Wifi);
    connectivity->send(ConnectionKind::None);
    connectivity->send(ConnectionKind::Ethernet);
    // Twice the 200 ms delay, so a timer left running from the loss would have added a third line.
    QTest::qWait(400);
    EXPECT_EQ(bannerLines(), (std::vector<std::string>{"network: You are Connected to Wifi",
                                                       "network: You are Connected to Ethernet"}));
    EXPECT_EQ(global->connectionStatus(), 1);
}

TEST_F(Connectivity, RetryOfTheRedBannerChecksTheConnectionAgain)
{
    connectivity->send(ConnectionKind::Wifi);
    connectivity->send(ConnectionKind::None);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return BannerService::instance()->kind() == "noNetwork"; }, 1000));
    // Changes what current() reports without sending an event, so the third event can come only
    // from the check the retry action starts: Wifi, None, then Mobile.
    connectivity->now = ConnectionKind::Mobile;
    BannerService::instance()->triggerAction();

    EXPECT_EQ(global->connectionEventCount(), 3);
    EXPECT_EQ(global->connectionStatus(), 1);
    EXPECT_EQ(bannerLines().back(), "network: You are Connected to Mobile Data");
}

TEST_F(Connectivity, CheckWhenThePlatformCannotTellDoesNothing)
{
    // The check must then add no event and leave the status at 1, its value before the first
    // event.
    connectivity->now.reset();
    ASSERT_TRUE(waitForTask(global->checkMyConnect()));
    EXPECT_EQ(global->connectionEventCount(), 0);
    EXPECT_EQ(global->connectionStatus(), 1);
}

TEST_F(Connectivity, EventNeverTakesAwayTheRetryOfAFailedLoading)
{
    server.answer("common/getSoftwareVersion", ScriptedAnswer::error(500, "Down"));
    runStartUpLoading();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return BannerService::instance()->kind() == "retry"; }, 1000));

    connectivity->send(ConnectionKind::Wifi);
    EXPECT_EQ(BannerService::instance()->kind(), QStringLiteral("network"));
    // The lines record requests, not what is visible: the connected banner takes the place of the
    // retry banner, which is asked for again so that it can return.
    EXPECT_EQ(bannerLines(), (std::vector<std::string>{"error: Down", "retry: Data Loading Error1!",
                                                       "network: You are Connected to Wifi",
                                                       "retry: Data Loading Error1!"}));
    // Once the connected banner is gone, "Retry" is back.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return BannerService::instance()->kind() == "retry"; }, 1000));
}

TEST_F(Connectivity, RedBannerDoesNotWaitBehindARetryBannerForever)
{
    server.answer("common/getSoftwareVersion", ScriptedAnswer::error(500, "Down"));
    connectivity->send(ConnectionKind::Wifi);
    runStartUpLoading();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return BannerService::instance()->kind() == "retry"; }, 1500));

    connectivity->send(ConnectionKind::None);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return BannerService::instance()->kind() == "noNetwork"; }, 1500));
    // The red banner is on show although the last request is the retry banner, which was asked for
    // again after it and waits its turn.
    EXPECT_EQ(bannerLines().back(), "retry: Data Loading Error1!");
}

TEST(ConnectivityBackend, NoBackendMeansNoSubscriptionAndNoFailure)
{
    BannerRecorder banners;
    auto monitor = std::make_unique<FakeConnectivityMonitor>();
    // Set before the move below, because the controller then owns the monitor and this pointer is
    // null.
    monitor->hasBackend = false;
    GlobalController global(std::move(monitor));
    GlobalTimings timings;
    // This test stands outside FrameTest and sets the start delay itself; with 0, the 50 ms wait
    // leaves time for the attempt to subscribe.
    timings.connectivityStartMs = 0;
    global.setTimings(timings);
    global.onReady();
    QTest::qWait(50);
    EXPECT_FALSE(global.isSubscribedToConnectivity());
    EXPECT_EQ(global.connectionStatus(), 1);
    EXPECT_TRUE(banners.shown().empty());
}

} // namespace
