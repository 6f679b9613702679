#pragma once

#include <QUrl>

// Hands an address to the platform (browser, store, dialler). Tests install a fake.
class UrlLauncher
{
public:
    virtual ~UrlLauncher() = default;
    // False when the platform could not open it.
    virtual bool openUrl(const QUrl &url) = 0;
};

// The launcher in use: the desktop one unless a test installed another.
UrlLauncher &urlLauncher();
// Installs `launcher` (not owned); nullptr brings back the desktop launcher.
void setUrlLauncher(UrlLauncher *launcher);
