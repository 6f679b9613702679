#pragma once

#include "app/lockedFiles/storage/sessionHooks.h"

class MainBinding;
class Navigator;

// The app frame's side of the sign-out: the "Logout" confirmation, and the screens and
// session put back to their signed-out state.
class FrameSessionHooks final : public SessionHooks
{
public:
    FrameSessionHooks(MainBinding &registry, Navigator &navigator);

    QCoro::Task<bool> confirmLogout() override;
    void resetButtonState() override;
    void resetDashboard() override;
    // Also forgets the session: staff member, business record, catalogue lists and the
    // feature controllers (those of the replaced pages die with them).
    void showSplashPage() override;

private:
    MainBinding &m_registry;
    Navigator &m_navigator;
};
