/*
 * Sets the shared progress button's state, either from a caller's text or as a timed failure. Both
 * functions look the holder up on each call and do nothing when there is none.
 */
#include "buttonState.h"

#include "app/lockedFiles/appState/appState.h"

#include <QStringList>
#include <QTimer>

namespace {
constexpr int failShowsMs = 2000;
}

void prepareButtonState(const QString &state)
{
    // The match is exact, so "Loading" changes nothing.
    static const QStringList known{QStringLiteral("loading"), QStringLiteral("success"),
                                   QStringLiteral("fail"), QStringLiteral("idle")};
    appState::ButtonStateHolder *button = appState::buttonStateHolder();
    if (button && known.contains(state))
        button->setButtonState(state);
}

void apiFailButtonWork(const QString &kind)
{
    appState::ButtonStateHolder *button = appState::buttonStateHolder();
    QObject *owner = appState::owner();
    if (!button || !owner || kind != QLatin1String("Save"))
        return;
    // A second call does not restart the first timer: with failures at 0 and 1500 ms the button
    // goes idle at 2000 ms.
    button->setButtonState(QStringLiteral("fail"));
    // The owner as the timer's context: the state is not touched once it is gone.
    QTimer::singleShot(failShowsMs, owner,
                       [button] { button->setButtonState(QStringLiteral("idle")); });
}
