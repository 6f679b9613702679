/*
 * Holds the splash page until two independent waits have ended: the display delay and the read of
 * the stored token. onReady starts both, each sets its own flag and calls leaveWhenBothDone, and
 * the later one navigates. The two durations are shared by all controllers and read when the waits
 * start, so a setter has to run before onReady to count.
 */
#include "splashController.h"

#include "app/lockedFiles/storage/myStorage.h"
#include "app/routes/navigator.h"
#include "splashLogo.h"

#include <QPointer>
#include <QQmlEngine>
#include <QTimer>

namespace {
std::chrono::milliseconds splashDelay{3000};
std::chrono::milliseconds splashTokenPatience{5000};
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
    // With this as context object, the timer's callback is dropped if the controller is destroyed
    // first.
    QTimer::singleShot(splashDelay, this, [this] {
        m_delayOver = true;
        leaveWhenBothDone();
    });
    waitForToken();
}

QCoro::Task<> SplashController::waitForToken()
{
    QPointer<SplashController> self(this);
    // A read that never answers leaves the stored sign-in unknown: the page goes on as
    // signed out rather than stay.
    co_await waitForStoredToken(splashTokenPatience);
    if (!self)
        co_return;
    m_tokenKnown = true;
    leaveWhenBothDone();
}

void SplashController::leaveWhenBothDone()
{
    // Token known at 400 ms: the page leaves at 3000 ms. Token known at 4200 ms: the timer's call
    // returns here and the page leaves at 4200 ms.
    if (!m_delayOver || !m_tokenKnown)
        return;
    if (Navigator *navigator = Navigator::instance())
        navigator->replace(nextRoute(), {}, leavingTransitionMs);
}

QString SplashController::nextRoute()
{
    return isLoggedIn() ? QStringLiteral("/dashboard") : QStringLiteral("/walkthrough");
}

QString SplashController::logoSource(QObject *page, bool isDarkMode) const
{
    return splashLogo::source(qmlEngine(page), isDarkMode);
}

std::chrono::milliseconds SplashController::delay()
{
    return splashDelay;
}

void SplashController::setDelay(std::chrono::milliseconds delay)
{
    splashDelay = delay;
}

std::chrono::milliseconds SplashController::tokenPatience()
{
    return splashTokenPatience;
}

void SplashController::setTokenPatience(std::chrono::milliseconds patience)
{
    splashTokenPatience = patience;
}
