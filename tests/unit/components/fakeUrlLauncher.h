#pragma once

#include "app/lockedFiles/utils/urlLauncher.h"

#include <QList>

// Records the addresses handed to the platform and answers with `succeeds`.
// Installed for its lifetime.
class FakeUrlLauncher : public UrlLauncher
{
public:
    FakeUrlLauncher() { setUrlLauncher(this); }
    ~FakeUrlLauncher() override { setUrlLauncher(nullptr); }

    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return succeeds;
    }

    QList<QUrl> opened;
    bool succeeds = true;
};
