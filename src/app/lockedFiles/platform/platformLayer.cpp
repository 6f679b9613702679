/*
 * Supplies one desktop layer for the whole process, whose start-up steps finish at once.
 */
#include "platformLayer.h"

PlatformLayer &PlatformLayer::current()
{
    static DesktopPlatformLayer desktop;
    return desktop;
}

QCoro::Task<bool> DesktopPlatformLayer::prepare()
{
    co_return true;
}

QCoro::Task<> DesktopPlatformLayer::localNotifyInit()
{
    co_return;
}
