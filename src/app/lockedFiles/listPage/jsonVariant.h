#pragma once

#include <QVariant>
#include <nlohmann/json_fwd.hpp>

// A decoded JSON value as QML reads it: objects as QVariantMap, arrays as QVariantList,
// whole numbers as qint64, reals as double. Only for display; never goes back to the wire.
QVariant jsonToVariant(const nlohmann::ordered_json &value);
