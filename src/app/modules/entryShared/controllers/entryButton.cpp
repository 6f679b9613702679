/*
 * Passes the global button state on to a page: state reads it, its changes are re-emitted as
 * stateChanged, and reset writes idle.
 */
#include "entryButton.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/forms/buttonState.h"
#include "app/lockedFiles/listPage/appGlobal.h"

EntryButton::EntryButton(QObject *parent)
    : QObject(parent)
    , m_global(appGlobal())
{
    if (m_global)
        connect(m_global, &GlobalController::buttonStateChanged, this, &EntryButton::stateChanged);
}

QString EntryButton::state() const
{
    // Without a global controller the button reads as idle.
    return m_global ? m_global->buttonState() : QStringLiteral("idle");
}

void EntryButton::reset()
{
    prepareButtonState(QStringLiteral("idle"));
}
