// The server's clock as its answers tell it: what the lost-add read-back dates records by.
#include "app/lockedFiles/api/serverClock.h"
#include "protocolFixture.h"

#include <QDateTime>
#include <QTimeZone>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

// Builds expected times in UTC, so the comparisons do not depend on the time zone of the machine.
QDateTime utc(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc());
}

struct DateCase
{
    const char *name;
    const char *header;
    // Empty for a header that must be refused; otherwise the time is also turned back into text
    // and has to give the same header.
    std::optional<QDateTime> read;
};

class ServerClockDates : public ::testing::TestWithParam<DateCase>
{};

TEST_P(ServerClockDates, ReadsOnlyTheHeadersFixedForm)
{
    const DateCase &c = GetParam();
    EXPECT_EQ(serverClock::readDateHeader(c.header), c.read);
    if (c.read) {
        EXPECT_EQ(serverClock::dateHeaderText(*c.read), QByteArray(c.header));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ServerClockDates,
    ::testing::Values(
        DateCase{"FixDate", "Sun, 06 Nov 1994 08:49:37 GMT", utc(1994, 11, 6, 8, 49, 37)},
        DateCase{"LeapDay", "Thu, 29 Feb 2024 23:59:59 GMT", utc(2024, 2, 29, 23, 59, 59)},
        DateCase{"NoSuchDay", "Fri, 30 Feb 2024 10:00:00 GMT", std::nullopt},
        DateCase{"NoSuchMonth", "Sun, 06 Noy 1994 08:49:37 GMT", std::nullopt},
        DateCase{"LocalOffset", "Sun, 06 Nov 1994 08:49:37 +0530", std::nullopt},
        DateCase{"OldForm", "Sunday, 06-Nov-94 08:49:37 GMT", std::nullopt},
        DateCase{"Empty", "", std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

// The newest answer with a readable "Date" sets the clock; the time between then and the
// moment asked about is measured on the steady clock.
TEST(ServerClock, PutsADeviceMomentInTheServersTime)
{
    // The clock is shared by the whole process, so it is emptied before the first lookup and again
    // at the end.
    serverClock::forget();
    // One fixed moment is the base of all offsets below, which makes the expected times exact
    // instead of depending on how fast the test runs.
    const Clock::time_point arrived = Clock::now();
    EXPECT_EQ(serverClock::serverTimeAt(arrived), std::nullopt) << "nothing told yet";
    serverClock::noteAnswerDate("Sun, 06 Nov 1994 08:49:37 GMT", arrived);
    // A moment before the answer counts backwards: 08:49:37 less 90 s is 08:48:07.
    EXPECT_EQ(serverClock::serverTimeAt(arrived - 90s), utc(1994, 11, 6, 8, 48, 7));
    serverClock::noteAnswerDate("garbage", arrived + 5s);
    EXPECT_EQ(serverClock::serverTimeAt(arrived + 2500ms),
              utc(1994, 11, 6, 8, 49, 39).addMSecs(500))
        << "an unreadable header teaches nothing";
    // The newer header replaces the older one, which would have given 08:49:47 for this moment.
    serverClock::noteAnswerDate("Sun, 06 Nov 1994 09:00:00 GMT", arrived + 10s);
    EXPECT_EQ(serverClock::serverTimeAt(arrived + 10s), utc(1994, 11, 6, 9, 0, 0));
    serverClock::forget();
}

class ServerClockAnswers : public ProtocolTest
{};

// Every answer that arrives tells it, an error answer too; a request that got no answer
// tells nothing.
TEST_F(ServerClockAnswers, EveryAnswerThatArrivedTellsTheClock)
{
    serverClock::forget();
    server.answerOnce("common/getAll", ScriptedAnswer::closeConnection());
    send(QStringLiteral("common/getAll"), {{"useModel", "Brand"}}, true);
    EXPECT_EQ(serverClock::serverTimeAt(Clock::now()), std::nullopt);

    ScriptedAnswer refused = ScriptedAnswer::error(400, "ValidationError: Wrong");
    refused.headers.emplace_back("Date", "Tue, 05 Mar 2024 10:00:00 GMT");
    server.answerOnce("common/getAll", refused);
    // The answer arrives somewhere between before and after, so by after the clock has run on from
    // 10:00:00 by no more than that span; a 40 ms round trip allows up to 10:00:00.040.
    const Clock::time_point before = Clock::now();
    send(QStringLiteral("common/getAll"), {{"useModel", "Brand"}}, true);
    const Clock::time_point after = Clock::now();
    const std::optional<QDateTime> then = serverClock::serverTimeAt(after);
    ASSERT_TRUE(then.has_value());
    EXPECT_GE(*then, utc(2024, 3, 5, 10, 0, 0));
    EXPECT_LE(
        *then,
        utc(2024, 3, 5, 10, 0, 0)
            .addMSecs(
                std::chrono::duration_cast<std::chrono::milliseconds>(after - before).count()));

    // The loopback server tells its own clock by default, as HTTP servers do.
    server.answerOnce("common/getAll", ScriptedAnswer::json(R"({"data":[]})"));
    send(QStringLiteral("common/getAll"), {{"useModel", "Brand"}}, true);
    const std::optional<QDateTime> now = serverClock::serverTimeAt(Clock::now());
    ASSERT_TRUE(now.has_value());
    // The header has whole seconds, so the result may lag by almost one; two seconds leave room
    // for that and for the trip. A clock still on the 2024 date would be far outside.
    EXPECT_LE(std::abs(now->secsTo(QDateTime::currentDateTimeUtc())), 2);
    serverClock::forget();
}

} // namespace
