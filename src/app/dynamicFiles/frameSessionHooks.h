#pragma once

#include "app/lockedFiles/storage/sessionHooks.h"

#include <QObject>

class MainBinding;

// The app frame's side of the sign-out: the "Logout" confirmation, the notice before a sign-out
// the server forces, and the session put back to its signed-out state. The screens follow
// its signals (shellWiring.h connects them).
class FrameSessionHooks final : public QObject, public SessionHooks
{
    Q_OBJECT
public:
    // Installs the forced sign-out's notice for as long as it lives.
    explicit FrameSessionHooks(MainBinding &registry);
    ~FrameSessionHooks() override;

    // Before a sign-out the server forces: when a cart holds lines no bill took, the dialog
    // "Signed Out" says that the bill was not saved; done once the user has closed it.
    static QCoro::Task<> sayWhatSignOutLoses();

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
