#include "splashController.h"

#include "app/lockedFiles/storage/myStorage.h"
#include "app/routes/navigator.h"

#include <QTimer>

namespace {
std::chrono::milliseconds splashDelay{3000};
constexpr int leavingTransitionMs = 1000;
} // namespace

SplashController::SplashController(QObject *parent)
    : QObject(parent)
{}

void SplashController::onReady()
{
    if (m_started)
        return;
    m_started = true;
    QTimer::singleShot(splashDelay, this, [] {
        if (Navigator *navigator = Navigator::instance())
            navigator->replace(nextRoute(), {}, leavingTransitionMs);
    });
}

QString SplashController::nextRoute()
{
    return isLoggedIn() ? QStringLiteral("/dashboard") : QStringLiteral("/walkthrough");
}

std::chrono::milliseconds SplashController::delay()
{
    return splashDelay;
}

void SplashController::setDelay(std::chrono::milliseconds delay)
{
    splashDelay = delay;
}
