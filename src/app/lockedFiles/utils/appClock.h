#pragma once

#include <QDate>
#include <QDateTime>
#include <functional>

// The one source of "now" and "today" for the app. Tests install a fixed clock.
class AppClock
{
public:
    static QDateTime now();
    // Today's local calendar date.
    static QDate today();

    static void setSource(std::function<QDateTime()> source);
    static void setFixed(const QDateTime &fixedNow);
    // Back to the system clock.
    static void reset();
};
