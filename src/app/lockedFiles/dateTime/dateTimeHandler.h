#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// Date forms between the server, the forms and the screen.
//
// Server texts are read by one rule, the same for every routine below:
// - A calendar date: "yyyy-MM-dd" alone, or followed by a time of exactly midnight
//   ("2024-03-05 00:00:00", "2024-03-05T00:00:00.000Z"), such as a bill date. It is the
//   same day in every time zone: it reads as that day's local midnight.
// - A timestamp: "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-ddTHH:mm:ss[.fff][Z]" with any other
//   time. It is a UTC instant and reads as the local time of that instant, so a record
//   made late in the UTC evening shows the next day in India.
// Anything after the recognised part is ignored. A text that does not begin with a valid
// date gives nothing.

// Reads a server text by the rule above, in local time.
std::optional<QDateTime> readServerDate(QStringView text);

// "y-MM-dd" of the value's local calendar date (dates sent to the server, file names).
QString myDateForInput(const QDateTime &value);
// Today's local date (AppClock) as "y-MM-dd".
QString myTodayDate();
// A server date as a local date-time (initial values of filter date pickers).
std::optional<QDateTime> myNowDateForFilter(const QString &text);
// A server "yyyy-MM-dd HH:mm:ss" as a local date-time; the time part is required.
std::optional<QDateTime> myNowDateTimeForInput(const QString &text);

// A server date shown to the user: "dd-MMM-y" (05-Mar-2024), or its day "dd", month
// "MMM" or year "y" alone (date badges of list rows).
std::optional<QString> myNowDateForUser(const QString &text);
std::optional<QString> myNowOnlyDateForUser(const QString &text);
std::optional<QString> myNowOnlyMonthForUser(const QString &text);
std::optional<QString> myNowOnlyYearForUser(const QString &text);

// The local creation time of a record, from the seconds in the first 8 hexadecimal digits
// of its id, as "jms" ("2:07:09 PM", with a plain space before AM/PM).
std::optional<QString> mongoIdTime(const QString &id);

// Calendar days from the first value's local date to the second's; negative when the
// second is earlier. A 23- or 25-hour day at a daylight-saving change counts as one.
int daysBetween(const QDateTime &first, const QDateTime &second);

// The two dates of a date-range field's text
// ("2024-03-01 00:00:00.000 - 2024-03-31 00:00:00.000" -> "2024-03-01", "2024-03-31");
// nothing when the text has no " - ".
std::optional<QStringList> dateFromRangePicker(const QString &text);
