#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace kovanta::records {

// A decoded JSON value held by a record as it came (kind "any value"). Records never change
// after reading, so copies share one immutable tree.
class JsonValue
{
public:
    JsonValue() = default; // null
    explicit JsonValue(nlohmann::ordered_json value);

    const nlohmann::ordered_json &get() const;
    bool isNull() const;

private:
    std::shared_ptr<const nlohmann::ordered_json> value_;
};

// A decoded JSON object (kind "map"); the reader only accepts objects here.
class JsonMap : public JsonValue
{
public:
    using JsonValue::JsonValue;
};

} // namespace kovanta::records
