#include "rightsRecheck.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
RightsRecheck currentRecheck;
bool rechecking = false;

QCoro::Task<> recheck()
{
    // A copy: the one installed may be replaced while this one runs.
    if (const RightsRecheck run = currentRecheck)
        co_await run();
    rechecking = false;
}
} // namespace

void startRightsRecheck()
{
    if (rechecking)
        return;
    rechecking = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { recheck(); });
}

void setRightsRecheck(RightsRecheck recheck)
{
    currentRecheck = std::move(recheck);
}
