#include "frameSessionHooks.h"

#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/uploads/mediaImages.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/modules/dashboard/controllers/dashboardController.h"
#include "app/routes/navigator.h"

FrameSessionHooks::FrameSessionHooks(MainBinding &registry, Navigator &navigator)
    : m_registry(registry)
    , m_navigator(navigator)
{}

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
    if (DashboardController *dashboard = m_registry.dashboardController())
        dashboard->logOutHelper();
}

void FrameSessionHooks::showSplashPage()
{
    m_navigator.replaceAll(QStringLiteral("/splash"));
    withdrawRetryBanner(); // nothing of the signed-out session is left to retry
    if (GlobalController *global = m_registry.globalController())
        global->clearSession();
    m_registry.disposeUnownedControllers();
    clearMediaImages(); // the next user must not see this shop's pictures
}
