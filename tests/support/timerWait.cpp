#include "timerWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

void waitPastTimers(std::chrono::milliseconds delay)
{
    const QDeadlineTimer past(delay);
    (void)QTest::qWaitFor([&past] { return past.hasExpired(); }, int(delay.count()) + 60000);
    // Timers due by now fire here, and what they posted is delivered.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}
