#pragma once

#include <QString>
#include <nlohmann/json_fwd.hpp>

// The save of a temporary unit's form: the tab's last list query as sent, then "useData"
// {"product", "pcolor", "sku"} and "useUpdateWhere" the unit's "_id".
nlohmann::ordered_json tempUnitSaveBody(const nlohmann::ordered_json &lastQuery,
                                        const QString &productId, const QString &pcolorId,
                                        const QString &sku, const QString &unitId);
