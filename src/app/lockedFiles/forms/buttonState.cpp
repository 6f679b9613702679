#include "buttonState.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/listPage/appGlobal.h"

#include <QStringList>
#include <QTimer>

namespace {
constexpr int failShowsMs = 2000;
}

void prepareButtonState(const QString &state)
{
    static const QStringList known{QStringLiteral("loading"), QStringLiteral("success"),
                                   QStringLiteral("fail"), QStringLiteral("idle")};
    GlobalController *global = appGlobal();
    if (global && known.contains(state))
        global->setButtonState(state);
}

void apiFailButtonWork(const QString &kind)
{
    GlobalController *global = appGlobal();
    if (!global || kind != QLatin1String("Save"))
        return;
    global->setButtonState(QStringLiteral("fail"));
    QTimer::singleShot(failShowsMs, global,
                       [global] { global->setButtonState(QStringLiteral("idle")); });
}
