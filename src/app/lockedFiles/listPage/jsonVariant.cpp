/*
 * Converts a parsed JSON tree into nested QVariants, calling itself for each object member and
 * array item, so the recursion goes as deep as the JSON is nested.
 */
#include "jsonVariant.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <nlohmann/json.hpp>

QVariant jsonToVariant(const nlohmann::ordered_json &value)
{
    switch (value.type()) {
    case nlohmann::ordered_json::value_t::object: {
        // QVariantMap sorts by key, so the member order that ordered_json kept is lost here.
        QVariantMap map;
        for (const auto &[key, item] : value.items())
            map.insert(QString::fromStdString(key), jsonToVariant(item));
        return map;
    }
    case nlohmann::ordered_json::value_t::array: {
        QVariantList list;
        list.reserve(qsizetype(value.size()));
        for (const auto &item : value)
            list.append(jsonToVariant(item));
        return list;
    }
    case nlohmann::ordered_json::value_t::string:
        return QString::fromStdString(value.get<std::string>());
    case nlohmann::ordered_json::value_t::boolean:
        return value.get<bool>();
    // The parser stores 5 as unsigned and -5 as signed; both cases end as qint64, so readers meet
    // one integer type.
    case nlohmann::ordered_json::value_t::number_unsigned:
        return QVariant::fromValue(qint64(value.get<std::uint64_t>()));
    case nlohmann::ordered_json::value_t::number_integer:
        return QVariant::fromValue(qint64(value.get<std::int64_t>()));
    case nlohmann::ordered_json::value_t::number_float:
        return value.get<double>();
    // JSON null lands here and becomes an invalid QVariant.
    default:
        return {};
    }
}
