#include "shellWiring.h"

#include "app/dynamicFiles/frameSessionHooks.h"
#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/modules/dashboard/controllers/dashboardController.h"
#include "app/routes/navigator.h"

namespace shellWiring {

void connectStartUp(GlobalController &global, DashboardController *dashboard, Navigator &navigator)
{
    if (dashboard)
        QObject::connect(&global, &GlobalController::menuDue, dashboard,
                         &DashboardController::prepareMenu);
    QObject::connect(&global, &GlobalController::forcedUpdateDue, &navigator, [&navigator] {
        const QString updatePage = QStringLiteral("/app-update");
        if (navigator.currentRoute() != updatePage)
            navigator.replace(updatePage, {}, 1000);
    });
}

void releaseBusyOnEveryPage(GlobalController &global, Navigator &navigator)
{
    QObject::connect(&navigator, &Navigator::navigated, &global,
                     [&global] { global.setIsProcessing(false); });
}

void connectShell(MainBinding &registry, Navigator &navigator)
{
    GlobalController *global = registry.globalController();
    if (!global)
        return;
    releaseBusyOnEveryPage(*global, navigator);
    connectStartUp(*global, registry.find<DashboardController>(), navigator);
}

std::shared_ptr<FrameSessionHooks> sessionHooksFor(MainBinding &registry, Navigator &navigator)
{
    auto hooks = std::make_shared<FrameSessionHooks>(registry);
    if (DashboardController *dashboard = registry.find<DashboardController>())
        QObject::connect(hooks.get(), &FrameSessionHooks::dashboardResetDue, dashboard,
                         &DashboardController::logOutHelper);
    QObject::connect(hooks.get(), &FrameSessionHooks::splashPageDue, &navigator,
                     [&navigator] { navigator.replaceAll(QStringLiteral("/splash")); });
    return hooks;
}

} // namespace shellWiring
