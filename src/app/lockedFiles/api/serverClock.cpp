/*
 * Estimates the server's time from the last readable "Date" header. noteAnswerDate() stores the
 * parsed time with the steady-clock moment of its arrival, and serverTimeAt() adds the steady time
 * passed since then. That one pair is the shared state, behind a mutex; the header is parsed
 * before the lock is taken.
 */
#include "serverClock.h"

#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>
#include <array>

namespace serverClock {

namespace {
struct Reading
{
    QDateTime serverTime;
    Moment arrived;
};

// Answers are read on the main thread, but a test's server thread may ask too.
QMutex &guard()
{
    static QMutex mutex;
    return mutex;
}

// Callers hold guard() for as long as they use the reference.
std::optional<Reading> &newest()
{
    static std::optional<Reading> reading;
    return reading;
}

// The position plus one is the month's number.
constexpr std::array<const char *, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
} // namespace

void noteAnswerDate(const QByteArray &dateHeader, Moment arrived)
{
    const std::optional<QDateTime> told = readDateHeader(dateHeader);
    if (!told)
        return;
    const QMutexLocker lock(&guard());
    newest() = Reading{*told, arrived};
}

std::optional<QDateTime> serverTimeAt(Moment moment)
{
    const QMutexLocker lock(&guard());
    if (!newest())
        return std::nullopt;
    // Negative for a moment before the arrival, which gives an earlier time. 1500 ms after an
    // answer dated 08:49:37 gives 08:49:38.500.
    const auto since =
        std::chrono::duration_cast<std::chrono::milliseconds>(moment - newest()->arrived);
    return newest()->serverTime.addMSecs(since.count());
}

void forget()
{
    const QMutexLocker lock(&guard());
    newest().reset();
}

QByteArray dateHeaderText(const QDateTime &moment)
{
    // The C locale keeps day and month names English. 'GMT' is literal text, so toUTC() has to do
    // the conversion.
    return QLocale::c()
        .toString(moment.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
        .toLatin1();
}

std::optional<QDateTime> readDateHeader(const QByteArray &text)
{
    static const QRegularExpression fixDate(QStringLiteral(
        R"(^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), (\d{2}) ([A-Z][a-z]{2}) (\d{4}) (\d{2}):(\d{2}):(\d{2}) GMT$)"));
    const QRegularExpressionMatch match = fixDate.match(QString::fromLatin1(text.trimmed()));
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern lets through names such as "Abc"; this table decides.
    const auto month = std::find(months.begin(), months.end(), match.captured(3).toLatin1());
    if (month == months.end())
        return std::nullopt;
    const QDate day(match.captured(4).toInt(), int(month - months.begin()) + 1,
                    match.captured(2).toInt());
    const QTime time(match.captured(5).toInt(), match.captured(6).toInt(),
                     match.captured(7).toInt());
    // The pattern checks digits only: 31 Feb or 25:00:00 gets this far and is turned down here.
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(day, time, QTimeZone::utc());
}

} // namespace serverClock
