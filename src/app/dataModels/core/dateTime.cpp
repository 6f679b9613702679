/*
 * Parses, converts and prints date-times held as one count of microseconds from 1970-01-01 and a
 * UTC flag. For a UTC value the count is the instant itself; for a local one it is the wall-clock
 * reading counted as if it were UTC, so converting between the two needs the system time zone.
 * Parsing runs from parseText through the range checks of fromCivil and then removes the zone
 * offset. The way back goes through civil(), which toString and the local conversion share.
 */
#include "app/dataModels/core/dateTime.h"

#include <array>
#include <ctime>

namespace kovanta::records {
namespace {

constexpr std::int64_t microsPerSecond = 1'000'000;
// Fixed at 86,400 seconds: leap seconds and clock changes have no place in the held count.
constexpr std::int64_t microsPerDay = 86'400 * microsPerSecond;
// The held microseconds overflow past about year 292,277 either way; stay well inside.
constexpr std::int64_t largestYear = 290'000;
// Server dates are years 1 to 9999; anything else is a fault, never a real date.
constexpr std::int64_t firstReadYear = 1;
constexpr std::int64_t lastReadYear = 9999;

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, int m, int d)
{
    // The year is counted from March, so January and February belong to the year before and a leap
    // day comes last. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 *
    // 146097 + 135080 - 719468 gives day 0.
    y -= m <= 2;
    // Taking off 399 first makes the truncating division round down for negative years: -1 gives
    // era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil, for days before 1970 as well.
void civilFromDays(std::int64_t z, std::int64_t &y, int &m, int &d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections remove leap days before dividing by 365. On the last day of an era, doe
    // 146096 becomes 146096 - 100 + 4 - 1 = 145999, which gives year 399 and not 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, so 10 and 11 are January and February, and those two add one
    // to the year below.
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

// The month must be 1 to 12, as it indexes the table. By the leap rule 2000 has a 29 February and
// 1900 has none.
int daysInMonth(std::int64_t y, int m)
{
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[static_cast<std::size_t>(m - 1)];
}

// C++ division truncates towards zero, so one is taken off when there is a remainder and the signs
// differ: floorDiv(-1, 86400) is -1. Without this, moments before 1970 would land on the wrong
// day.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Reads the text left to right; each step consumes what it recognises.
class Scanner
{
public:
    explicit Scanner(std::string_view text, std::size_t pos = 0)
        : text_(text)
        , pos_(pos)
    {}

    bool atEnd() const { return pos_ == text_.size(); }
    bool isDigit() const { return !atEnd() && text_[pos_] >= '0' && text_[pos_] <= '9'; }
    bool take(char c)
    {
        if (atEnd() || text_[pos_] != c) {
            return false;
        }
        ++pos_;
        return true;
    }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    // Exactly `count` digits, or nothing consumed.
    bool digits(std::size_t count, std::int64_t &value)
    {
        if (pos_ + count > text_.size()) {
            return false;
        }
        std::int64_t v = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const char c = text_[pos_ + i];
            if (c < '0' || c > '9') {
                return false;
            }
            v = v * 10 + (c - '0');
        }
        // Written only on success, so a failed read leaves the caller's value as it was.
        value = v;
        pos_ += count;
        return true;
    }
    // Two digits, optionally preceded by `separator`.
    bool optionalPart(char separator, std::int64_t &value)
    {
        const std::size_t start = pos_;
        take(separator);
        if (digits(2, value)) {
            return true;
        }
        // Gives the separator back as well, so a failed part consumes nothing.
        pos_ = start;
        return false;
    }

private:
    std::string_view text_;
    std::size_t pos_;
};

struct Parsed
{
    CivilTime civil;
    bool hasZone = false;
    int zoneMinutes = 0;
};

// Everything after the date: [T or blank] HH [[:]MM [[:]SS [(.|,)fraction]]] [[blank] zone].
bool parseTimeAndZone(Scanner &s, Parsed &p)
{
    // A date alone is complete; the time fields keep their defaults.
    if (s.atEnd()) {
        return true;
    }
    if (!s.take('T') && !s.take(' ')) {
        return false;
    }
    std::int64_t v = 0;
    if (!s.digits(2, v)) {
        return false;
    }
    p.civil.hour = static_cast<int>(v);
    if (s.optionalPart(':', v)) {
        p.civil.minute = static_cast<int>(v);
        if (s.optionalPart(':', v)) {
            p.civil.second = static_cast<int>(v);
            if (s.take('.') || s.take(',')) {
                if (!s.isDigit()) {
                    return false;
                }
                int micro = 0;
                int used = 0;
                // Digits past the sixth are consumed but dropped, not rounded: ".1234567" gives
                // 123456. Shorter fractions are padded below, so ".5" becomes 500000.
                for (; s.isDigit(); ++used) {
                    const char c = s.peek();
                    s.take(c);
                    if (used < 6) {
                        micro = micro * 10 + (c - '0');
                    }
                }
                for (; used < 6; ++used) {
                    micro *= 10;
                }
                p.civil.microsecond = micro;
            }
        }
    }
    // Text that ends here has no zone, and parse makes a local value of it.
    if (s.atEnd()) {
        return true;
    }
    s.take(' ');
    if (s.take('Z')) {
        p.hasZone = true;
        return s.atEnd();
    }
    int sign = 0;
    if (s.take('+')) {
        sign = 1;
    } else if (s.take('-')) {
        sign = -1;
    } else {
        return false;
    }
    std::int64_t zoneHours = 0;
    std::int64_t zoneMinutes = 0;
    if (!s.digits(2, zoneHours)) {
        return false;
    }
    s.optionalPart(':', zoneMinutes);
    if (zoneHours > 23 || zoneMinutes > 59) {
        return false;
    }
    p.hasZone = true;
    // The sign covers hours and minutes together: "-05:30" gives -330.
    p.zoneMinutes = sign * static_cast<int>(zoneHours * 60 + zoneMinutes);
    return s.atEnd();
}

// [sign] year of 4 to 6 digits, [-] MM, [-] DD, then the time. Like a regular expression, a
// longer year is tried first and given up when the rest does not match ("20240305").
bool parseText(std::string_view text, Parsed &out)
{
    std::size_t start = 0;
    int sign = 1;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        sign = text[0] == '-' ? -1 : 1;
        start = 1;
    }
    // For "20240305", six digits leave "05" as the month and no day; five leave "30" and a lone
    // "5"; four give 2024, 03, 05. Scanner and Parsed are made anew in each pass, so a failed try
    // leaves nothing behind. Only the shape is tested here; month 13 passes and is refused by
    // fromCivil.
    for (std::size_t yearDigits = 6; yearDigits >= 4; --yearDigits) {
        Scanner s(text, start);
        Parsed p;
        std::int64_t year = 0;
        std::int64_t month = 0;
        std::int64_t day = 0;
        if (!s.digits(yearDigits, year) || !s.optionalPart('-', month) ||
            !s.optionalPart('-', day) || !parseTimeAndZone(s, p)) {
            continue;
        }
        p.civil.year = sign * year;
        p.civil.month = static_cast<int>(month);
        p.civil.day = static_cast<int>(day);
        out = p;
        return true;
    }
    return false;
}

// Pads with zeros but never cuts. The value must not be negative, so toString writes the sign
// itself.
void appendNumber(std::string &out, std::int64_t value, int width)
{
    std::string digits = std::to_string(value);
    if (digits.size() < static_cast<std::size_t>(width)) {
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

bool withinReadYears(std::int64_t civilMicros)
{
    std::int64_t y = 0;
    int m = 0;
    int d = 0;
    civilFromDays(floorDiv(civilMicros, microsPerDay), y, m, d);
    return y >= firstReadYear && y <= lastReadYear;
}

} // namespace

std::optional<DateTime> DateTime::fromCivil(const CivilTime &c, bool utc)
{
    // The month is tested before daysInMonth is called, which relies on it.
    if (c.year < -largestYear || c.year > largestYear || c.month < 1 || c.month > 12 || c.day < 1 ||
        c.day > daysInMonth(c.year, c.month) || c.hour < 0 || c.hour > 23 || c.minute < 0 ||
        c.minute > 59 || c.second < 0 || c.second > 59 || c.microsecond < 0 ||
        c.microsecond > 999'999) {
        return std::nullopt;
    }
    const std::int64_t seconds = std::int64_t{c.hour} * 3600 + c.minute * 60 + c.second;
    return DateTime(daysFromCivil(c.year, c.month, c.day) * microsPerDay +
                        seconds * microsPerSecond + c.microsecond,
                    utc);
}

std::optional<DateTime> DateTime::parse(std::string_view text)
{
    Parsed p;
    if (!parseText(text, p)) {
        return std::nullopt;
    }
    if (p.civil.year < firstReadYear || p.civil.year > lastReadYear) {
        return std::nullopt;
    }
    auto value = fromCivil(p.civil, p.hasZone);
    if (!value || !p.hasZone) {
        return value;
    }
    // Offsets east of UTC are positive and so are subtracted: 10:00+05:30 becomes 04:30 UTC.
    const std::int64_t utcMicros =
        value->civilMicroseconds_ - std::int64_t{p.zoneMinutes} * 60 * microsPerSecond;
    // A zone may push the instant out of the years read, and what is written must read back.
    if (!withinReadYears(utcMicros)) {
        return std::nullopt;
    }
    return DateTime(utcMicros, true);
}

DateTime DateTime::fromEpochMicroseconds(std::int64_t microsecondsSinceEpoch)
{
    return DateTime(microsecondsSinceEpoch, true);
}

CivilTime DateTime::civil() const
{
    CivilTime c;
    // Rounding down keeps inDay from going negative: a count of -1 is day -1 with 86,399,999,999
    // microseconds, which is 1969-12-31T23:59:59.999999.
    const std::int64_t days = floorDiv(civilMicroseconds_, microsPerDay);
    const std::int64_t inDay = civilMicroseconds_ - days * microsPerDay;
    civilFromDays(days, c.year, c.month, c.day);
    const std::int64_t seconds = inDay / microsPerSecond;
    c.hour = static_cast<int>(seconds / 3600);
    c.minute = static_cast<int>(seconds / 60 % 60);
    c.second = static_cast<int>(seconds % 60);
    c.microsecond = static_cast<int>(inDay % microsPerSecond);
    return c;
}

std::string DateTime::toString() const
{
    const CivilTime c = civil();
    std::string out;
    out.reserve(32);
    // Years outside 0 to 9999 get a sign and at least six digits, so 12345 is written "+012345".
    if (c.year >= 0 && c.year <= 9999) {
        appendNumber(out, c.year, 4);
    } else {
        out += c.year < 0 ? '-' : '+';
        appendNumber(out, c.year < 0 ? -c.year : c.year, 6);
    }
    out += '-';
    appendNumber(out, c.month, 2);
    out += '-';
    appendNumber(out, c.day, 2);
    out += 'T';
    appendNumber(out, c.hour, 2);
    out += ':';
    appendNumber(out, c.minute, 2);
    out += ':';
    appendNumber(out, c.second, 2);
    out += '.';
    // Whole milliseconds take three digits, anything finer six: 120000 is written "120" and 5 is
    // written "000005".
    if (c.microsecond % 1000 == 0) {
        appendNumber(out, c.microsecond / 1000, 3);
    } else {
        appendNumber(out, c.microsecond, 6);
    }
    if (utc_) {
        out += 'Z';
    }
    return out;
}

std::int64_t DateTime::toEpochMicroseconds() const
{
    if (utc_) {
        return civilMicroseconds_;
    }
    const CivilTime c = civil();
    std::tm tm{};
    tm.tm_year = static_cast<int>(c.year - 1900);
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    // Minus one lets mktime decide whether daylight saving applies on that date. The tm has no
    // room for microseconds, so they are added afterwards.
    tm.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&tm);
    return std::int64_t{seconds} * microsPerSecond + c.microsecond;
}

DateTime DateTime::toLocal() const
{
    if (!utc_) {
        return *this;
    }
    // Rounded down so that the microseconds left over stay within 0 to 999,999 before 1970 too, as
    // fromCivil requires.
    const std::int64_t seconds = floorDiv(civilMicroseconds_, microsPerSecond);
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    CivilTime c{tm.tm_year + std::int64_t{1900},
                tm.tm_mon + 1,
                tm.tm_mday,
                tm.tm_hour,
                tm.tm_min,
                tm.tm_sec,
                static_cast<int>(civilMicroseconds_ - seconds * microsPerSecond)};
    return fromCivil(c, false).value_or(DateTime(civilMicroseconds_, false));
}

DateTime DateTime::toUtc() const
{
    return utc_ ? *this : DateTime(toEpochMicroseconds(), true);
}

} // namespace kovanta::records
