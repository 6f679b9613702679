#pragma once

#include <QVariantMap>
#include <nlohmann/json_fwd.hpp>

// The password-reset map travels between pages as page arguments, which keep no key
// order; on the wire its keys go in this order: "skipMiddleWare", "countryCode",
// "regContact", "staffContact" and, when present, "verificationId".
void appendResetMap(nlohmann::ordered_json &body, const QVariantMap &resetMap);
