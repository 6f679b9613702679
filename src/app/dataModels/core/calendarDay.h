#pragma once

#include "app/dataModels/core/dateTime.h"

#include <string>

namespace kovanta::records {

// A date-time that stands for a whole day: read like any date-time, written back as the
// date alone (YYYY-MM-DD), as the home chart's points are.
struct CalendarDay
{
    DateTime value;

    std::string toString() const;

    friend bool operator==(const CalendarDay &, const CalendarDay &) = default;
};

} // namespace kovanta::records
