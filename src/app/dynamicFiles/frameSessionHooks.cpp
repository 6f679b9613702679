/*
 * Carries out the frame's share of a sign-out: it asks and informs the user through the
 * confirmation service, tells the screens by signal and then clears the shared state behind them.
 * The app-wide controller is looked up in the registry on each use and skipped when there is none.
 */
#include "frameSessionHooks.h"

#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/lockedFiles/api/forcedSignOut.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/stockLines/cartListModel.h"
#include "app/lockedFiles/uploads/mediaImages.h"
#include "app/lockedFiles/widgets/confirmationService.h"

FrameSessionHooks::FrameSessionHooks(MainBinding &registry)
    : m_registry(registry)
{
    // The notice is a static function, so what is installed here holds no pointer to this object.
    setForcedSignOutNotice(&FrameSessionHooks::sayWhatSignOutLoses);
}

FrameSessionHooks::~FrameSessionHooks()
{
    setForcedSignOutNotice(nullptr);
}

QCoro::Task<> FrameSessionHooks::sayWhatSignOutLoses()
{
    // With no such lines the task ends here, and whoever awaits it goes on without a dialog.
    if (!CartListModel::anyHoldsLines())
        co_return;
    co_await ConfirmationService::instance()->notify(
        QStringLiteral("Signed Out"),
        QStringLiteral("Your sign-in has ended, so this bill was not saved. Sign in again and "
                       "enter the bill again."),
        QStringLiteral("OK"));
}

QCoro::Task<bool> FrameSessionHooks::confirmLogout()
{
    co_return co_await ConfirmationService::instance()->confirm(QStringLiteral("Logout"),
                                                                QString());
}

void FrameSessionHooks::resetButtonState()
{
    if (GlobalController *global = m_registry.globalController())
        global->setButtonState(QStringLiteral("idle"));
}

void FrameSessionHooks::resetDashboard()
{
    emit dashboardResetDue();
}

void FrameSessionHooks::showSplashPage()
{
    // The signal goes first: whatever directly connected slots do is finished before the session
    // data is cleared below.
    emit splashPageDue();
    withdrawRetryBanner(); // nothing of the signed-out session is left to retry
    if (GlobalController *global = m_registry.globalController())
        global->clearSession();
    m_registry.disposeUnownedControllers();
    clearMediaImages(); // the next user must not see this shop's pictures
}
