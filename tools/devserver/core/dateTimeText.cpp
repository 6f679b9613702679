/*
 * Converts between clock times, calendar days and the fixed text forms used in records and HTTP
 * headers, all in UTC. leadingDate() is the one reader: isRecordTimeText() and shiftedByDays()
 * rely on it to turn away dates that do not exist. A text it cannot read gives an empty result,
 * not an exception.
 */
#include "dateTimeText.h"

#include <cstdio>
#include <regex>

namespace kovanta::devserver {

using namespace std::chrono;

std::string recordTimeText(system_clock::time_point when)
{
    // floor rounds down before 1970 too, so the time of day is not negative: one millisecond
    // before the epoch gives 23:59:59.999 on the day before.
    const auto millis = floor<milliseconds>(when);
    const auto day = floor<days>(millis);
    const year_month_day date{day};
    const hh_mm_ss time{millis - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ld.%03ldZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), long(time.hours().count()),
                  long(time.minutes().count()), long(time.seconds().count()),
                  long(time.subseconds().count()));
    return text;
}

std::string httpDateText(system_clock::time_point when)
{
    static constexpr const char *weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char *months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto seconds = floor<std::chrono::seconds>(when);
    const auto day = floor<days>(seconds);
    const year_month_day date{day};
    const hh_mm_ss time{seconds - day};
    char text[40];
    // c_encoding() counts from Sunday as 0, as the table does; months count from 1, hence the
    // minus 1.
    std::snprintf(text, sizeof text, "%s, %02u %s %04d %02ld:%02ld:%02ld GMT",
                  weekdays[weekday{day}.c_encoding()], unsigned(date.day()),
                  months[unsigned(date.month()) - 1], int(date.year()), long(time.hours().count()),
                  long(time.minutes().count()), long(time.seconds().count()));
    return text;
}

bool isRecordTimeText(const std::string &text)
{
    static const std::regex form(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)");
    // The pattern checks digits and marks only; leadingDate() refuses a day such as 30 February.
    return std::regex_match(text, form) && leadingDate(text).has_value();
}

std::optional<sys_days> leadingDate(const std::string &text)
{
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    // The length is tested first, as the marks at 4 and 7 are read by index. Text after the day is
    // ignored.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-' ||
        std::sscanf(text.c_str(), "%4d-%2u-%2u", &y, &m, &d) != 3)
        return std::nullopt;
    const year_month_day date{year{y}, month{m}, day{d}};
    if (!date.ok())
        return std::nullopt;
    return sys_days{date};
}

std::string dateText(sys_days day)
{
    const year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()));
    return text;
}

std::string shiftedByDays(const std::string &recordTime, int daysToAdd)
{
    const auto day = leadingDate(recordTime);
    if (!day)
        return recordTime;
    // leadingDate() has shown that 10 characters exist, so substr() cannot throw. 28 February of a
    // leap year plus 2 gives 1 March at the same time of day.
    return dateText(*day + days{daysToAdd}) + recordTime.substr(10);
}

} // namespace kovanta::devserver
