#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <chrono>

// The first page of every start and after each sign-out: 3 s after it is on screen it
// gives way to the dashboard when a token is stored, else to the introduction pages.
// Start-up reads the stored token behind this page; when the 3 s are over before that read,
// the page waits for it, at most 5 s from when it showed.
class SplashController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SplashController(QObject *parent = nullptr);

    // The page is on screen: starts the one-shot timer (once per page).
    Q_INVOKABLE void onReady();
    // The route the timer leads to, by the stored token.
    static QString nextRoute();
    // The logo's image source on that page for that theme.
    Q_INVOKABLE QString logoSource(QObject *page, bool isDarkMode) const;

    // How long the splash page shows; tests shorten it.
    static std::chrono::milliseconds delay();
    static void setDelay(std::chrono::milliseconds delay);
    // How long the page waits for the token read at most; tests shorten it.
    static std::chrono::milliseconds tokenPatience();
    static void setTokenPatience(std::chrono::milliseconds patience);

private:
    QCoro::Task<> waitForToken();
    void leaveWhenBothDone();

    bool m_started = false;
    bool m_delayOver = false;
    bool m_tokenKnown = false;
};
