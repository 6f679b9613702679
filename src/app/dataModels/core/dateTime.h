#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kovanta::records {

// Calendar fields of a date-time, as written (no time zone applied).
struct CivilTime
{
    std::int64_t year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;
};

// A server date-time with microseconds, which QDateTime cannot hold. A value read with a
// zone is a UTC instant; one read without is a wall-clock time in the local time zone.
class DateTime
{
public:
    DateTime() = default;

    // ISO-8601 text as the server sends it; nullopt for anything else.
    static std::optional<DateTime> parse(std::string_view text);
    // Fields out of range (month 13, 30 February, ...) give nullopt.
    static std::optional<DateTime> fromCivil(const CivilTime &civil, bool utc);
    static DateTime fromEpochMicroseconds(std::int64_t microsecondsSinceEpoch);

    // YYYY-MM-DDTHH:MM:SS.mmm (six fraction digits when the microsecond part is set),
    // "Z" for UTC; years outside 0..9999 as a sign and six digits.
    std::string toString() const;

    bool isUtc() const { return utc_; }
    CivilTime civil() const;
    // The instant; a local value is placed through the process time zone (TZ).
    std::int64_t toEpochMicroseconds() const;
    // The same instant as a local wall-clock value (local values stay as they are).
    DateTime toLocal() const;
    DateTime toUtc() const;

    friend bool operator==(const DateTime &, const DateTime &) = default;

private:
    DateTime(std::int64_t civilMicroseconds, bool utc)
        : civilMicroseconds_(civilMicroseconds)
        , utc_(utc)
    {}

    // Microseconds from 1970-01-01T00:00:00 of the held wall clock (UTC or local).
    std::int64_t civilMicroseconds_ = 0;
    bool utc_ = false;
};

} // namespace kovanta::records
