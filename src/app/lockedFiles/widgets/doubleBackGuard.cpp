/*
 * An elapsed timer is the only memory of an earlier press. With the 2000 ms window, presses at 0,
 * 2500 and 3000 ms warn, warn again, then allow closing.
 */
#include "doubleBackGuard.h"

#include "snackBarService.h"

DoubleBackGuard::DoubleBackGuard(QObject *parent)
    : QObject(parent)
{}

void DoubleBackGuard::setWindowMs(int windowMs)
{
    if (windowMs == m_windowMs)
        return;
    m_windowMs = windowMs;
    emit windowMsChanged();
}

bool DoubleBackGuard::press()
{
    if (m_sinceFirstPress.isValid() && m_sinceFirstPress.elapsed() < m_windowMs) {
        m_sinceFirstPress.invalidate();
        return true;
    }
    m_sinceFirstPress.start();
    showSnackBar(QStringLiteral("Press back again to exit"), 4000);
    return false;
}
