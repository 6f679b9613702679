/*
 * Looks up the part of an answer a record reader needs and writes it back out as JSON text.
 */
#include "apiJsonHelper.h"

#include <nlohmann/json.hpp>

namespace {
const nlohmann::ordered_json *member(const nlohmann::ordered_json *object, const char *key)
{
    // Taking null lets lookups be chained: a missing "data" passes through to "docs".
    if (object == nullptr || !object->is_object())
        return nullptr;
    const auto found = object->find(key);
    return found == object->end() ? nullptr : &*found;
}
} // namespace

std::string answerDataText(const nlohmann::ordered_json &answer, bool docs)
{
    const nlohmann::ordered_json *part = member(&answer, "data");
    if (docs)
        part = member(part, "docs");
    return part ? part->dump() : std::string("null");
}
