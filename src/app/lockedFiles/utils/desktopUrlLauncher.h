#pragma once

#include "urlLauncher.h"

// Opens addresses with the desktop's own handlers (QDesktopServices).
class DesktopUrlLauncher : public UrlLauncher
{
public:
    bool openUrl(const QUrl &url) override;
};
