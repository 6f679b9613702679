/*
 * Answers from one replaceable source held for the whole process, else from the system clock;
 * today is derived from now, so a fixed clock governs both.
 */
#include "appClock.h"

namespace {
std::function<QDateTime()> &source()
{
    static std::function<QDateTime()> current;
    return current;
}
} // namespace

QDateTime AppClock::now()
{
    return source() ? source()() : QDateTime::currentDateTime();
}

QDate AppClock::today()
{
    return now().toLocalTime().date();
}

void AppClock::setSource(std::function<QDateTime()> newSource)
{
    source() = std::move(newSource);
}

void AppClock::setFixed(const QDateTime &fixedNow)
{
    setSource([fixedNow] { return fixedNow; });
}

void AppClock::reset()
{
    source() = nullptr;
}
