/*
 * Pins which date texts DateTime reads, how it writes them back and how it converts between UTC
 * and local time. A table drives the grammar tests, where each text is parsed, written and parsed
 * again. The zone tests run the same checks under two TZ settings, which a fixture sets before
 * each test and restores after it.
 */
#include "app/dataModels/core/dateTime.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

using kovanta::records::DateTime;

namespace {

struct DateCase
{
    const char *text;
    const char *written; // nullptr: refused
};

// A text with Z or an offset becomes UTC and is written with Z: 10:20:30+05:30 gives
// 04:50:30.000Z. One without a zone is written without Z. The fraction has three digits when the
// last three of its microseconds are zero, otherwise six, so .120000 becomes .120. Digits past the
// sixth are cut, not rounded: .1234567891 gives .123456.
const DateCase dateCases[] = {
    {"2024-03-05T10:20:30.123Z", "2024-03-05T10:20:30.123Z"},
    {"2024-03-05", "2024-03-05T00:00:00.000"},
    {"2024-03-05 10:20:30", "2024-03-05T10:20:30.000"},
    {"20240305", "2024-03-05T00:00:00.000"},
    {"2024-0305", "2024-03-05T00:00:00.000"},
    {"20240305T102030", "2024-03-05T10:20:30.000"},
    {"2024-03-05T10", "2024-03-05T10:00:00.000"},
    {"2024-03-05T10:20", "2024-03-05T10:20:00.000"},
    {"2024-03-05T1020", "2024-03-05T10:20:00.000"},
    {"2024-03-05T10:20:30,5", "2024-03-05T10:20:30.500"},
    {"2024-03-05T10:20:30.123456Z", "2024-03-05T10:20:30.123456Z"},
    {"2024-03-05T10:20:30.1234567891Z", "2024-03-05T10:20:30.123456Z"},
    {"2024-03-05T10:20:30.000001", "2024-03-05T10:20:30.000001"},
    {"2024-03-05T10:20:30.120000Z", "2024-03-05T10:20:30.120Z"},
    {"2024-03-05T10:20:30+05:30", "2024-03-05T04:50:30.000Z"},
    {"2024-03-05T10:20:30 +0530", "2024-03-05T04:50:30.000Z"},
    {"2024-03-05T10:20:30-05", "2024-03-05T15:20:30.000Z"},
    {"2024-03-05T10:20:30 Z", "2024-03-05T10:20:30.000Z"},
    {"2024-03-05T01:00:00+05:30", "2024-03-04T19:30:00.000Z"},
    {"+2024-03-05", "2024-03-05T00:00:00.000"},
    {"0001-01-01", "0001-01-01T00:00:00.000"},
    {"9999-12-31T23:59:59.999999Z", "9999-12-31T23:59:59.999999Z"},
    {"+009999-12-31", "9999-12-31T00:00:00.000"},
    // Years outside 1 to 9999 are refused: far ones would overflow the held microseconds.
    {"012024-03-05", nullptr},
    {"-000001-01-01T00:00:00Z", nullptr},
    {"+10000-01-01", nullptr},
    {"0000-02-29", nullptr},
    {"+292278-01-01", nullptr},
    {"-292278-01-01", nullptr},
    {"999999-12-31T23:59:59Z", nullptr},
    // A zone that moves the instant out of those years: what is written must read back.
    {"0001-01-01T00:00:00+05:30", nullptr},
    {"9999-12-31T23:00:00-05:00", nullptr},
    {"2024-02-29", "2024-02-29T00:00:00.000"},
    {"2023-02-29", nullptr},
    {"2024-13-01", nullptr},
    {"2024-03-05T24:00", nullptr},
    {"2024-03-05T10:60", nullptr},
    {"2024-03-05T10:20:30.", nullptr},
    {"2024-03-05T10:20.5", nullptr},
    {"2024-03-05T10:20:30z", nullptr},
    {"2024-03-05T10:20:30+5", nullptr},
    {"2024-03-05T10:20:30+05:30:00", nullptr},
    {"2024-03-05 ", nullptr},
    {"2024-3-5", nullptr},
    {"024-03-05", nullptr},
    {"1234567-01-01", nullptr},
    {"2024/03/05", nullptr},
    {"", nullptr},
    {"today", nullptr},
    {" 2024-03-05", nullptr},
    {"2024-03-05T10:20:30Zjunk", nullptr},
};

class DateGrammarTest : public ::testing::TestWithParam<DateCase>
{};

TEST_P(DateGrammarTest, ReadsAndWritesBack)
{
    const DateCase &c = GetParam();
    auto parsed = DateTime::parse(c.text);
    if (!c.written) {
        // The message is built only when the check fails, which is when parsed holds a value, so
        // the dereference is valid there.
        EXPECT_FALSE(parsed) << c.text << " read as " << parsed->toString();
        return;
    }
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->toString(), c.written);
    // The written form is itself readable and stable.
    auto again = DateTime::parse(parsed->toString());
    ASSERT_TRUE(again);
    // Compares the values, not the texts: an offset text and its written UTC form must be equal.
    EXPECT_EQ(*again, *parsed);
}

// Test names carry the row's index, so a row put in the middle renames the cases after it.
INSTANTIATE_TEST_SUITE_P(Table, DateGrammarTest, ::testing::ValuesIn(dateCases),
                         [](const auto &p) { return "case" + std::to_string(p.index); });

// Writing never depends on the zone; the conversions to instants and local times do.
class ZonedDateTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        const char *old = std::getenv("TZ");
        // Copied before setenv, which may invalidate the pointer that getenv returned.
        saved_ = old ? old : "";
        // Tells an unset TZ from an empty one, since saved_ is empty in both cases.
        hadZone_ = old != nullptr;
        setenv("TZ", GetParam(), 1);
        // Makes the C library take up the changed TZ; setenv alone need not do so.
        tzset();
    }
    void TearDown() override
    {
        // TZ belongs to the whole process, so leaving it changed would carry this zone into later
        // tests.
        if (hadZone_) {
            setenv("TZ", saved_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::string saved_;
    bool hadZone_ = false;
};

struct ZoneExpectation
{
    const char *zone;
    // 2024-03-05T10:20:30.123456Z shown locally, and local 2024-03-05 10:20:30 as an instant.
    const char *utcShownLocally;
    const char *localAsUtc;
};

// Kolkata is 5:30 ahead of UTC. New York is five hours behind on this date, as summer time has not
// yet begun, so 10:20:30 UTC shows as 05:20:30.
const ZoneExpectation zoneExpectations[] = {
    {"Asia/Kolkata", "2024-03-05T15:50:30.123456", "2024-03-05T04:50:30.000Z"},
    {"America/New_York", "2024-03-05T05:20:30.123456", "2024-03-05T15:20:30.000Z"},
};

TEST_P(ZonedDateTest, RoundTripsAndConverts)
{
    const ZoneExpectation *expected = nullptr;
    for (const auto &e : zoneExpectations) {
        // Compared as strings, because two char pointers would compare addresses.
        if (std::string(e.zone) == GetParam()) {
            expected = &e;
        }
    }
    // A zone added to the instantiation below needs a row in zoneExpectations, or the test stops
    // here.
    ASSERT_NE(expected, nullptr);
    for (const char *text : {"2024-03-05T10:20:30.123Z", "2024-03-05T10:20:30.123456Z",
                             "2024-03-05T10:20:30.000", "2024-03-05T10:20:30.000017"}) {
        EXPECT_EQ(DateTime::parse(text)->toString(), text);
    }
    const auto instant = *DateTime::parse("2024-03-05T10:20:30.123456Z");
    EXPECT_EQ(instant.toLocal().toString(), expected->utcShownLocally);
    // Going to local time changes how the instant is shown, not which instant it is.
    EXPECT_EQ(instant.toLocal().toEpochMicroseconds(), instant.toEpochMicroseconds());
    const auto local = *DateTime::parse("2024-03-05 10:20:30");
    EXPECT_FALSE(local.isUtc());
    EXPECT_EQ(local.toUtc().toString(), expected->localAsUtc);
    // Both are 04:50:30 UTC on 5 March, the second having crossed midnight.
    EXPECT_EQ(*DateTime::parse("2024-03-05T10:20:30+05:30"),
              *DateTime::parse("2024-03-04T23:50:30-05:00"));
    EXPECT_EQ(DateTime::fromEpochMicroseconds(instant.toEpochMicroseconds()), instant);
}

INSTANTIATE_TEST_SUITE_P(Zones, ZonedDateTest,
                         ::testing::Values("Asia/Kolkata", "America/New_York"), [](const auto &p) {
                             // Test names may not hold a slash, so Asia/Kolkata becomes
                             // Asia_Kolkata.
                             std::string name = p.param;
                             for (char &c : name) {
                                 if (c == '/') {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

} // namespace
