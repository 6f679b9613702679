#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

// Parses a JSON text into the same tree nlohmann::ordered_json::parse gives (a discarded
// value when the text is not valid JSON), parsing the elements of a long list answer's
// "data" -> "docs" array on several threads at once. Any other text, or one whose shape
// cannot be told for sure without parsing, is parsed whole on the calling thread (read
// plainly where it can be, see plainJsonReader.h).
nlohmann::ordered_json parseAnswerPiecewise(std::string_view text);
