#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace kovanta::devserver {

using Json = nlohmann::ordered_json;

// The value at a dotted path ("product.modelName"), or nullptr when a step is missing.
const Json *valueAtPath(const Json &document, std::string_view path);

// Whether the JSON text nests objects and lists at most `limit` deep. Read without parsing,
// so a hostile text is refused before anything walks it.
bool nestingWithin(std::string_view text, int limit);

// Whether two texts are equal when ASCII letters are compared without regard to case.
bool equalIgnoringCase(std::string_view left, std::string_view right);

// A total order over JSON values for sorting: null < numbers < texts < objects < lists < yes/no.
int compareJson(const Json &left, const Json &right);

} // namespace kovanta::devserver
