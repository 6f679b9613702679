/*
 * Checks how stored date texts turn into what the user sees, in one time zone ahead of UTC and one
 * behind it. Each table row holds a function that is run once per zone, with the zone set around
 * the call, and its result is compared as text. The tests below the table count days between
 * dates, where the changes to and from summer time matter, and split the text of a range picker
 * into its two dates.
 */
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/utils/appClock.h"
#include "scopedTimeZone.h"

#include <gtest/gtest.h>

namespace {

constexpr const char *india = "Asia/Kolkata";
constexpr const char *newYork = "America/New_York";

// Turns a missing result into a visible text, so one table column can expect either a value or
// none.
QString text(const std::optional<QString> &value)
{
    return value.value_or(QStringLiteral("<none>"));
}

// Written out in the value's own time, so a result in UTC and one in local time would differ in
// the table.
QString text(const std::optional<QDateTime> &value)
{
    return value ? value->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                 : QStringLiteral("<none>");
}

const QDateTime utc(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

struct ZoneCase
{
    const char *name;
    // A function rather than a ready value, because the conversion has to happen while the row's
    // zone is in force.
    std::function<QString()> run;
    const char *inIndia;
    const char *inNewYork;
};

class DateFormsInTwoZones : public ::testing::TestWithParam<ZoneCase>
{
protected:
    // One row fixes the clock; without the reset, later tests would read that time as now.
    void TearDown() override { AppClock::reset(); }
};

TEST_P(DateFormsInTwoZones, GivesTheZonesForm)
{
    for (const auto &[zone, expected] :
         {std::pair{india, GetParam().inIndia}, std::pair{newYork, GetParam().inNewYork}}) {
        // Lives for one turn of the loop, so the first zone is dropped before the second is set.
        ScopedTimeZone scoped(zone);
        EXPECT_EQ(GetParam().run(), QString::fromUtf8(expected)) << zone;
    }
}

// On these days India is 5:30 ahead of UTC and New York 5 hours behind. So 22:30 UTC on 5 March is
// 04:00 on the 6th in India, and 02:00 UTC on the 5th is 21:00 on the 4th in New York. For a
// record id, the first eight hex digits are seconds since 1970: 65e7270d is 1709647629, which is
// 14:07:09 UTC, hence 7:37:09 PM and 9:07:09 AM.
INSTANTIATE_TEST_SUITE_P(
    Table, DateFormsInTwoZones,
    ::testing::Values(
        // Date-only values are calendar dates everywhere, west of UTC too.
        ZoneCase{"DateIsTheSameDayEverywhere",
                 [] { return text(myNowDateForUser(QStringLiteral("2024-03-05"))); }, "05-Mar-2024",
                 "05-Mar-2024"},
        ZoneCase{"UtcMidnightIsACalendarDate",
                 [] { return text(myNowDateForUser(QStringLiteral("2024-03-05T00:00:00.000Z"))); },
                 "05-Mar-2024", "05-Mar-2024"},
        ZoneCase{"LateUtcTimestampIsNextDayInIndia",
                 [] { return text(myNowDateForUser(QStringLiteral("2024-03-05T22:30:00.000Z"))); },
                 "06-Mar-2024", "05-Mar-2024"},
        ZoneCase{"EarlyUtcTimestampIsPreviousDayInNewYork",
                 [] { return text(myNowDateForUser(QStringLiteral("2024-03-05 02:00:00"))); },
                 "05-Mar-2024", "04-Mar-2024"},
        ZoneCase{"DayAlone",
                 [] { return text(myNowOnlyDateForUser(QStringLiteral("2024-03-05"))); }, "05",
                 "05"},
        ZoneCase{"MonthAlone",
                 [] { return text(myNowOnlyMonthForUser(QStringLiteral("2024-03-05"))); }, "Mar",
                 "Mar"},
        ZoneCase{"YearAlone",
                 [] { return text(myNowOnlyYearForUser(QStringLiteral("2024-03-05"))); }, "2024",
                 "2024"},
        ZoneCase{"NotADate", [] { return text(myNowDateForUser(QStringLiteral("05-03-2024"))); },
                 "<none>", "<none>"},
        ZoneCase{"ImpossibleDate",
                 [] { return text(myNowDateForUser(QStringLiteral("2024-02-30"))); }, "<none>",
                 "<none>"},
        ZoneCase{"FilterStartIsLocalMidnightOfTheDate",
                 [] { return text(myNowDateForFilter(QStringLiteral("2024-03-05"))); },
                 "2024-03-05 00:00:00", "2024-03-05 00:00:00"},
        ZoneCase{"DateTimeInputIsUtcShownLocal",
                 [] { return text(myNowDateTimeForInput(QStringLiteral("2024-03-05 14:07:09"))); },
                 "2024-03-05 19:37:09", "2024-03-05 09:07:09"},
        ZoneCase{"DateTimeInputNeedsATime",
                 [] { return text(myNowDateTimeForInput(QStringLiteral("2024-03-05"))); }, "<none>",
                 "<none>"},
        ZoneCase{"InputFormIsTheLocalDate", [] { return myDateForInput(utc(2024, 3, 5, 22, 30)); },
                 "2024-03-06", "2024-03-05"},
        ZoneCase{"TodayFollowsTheClock",
                 [] {
                     // 20:00 UTC is already 01:30 on the 6th in India but 15:00 on the 5th in New
                     // York.
                     AppClock::setFixed(utc(2024, 3, 5, 20, 0));
                     return myTodayDate();
                 },
                 "2024-03-06", "2024-03-05"},
        ZoneCase{"RecordTimeWithAPlainSpace",
                 [] { return text(mongoIdTime(QStringLiteral("65e7270d9f1c2a0012345678"))); },
                 "7:37:09 PM", "9:07:09 AM"},
        ZoneCase{"RecordTimeIgnoresTheRestOfTheId",
                 [] { return text(mongoIdTime(QStringLiteral("65e7270dzz"))); }, "7:37:09 PM",
                 "9:07:09 AM"},
        ZoneCase{"RecordTimeNeedsEightHexDigits",
                 [] { return text(mongoIdTime(QStringLiteral("65e7z70d9f1c2a0012345678"))); },
                 "<none>", "<none>"}),
    [](const auto &info) { return std::string(info.param.name); });

struct DaysCase
{
    const char *name;
    QDateTime first;
    QDateTime second;
    // Counted from first to second, so it is negative when second is the earlier day.
    int expected;
};

// Means local time in the zone in force, so call it only after the ScopedTimeZone of the test is
// set up. Without an hour it gives midnight.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

TEST(DaysBetween, CountsLocalCalendarDays)
{
    // New York: summer time starts 10 March 2024 (a 23-hour day), ends 3 November (25 hours).
    ScopedTimeZone scoped(newYork);
    // Whole days of elapsed time would give wrong counts here. The short day lasts 23 hours yet
    // counts as 1, and from noon on 9 March to 06:00 on the 12th only 65 hours pass, yet the dates
    // are 3 apart. The UTC value of 02:00 on 6 March is 21:00 on the 5th in New York, so it lies
    // one day before the 6th.
    const std::vector<DaysCase> cases{
        {"SameDateLaterHour", local(2024, 3, 5, 1), local(2024, 3, 5, 23, 59), 0},
        {"NextDay", local(2024, 3, 31, 23), local(2024, 4, 1, 0, 30), 1},
        {"Reverse", local(2024, 4, 1), local(2024, 3, 31), -1},
        {"ShortDay", local(2024, 3, 10), local(2024, 3, 11), 1},
        {"LongDay", local(2024, 11, 3), local(2024, 11, 4), 1},
        {"AcrossTheShortDay", local(2024, 3, 9, 12), local(2024, 3, 12, 6), 3},
        {"UtcValueTakesItsLocalDate", utc(2024, 3, 6, 2, 0), local(2024, 3, 6), 1},
        {"LeapYear", local(2024, 2, 28), local(2024, 3, 1), 2},
    };
    for (const DaysCase &c : cases)
        EXPECT_EQ(daysBetween(c.first, c.second), c.expected) << c.name;
}

TEST(DateFromRangePicker, TakesTheDateOfEachSide)
{
    // The sides are parted by a dash with blanks around it, unlike the dashes within a date. Times
    // are dropped, and a text with one side only, or an empty one, gives no list.
    const std::vector<std::pair<QString, std::optional<QStringList>>> cases{
        {QStringLiteral("2024-03-01 00:00:00.000 - 2024-03-31 00:00:00.000"),
         QStringList{QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31")}},
        {QStringLiteral("2024-03-01 - 2024-03-31"),
         QStringList{QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31")}},
        {QStringLiteral("2024-03-01 00:00:00.000"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto &[input, expected] : cases)
        EXPECT_EQ(dateFromRangePicker(input), expected) << input.toStdString();
}

} // namespace
