/*
 * Reads server texts into local date-times and formats local date-times for forms and screen.
 * Reading goes through readServerText(), which also notes whether the text had a time;
 * readServerDate() drops that note, and myNowDateTimeForInput() needs it. Formatting goes through
 * formatWallClock(), which expects a value already converted to local time. A text that cannot be
 * read travels up as nullopt, so callers can tell it from an empty result.
 */
#include "dateTimeHandler.h"

#include "app/lockedFiles/utils/appClock.h"
#include "app/lockedFiles/utils/icuText.h"

#include <QRegularExpression>
#include <memory>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace {
const icu::Locale &displayLocale()
{
    // Fixed to English, so month names and AM/PM do not follow the system language.
    static const icu::Locale english("en_US");
    return english;
}

// Formats a local wall-clock value with an ICU pattern. The zone work is done by Qt
// beforehand, so ICU formats in UTC and never reads a cached system zone.
QString formatWallClock(const QDateTime &local, const icu::UnicodeString &pattern)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(pattern, displayLocale(), status);
    if (U_FAILURE(status))
        return {};
    // The format takes ownership of the zone and deletes it.
    format.adoptTimeZone(icu::TimeZone::createTimeZone(u"UTC"));
    // The local date and time are relabelled as UTC, not converted: 14:07 local becomes 14:07 UTC,
    // which the UTC formatter prints as 14:07 again.
    const QDateTime wallClock(local.date(), local.time(), Qt::UTC);
    icu::UnicodeString out;
    format.format(static_cast<UDate>(wallClock.toMSecsSinceEpoch()), out);
    return toQString(out);
}

QString formatWallClock(const QDateTime &local, const char16_t *pattern)
{
    return formatWallClock(local, icu::UnicodeString(pattern));
}

const icu::UnicodeString &timeOfDayPattern()
{
    // Built once, at the first call, since creating a generator is costly. The "j" in "jms" lets
    // the locale choose between a 12-hour and a 24-hour clock; if ICU has no answer, a 12-hour
    // pattern is used.
    static const icu::UnicodeString pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(displayLocale(), status));
        icu::UnicodeString best;
        if (U_SUCCESS(status))
            best = generator->getBestPattern(icu::UnicodeString(u"jms"), status);
        return U_SUCCESS(status) ? best : icu::UnicodeString(u"h:mm:ss a");
    }();
    return pattern;
}

struct ServerText
{
    QDateTime local;
    bool hasTime = false;
};

std::optional<ServerText> readServerText(QStringView text)
{
    // There is no end anchor, so trailing text is ignored. The time is matched whole or not at
    // all: "2024-03-05 10:20" has no seconds and therefore reads as a date without a time.
    static const QRegularExpression form(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2}):(\d{2})(?:\.(\d{1,3})\d*)?)?)"));
    const QString subject = text.toString();
    const QRegularExpressionMatch match = form.match(subject);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.capturedView(1).toInt(), match.capturedView(2).toInt(),
                     match.capturedView(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    if (!match.hasCaptured(4))
        return ServerText{QDateTime(date, QTime(0, 0), Qt::LocalTime), false};
    // The fraction is padded on the right to make milliseconds: ".5" becomes "500", not 5, and a
    // missing fraction becomes "000".
    const QString millis = match.captured(7).leftJustified(3, QLatin1Char('0'));
    const QTime time(match.capturedView(4).toInt(), match.capturedView(5).toInt(),
                     match.capturedView(6).toInt(), millis.toInt());
    if (!time.isValid())
        return std::nullopt;
    // The comparison includes milliseconds, so 00:00:00.500 is still an instant and is converted
    // below. hasTime is true here because the text did carry a time.
    if (time == QTime(0, 0))
        return ServerText{QDateTime(date, QTime(0, 0), Qt::LocalTime), true};
    // At UTC+5:30, "2024-03-05 20:00:00" becomes 01:30 on 6 March.
    return ServerText{QDateTime(date, time, Qt::UTC).toLocalTime(), true};
}

std::optional<QString> dateForUser(const QString &text, const char16_t *pattern)
{
    const std::optional<QDateTime> local = readServerDate(text);
    if (!local)
        return std::nullopt;
    return formatWallClock(*local, pattern);
}
} // namespace

std::optional<QDateTime> readServerDate(QStringView text)
{
    const std::optional<ServerText> read = readServerText(text);
    if (!read)
        return std::nullopt;
    return read->local;
}

QString myDateForInput(const QDateTime &value)
{
    return formatWallClock(value.toLocalTime(), u"y-MM-dd");
}

QString myTodayDate()
{
    // Noon keeps the value well inside the day, even where a daylight-saving change skips
    // midnight.
    return myDateForInput(QDateTime(AppClock::today(), QTime(12, 0), Qt::LocalTime));
}

std::optional<QDateTime> myNowDateForFilter(const QString &text)
{
    return readServerDate(text);
}

std::optional<QDateTime> myNowDateTimeForInput(const QString &text)
{
    // readServerDate() would hide whether a time was present: "2024-03-05" gives nothing here,
    // while "2024-03-05 00:00:00" gives that midnight.
    const std::optional<ServerText> read = readServerText(text);
    if (!read || !read->hasTime)
        return std::nullopt;
    return read->local;
}

std::optional<QString> myNowDateForUser(const QString &text)
{
    return dateForUser(text, u"dd-MMM-y");
}

std::optional<QString> myNowOnlyDateForUser(const QString &text)
{
    return dateForUser(text, u"dd");
}

std::optional<QString> myNowOnlyMonthForUser(const QString &text)
{
    return dateForUser(text, u"MMM");
}

std::optional<QString> myNowOnlyYearForUser(const QString &text)
{
    return dateForUser(text, u"y");
}

std::optional<QString> mongoIdTime(const QString &id)
{
    static const QRegularExpression leadingHex(QStringLiteral("^[0-9a-fA-F]{8}"));
    if (!leadingHex.match(id).hasMatch())
        return std::nullopt;
    bool ok = false;
    // Eight hexadecimal digits reach 4294967295, more than a 32-bit int holds. An id beginning
    // "65e6f000" gives 1709633536 seconds, which is 10:12:16 AM in UTC.
    const qint64 seconds = id.left(8).toLongLong(&ok, 16);
    if (!ok)
        return std::nullopt;
    QString text = formatWallClock(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toLocalTime(),
                                   timeOfDayPattern());
    // CLDR 42 puts a narrow no-break space before AM/PM; people and tests expect a space.
    text.replace(QChar(0x202F), QLatin1Char(' '));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return text;
}

int daysBetween(const QDateTime &first, const QDateTime &second)
{
    // Only dates are compared, not elapsed hours: 23:59 to 00:01 the next day is 1, and 00:01 to
    // 23:59 the same day is 0.
    return static_cast<int>(first.toLocalTime().date().daysTo(second.toLocalTime().date()));
}

std::optional<QStringList> dateFromRangePicker(const QString &text)
{
    const QString separator = QStringLiteral(" - ");
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return std::nullopt;
    // Cuts a side at its first blank, which drops the time; a side without a blank is kept whole.
    // Whether it is a valid date is not checked.
    const auto beforeBlank = [](QStringView side) {
        const qsizetype blank = side.indexOf(QLatin1Char(' '));
        return (blank < 0 ? side : side.left(blank)).toString();
    };
    return QStringList{beforeBlank(QStringView(text).left(at)),
                       beforeBlank(QStringView(text).mid(at + separator.size()))};
}
