/*
 * Finds the app-wide controller through the registry, or null without a registry.
 */
#include "appGlobal.h"

#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"

GlobalController *appGlobal()
{
    MainBinding *registry = MainBinding::instance();
    return registry ? registry->globalController() : nullptr;
}
