#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

// Reads JSON text as it is usually written by the server (ASCII strings without escapes,
// plain numbers, no key twice) straight into the tree nlohmann::ordered_json::parse gives,
// about twice as fast. False, with `out` unspecified, for any text it does not read that
// way: an escape or a byte past ASCII in a string, a repeated key, a number the full parser
// might read otherwise, nesting past 256 levels, or text that is not valid JSON. The caller
// then hands the text to the full parser, which alone decides what it holds.
bool readPlainJson(std::string_view text, nlohmann::ordered_json &out);

// The tree of one JSON text: read plainly when it can be, else by the full parser (a
// discarded value when the text is not valid JSON).
nlohmann::ordered_json parseJsonText(std::string_view text);
