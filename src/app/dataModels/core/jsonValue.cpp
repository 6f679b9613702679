/*
 * Keeps a JSON tree behind a shared pointer to const and stores JSON null as no pointer, so a
 * default-made value and a null one look alike.
 */
#include "app/dataModels/core/jsonValue.h"

#include <nlohmann/json.hpp>

namespace kovanta::records {

JsonValue::JsonValue(nlohmann::ordered_json value)
    : value_(value.is_null() ? nullptr
                             : std::make_shared<const nlohmann::ordered_json>(std::move(value)))
{}

const nlohmann::ordered_json &JsonValue::get() const
{
    static const nlohmann::ordered_json null;
    return value_ ? *value_ : null;
}

bool JsonValue::isNull() const
{
    return !value_;
}

} // namespace kovanta::records
