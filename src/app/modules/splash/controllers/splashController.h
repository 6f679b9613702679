#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <chrono>

// The first page of every start and after each sign-out: 3 s after it is on screen it
// gives way to the dashboard when a token is stored, else to the introduction pages.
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

    // How long the splash page shows; tests shorten it.
    static std::chrono::milliseconds delay();
    static void setDelay(std::chrono::milliseconds delay);

private:
    bool m_started = false;
};
