#include "app/dataModels/core/calendarDay.h"

#include <cstdio>
#include <cstdlib>

namespace kovanta::records {

std::string CalendarDay::toString() const
{
    // The day as held: a UTC value keeps its UTC date, a local one its local date.
    const CivilTime day = value.civil();
    char text[32];
    std::snprintf(text, sizeof text, "%s%04lld-%02d-%02d", day.year < 0 ? "-" : "",
                  static_cast<long long>(std::llabs(day.year)), day.month, day.day);
    return text;
}

} // namespace kovanta::records
