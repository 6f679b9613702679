/*
 * A null pointer selects a desktop launcher built on first use; an installed one must outlive its
 * use here.
 */
#include "urlLauncher.h"

#include "desktopUrlLauncher.h"

namespace {
UrlLauncher *installedLauncher = nullptr;
}

UrlLauncher &urlLauncher()
{
    static DesktopUrlLauncher desktop;
    return installedLauncher ? *installedLauncher : desktop;
}

void setUrlLauncher(UrlLauncher *launcher)
{
    installedLauncher = launcher;
}
