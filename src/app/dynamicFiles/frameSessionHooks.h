#pragma once

#include "app/lockedFiles/storage/sessionHooks.h"

#include <QObject>

class MainBinding;

// The app frame's side of the sign-out: the "Logout" confirmation, and the session put back
// to its signed-out state. The screens follow its signals (shellWiring.h connects them).
class FrameSessionHooks final : public QObject, public SessionHooks
{
    Q_OBJECT
public:
    explicit FrameSessionHooks(MainBinding &registry);

    QCoro::Task<bool> confirmLogout() override;
    void resetButtonState() override;
    void resetDashboard() override;
    // Also forgets the session: staff member, business record, catalogue lists and the
    // feature controllers (those of the replaced pages die with them).
    void showSplashPage() override;

signals:
    // The dashboard goes back to its home entry.
    void dashboardResetDue();
    // Every page is replaced by the splash page; the session is forgotten right after.
    void splashPageDue();

private:
    MainBinding &m_registry;
};
