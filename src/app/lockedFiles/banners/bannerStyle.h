#pragma once

#include <QColor>
#include <QString>
#include <QUrl>

// How one kind of banner looks and what its single button does.
struct BannerStyle
{
    enum class Action { Dismiss, RetryStartUp, RetryConnectivity };

    QString kind;
    QColor background;
    QColor textColor;
    QColor actionColor;
    QUrl icon;
    Action action = Action::Dismiss;
    // 0: the banner stays until its button or another hide.
    int visibleMs = 0;
    // False: shown as soon as asked (still behind a banner that shows).
    bool delayed = true;
};

struct BannerTimings
{
    int showDelayMs = 500;
    int messageVisibleMs = 1000;
    int connectedVisibleMs = 2000;
};

// kind: "success", "warning", "error", "retry", "network" or "noNetwork"; any other kind
// looks like "success".
BannerStyle bannerStyleFor(const QString &kind, const BannerTimings &timings);
QString bannerActionLabel(BannerStyle::Action action);
