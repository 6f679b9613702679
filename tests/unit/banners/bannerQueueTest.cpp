/*
 * Checks what the banner strip shows and at which millisecond, on a clock that the tests move by
 * hand, so nothing waits in real time. The fixture gives its BannerService a manual timer source
 * and logs each bannerChanged signal with the clock's time. Table cases run their steps at set
 * times and compare the whole log; the single tests below them check causes, signals and message
 * conversion. Banners are mostly asked for through free functions that take no service, yet their
 * effects are read from the fixture's one.
 */
#include "app/lockedFiles/banners/bannerService.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/banners/standingBanners.h"
#include "manualTimerSource.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// What the strip shows from a moment on: the text, or "" when it is hidden.
struct Shown
{
    // Hiding is an entry of its own, so one banner following another in the same millisecond gives
    // two: {1500, ""} and then {1500, "B"}.
    qint64 atMs;
    QString text;
    bool operator==(const Shown &) const = default;
};

// GoogleTest finds this by its name and argument type, so a failed comparison prints entries such
// as 500ms:"A" instead of raw bytes.
void PrintTo(const Shown &shown, std::ostream *os)
{
    *os << shown.atMs << "ms:\"" << shown.text.toStdString() << '"';
}

class BannerQueue : public ::testing::Test
{
protected:
    BannerQueue()
    {
        // The service takes ownership of the source. The raw pointer is kept beside it to move the
        // clock, and is valid only while the service holds that source.
        auto source = std::make_unique<ManualTimerSource>();
        timers = source.get();
        service.setTimerSource(std::move(source));
        QObject::connect(&service, &BannerService::bannerChanged, &service, [this] {
            timeline.push_back({timers->nowMs(), service.isVisible() ? service.text() : QString()});
        });
    }

    BannerService service;
    ManualTimerSource *timers = nullptr;
    std::vector<Shown> timeline;
};

// Times count from the start of the test, not from the step before. Steps must be listed in rising
// order, and those with equal times run in list order.
struct Step
{
    qint64 atMs;
    std::function<void(BannerService &)> act;
};

struct QueueCase
{
    const char *name;
    std::vector<Step> steps;
    std::vector<Shown> expected;
};

// The lambda keeps the two pointers, not copies of the text, so pass string literals, which
// outlive the test.
std::function<void(BannerService &)> message(const char *text, const char *kind = "success")
{
    return [=](BannerService &) {
        myMaterialBanner(QString::fromUtf8(text), QString::fromUtf8(kind));
    };
}

const auto dismiss = [](BannerService &s) { s.dismiss(); };
const auto hideNow = [](BannerService &s) { s.hideNow(); };

class BannerQueueTiming : public BannerQueue, public ::testing::WithParamInterface<QueueCase>
{};

TEST_P(BannerQueueTiming, ShowsAndHidesOnTime)
{
    for (const Step &step : GetParam().steps) {
        // The clock moves before the step acts, so what came due in between has already happened.
        // A dismissal at 700 therefore meets the banner that appeared at 500.
        timers->advanceTo(step.atMs);
        step.act(service);
    }
    // Runs well past the last step, at 30'000, so that a late or unwanted change also lands in the
    // log. A banner still up at the end simply has no closing "" entry.
    timers->advanceTo(60'000);
    EXPECT_EQ(timeline, GetParam().expected);
}

// A message appears 500 ms after it is asked for and stays 1000 ms, but waits while an earlier
// message shows. In the first case B, asked for at 100, is due at 600, yet A holds the strip until
// 1500, so B runs from 1500 to 2500 and C from 2500 to 3500. Asked for at 1200, B is due at 1700,
// when the strip is already free. A standing banner does not hold a message back: R is replaced at
// 5500 with no "" entry between, and returns at 6500.
INSTANTIATE_TEST_SUITE_P(
    Table, BannerQueueTiming,
    ::testing::Values(
        QueueCase{"ThreeInARowEachWaitsForThePrevious",
                  {{0, message("A")}, {100, message("B", "error")}, {200, message("C", "warning")}},
                  {{500, "A"}, {1500, ""}, {1500, "B"}, {2500, ""}, {2500, "C"}, {3500, ""}}},
        QueueCase{"LateSecondShowsHalfASecondAfterAsked",
                  {{0, message("A")}, {1800, message("B")}},
                  {{500, "A"}, {1500, ""}, {2300, "B"}, {3300, ""}}},
        QueueCase{"AskedJustBeforeTheFirstHidesShowsAtItsOwnDelay",
                  {{0, message("A")}, {1200, message("B")}},
                  {{500, "A"}, {1500, ""}, {1700, "B"}, {2700, ""}}},
        // The first banner's timer must not cut the second one short.
        QueueCase{"DismissedEarlyFollowingKeepsItsFullSecond",
                  {{0, message("A")}, {100, message("B")}, {700, dismiss}},
                  {{500, "A"}, {700, ""}, {700, "B"}, {1700, ""}}},
        QueueCase{"ConnectedShowsAtOnceForTwoSeconds",
                  {{0, [](BannerService &) { networkFoundBanner(QStringLiteral("Wifi")); }}},
                  {{0, "You are Connected to Wifi"}, {2000, ""}}},
        QueueCase{"RetryStaysUntilHidden",
                  {{0,
                    [](BannerService &) {
                        // A retry banner has the same 500 ms delay but no end of its own, so only
                        // hideNow at 30'000 closes it. In the next case R appears at 1100, and the
                        // dismissed A would have ended at 1500: no entry at 1500 shows that A's
                        // timer no longer acts.
                        myMaterialRetryBanner(QStringLiteral("Data Loading Error1!"));
                    }},
                   {30'000, hideNow}},
                  {{500, "Data Loading Error1!"}, {30'000, ""}}},
        QueueCase{"RetryIsNotHiddenByAnEarlierMessageTimer",
                  {{0, message("A")},
                   {600, dismiss},
                   {600, [](BannerService &) { myMaterialRetryBanner(QStringLiteral("R")); }}},
                  {{500, "A"}, {600, ""}, {1100, "R"}}},
        QueueCase{"ConnectivityChangeHidesTheShowingBannerFirst",
                  {{0, message("A")},
                   {800, hideNow},
                   {800, [](BannerService &) { networkFoundBanner(QStringLiteral("Ethernet")); }}},
                  {{500, "A"}, {800, ""}, {800, "You are Connected to Ethernet"}, {2800, ""}}},
        // A message asked for while a standing banner shows (a failed step's Retry, no
        // network) is not left waiting behind it: it shows its second, then the standing
        // banner comes back.
        QueueCase{"AMessageStepsInFrontOfAStandingRetry",
                  {{0, [](BannerService &) { myMaterialRetryBanner(QStringLiteral("R")); }},
                   {5000, message("A", "error")},
                   {30'000, hideNow}},
                  {{500, "R"}, {5500, "A"}, {6500, ""}, {6500, "R"}, {30'000, ""}}},
        QueueCase{"ALastingWarningStaysUntilDismissed",
                  {{0,
                    [](BannerService &) {
                        // Shares the delay of a message but not its one-second end: nothing is
                        // logged between 500 and the dismissal at 20'000.
                        lastingBanner(QStringLiteral("Not kept"), QStringLiteral("warning"));
                    }},
                   {20'000, dismiss}},
                  {{500, "Not kept"}, {20'000, ""}}},
        QueueCase{"AMessageStepsInFrontOfNoNetwork",
                  {{0, [](BannerService &) { noNetworkBanner(); }}, {100, message("A")}},
                  {{0, "No Network Connectivity!"},
                   {600, "A"},
                   {1600, ""},
                   {1600, "No Network Connectivity!"}}},
        QueueCase{
            "NoNetworkStaysUntilTheNextChange",
            {{0, [](BannerService &) { noNetworkBanner(); }},
             {9000, hideNow},
             {9000, [](BannerService &) { networkFoundBanner(QStringLiteral("Mobile Data")); }}},
            {{0, "No Network Connectivity!"},
             {9000, ""},
             {9000, "You are Connected to Mobile Data"},
             {11'000, ""}}}),
    [](const auto &info) { return std::string(info.param.name); });

// A failed step's retry banner says why under its text, and keeps saying it when it comes
// back after a message; the other banners have no cause.
TEST_F(BannerQueue, ARetryBannerKeepsItsCause)
{
    const QString why =
        QStringLiteral("The server's certificate was refused (self-signed). Nothing was sent.");
    // Asked for at 0, so it is due at 500, where the clock is moved next.
    retryBannerWithCause(QStringLiteral("Data Loading Error1!"), why);
    timers->advanceTo(500);
    EXPECT_EQ(service.text(), QStringLiteral("Data Loading Error1!"));
    EXPECT_EQ(service.cause(), why);
    EXPECT_EQ(service.actionLabel(), QStringLiteral("Retry"));
    myMaterialBanner(why, QStringLiteral("error")); // the same failure at Sign In
    // The message was asked for at 500 and is due at 1000. Its text equals the retry banner's
    // cause, so the empty cause checked below shows that the two are kept apart.
    timers->advanceTo(1000);
    EXPECT_EQ(service.text(), why);
    EXPECT_EQ(service.cause(), QString());
    // The message's second ends at 2000, and the retry banner is back at that same instant with
    // its cause, without being asked for again.
    timers->advanceTo(2000);
    EXPECT_EQ(service.text(), QStringLiteral("Data Loading Error1!"));
    EXPECT_EQ(service.cause(), why);
}

TEST_F(BannerQueue, RequestIsAnnouncedAtCallTimeBeforeAnyDelay)
{
    // The spy must exist before the banner is asked for, since the signal comes during that call.
    // The clock has not moved when it is checked.
    QSignalSpy requested(&service, &BannerService::bannerRequested);
    myMaterialBanner(nlohmann::ordered_json{{"message", 42}}, QStringLiteral("error"));
    // Stops the test here if the signal is missing, because the next lines index into the spy.
    ASSERT_EQ(requested.size(), 1);
    EXPECT_EQ(requested[0][0].toString(), QStringLiteral("error"));
    EXPECT_EQ(requested[0][1].toString(), QStringLiteral("42"));
    EXPECT_FALSE(service.isVisible());
    timers->advanceTo(500);
    EXPECT_EQ(service.text(), QStringLiteral("42"));
}

TEST_F(BannerQueue, MessageMapShowsItsMessageEntryAsText)
{
    // Each map is paired with the text expected from its "message" entry: a string as it is, a
    // number or a boolean written out. Other entries, such as "data", do not appear.
    const std::vector<std::pair<nlohmann::ordered_json, QString>> cases{
        {{{"message", "Saved"}, {"data", {{"_id", "x"}}}}, QStringLiteral("Saved")},
        {{{"message", 1100.5}}, QStringLiteral("1100.5")},
        {{{"message", true}}, QStringLiteral("true")},
    };
    for (const auto &[map, text] : cases) {
        myMaterialBanner(map);
        // The clock keeps running across the cases, so the delay is added to the current time.
        timers->advanceTo(timers->nowMs() + 500);
        EXPECT_EQ(service.text(), text) << map.dump();
        // Frees the strip for the next case. Otherwise its message would wait for this one's
        // second to end, and the old text would still show 500 ms later.
        service.dismiss();
    }
}

TEST_F(BannerQueue, RetryHidesAndAsksForTheMatchingAction)
{
    QSignalSpy startUp(&service, &BannerService::retryRequested);
    QSignalSpy connectivity(&service, &BannerService::connectivityCheckRequested);

    myMaterialRetryBanner(QStringLiteral("Data Loading Error2!"));
    timers->advanceTo(500);
    EXPECT_EQ(service.actionLabel(), QStringLiteral("Retry"));
    service.triggerAction();
    EXPECT_FALSE(service.isVisible());
    EXPECT_EQ(startUp.size(), 1);

    noNetworkBanner();
    // Needs no clock step before it: the no-network banner shows at once, as the table's cases at
    // 0 ms expect.
    service.triggerAction();
    EXPECT_EQ(connectivity.size(), 1);
    // Still 1 from the first banner, so this action asked for the connectivity check alone.
    EXPECT_EQ(startUp.size(), 1);
}

TEST_F(BannerQueue, DismissOfAMessageAsksForNothing)
{
    QSignalSpy startUp(&service, &BannerService::retryRequested);
    myMaterialBanner(QStringLiteral("Saved"));
    timers->advanceTo(500);
    // The same call that asks for a retry on a retry banner only hides an ordinary message, so the
    // start-up steps are not run again.
    service.triggerAction();
    EXPECT_FALSE(service.isVisible());
    EXPECT_EQ(startUp.size(), 0);
}

} // namespace
