#pragma once

#include <QCoro/QCoroTask>
#include <memory>

// What the sign-out needs from the app frame: the confirmation dialog and the steps that
// put the screens back to their signed-out state.
class SessionHooks
{
public:
    virtual ~SessionHooks() = default;

    // The "Are you sure?" dialog with the confirm button "Logout" and no sub-text;
    // true when the user confirms, false on "Cancel".
    virtual QCoro::Task<bool> confirmLogout() = 0;
    // The shared progress button back to idle (prepareButtonState "idle").
    virtual void resetButtonState() = 0;
    // The dashboard back to its first (home) menu entry (DashboardController.logOutHelper).
    virtual void resetDashboard() = 0;
    // Every page replaced by the splash page.
    virtual void showSplashPage() = 0;
};

// The hooks in use; null until the app frame installs them.
std::shared_ptr<SessionHooks> sessionHooks();
void setSessionHooks(std::shared_ptr<SessionHooks> hooks);
