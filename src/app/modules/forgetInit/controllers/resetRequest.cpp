/*
 * Copies the password-reset map into a request body key by key, since an ordered JSON object keeps
 * the order of insertion.
 */
#include "resetRequest.h"

#include <array>
#include <nlohmann/json.hpp>

void appendResetMap(nlohmann::ordered_json &body, const QVariantMap &resetMap)
{
    static const std::array<const char *, 4> textKeys{"countryCode", "regContact", "staffContact",
                                                      "verificationId"};
    const QString flag = QStringLiteral("skipMiddleWare");
    // A key that is absent from the map is left out of the body, not sent as false or empty.
    if (resetMap.contains(flag))
        body["skipMiddleWare"] = resetMap.value(flag).toBool();
    for (const char *key : textKeys) {
        const QString name = QLatin1String(key);
        if (resetMap.contains(name))
            body[key] = resetMap.value(name).toString().toStdString();
    }
}
