/*
 * Passes the delay and the action to Qt's single-shot timer, whose context argument drops the
 * action once that object is destroyed.
 */
#include "bannerTimerSource.h"

#include <QTimer>

void QtBannerTimerSource::singleShot(int delayMs, QObject *context, std::function<void()> action)
{
    QTimer::singleShot(delayMs, context, std::move(action));
}
