/*
 * Gives the update page its two version texts and opens the store address. Neither text is kept
 * here: the getters read the GlobalController on each call, and its two change signals are
 * forwarded as versionsChanged so that bindings read again.
 */
#include "appUpdateController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/utils/launcher.h"

#include <nlohmann/json.hpp>

AppUpdateController::AppUpdateController(QObject *parent)
    : QObject(parent)
{
    if (GlobalController *global = appGlobal()) {
        connect(global, &GlobalController::softwareVersionDataChanged, this,
                &AppUpdateController::versionsChanged);
        connect(global, &GlobalController::packageInfoChanged, this,
                &AppUpdateController::versionsChanged);
    }
}

QString AppUpdateController::softVersion() const
{
    const GlobalController *global = appGlobal();
    if (!global)
        return {};
    const nlohmann::ordered_json &answer = global->softwareVersionData();
    // The order matters: indexing a const JSON object with a key it lacks is undefined behaviour,
    // so contains has to come first.
    if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_object())
        return {};
    const auto &data = answer["data"];
    const auto version = data.find("softVersion");
    if (version == data.end() || version->is_null())
        return {};
    // A string is taken bare because dump would add quotes; a number such as 12 becomes "12"
    // through dump.
    return QString::fromStdString(version->is_string() ? version->get<std::string>()
                                                       : version->dump());
}

QString AppUpdateController::currentVersion() const
{
    const GlobalController *global = appGlobal();
    const QString version =
        global ? global->packageInfo().value(QStringLiteral("version")).toString() : QString();
    // The version built into the app steps in when the package info has none.
    return version.isEmpty() ? QStringLiteral(KOVANTA_APP_VERSION) : version;
}

bool AppUpdateController::updateNow()
{
    const QString address = storeLink(m_platform);
    if (address.isEmpty())
        return false; // no store on this platform: nothing happens
    return launchInBrowser(address);
}
