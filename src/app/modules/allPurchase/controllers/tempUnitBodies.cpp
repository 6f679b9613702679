/*
 * Builds the update request for one temporary unit by laying the new values and the unit's id over
 * a copy of the tab's last list query.
 */
#include "tempUnitBodies.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json tempUnitSaveBody(const nlohmann::ordered_json &lastQuery,
                                        const QString &productId, const QString &pcolorId,
                                        const QString &sku, const QString &unitId)
{
    // A last query that is no object, such as null, is replaced by an empty one, leaving just the
    // two keys below.
    nlohmann::ordered_json body =
        lastQuery.is_object() ? lastQuery : nlohmann::ordered_json::object();
    body["useData"] = nlohmann::ordered_json{{"product", productId.toStdString()},
                                             {"pcolor", pcolorId.toStdString()},
                                             {"sku", sku.toStdString()}};
    body["useUpdateWhere"] = unitId.toStdString();
    return body;
}
