#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Parses a JSON text into the same tree nlohmann::ordered_json::parse gives (a discarded
// value when the text is not valid JSON), parsing the elements of a long list answer's
// "data" -> "docs" array on several threads at once. Any other text, or one whose shape
// cannot be told for sure without parsing, is parsed whole on the calling thread (read
// plainly where it can be, see plainJsonReader.h).
nlohmann::ordered_json parseAnswerPiecewise(std::string_view text);

// Where the elements of a list answer's "data" -> "docs" array lie in its text, when the text
// plainly has that shape (its keys unescaped, "data" and "docs" each once, no NUL byte among
// the elements) and the array holds at least one element. The elements are only split, not
// checked: each one is valid JSON or not when it is parsed.
struct AnswerDocsSplit
{
    std::size_t open = 0;  // the docs array's "["
    std::size_t close = 0; // its "]"
    std::vector<std::string_view> elements;
};
std::optional<AnswerDocsSplit> splitAnswerDocs(std::string_view text);

// The answer's text with an empty docs array in place of the elements: valid JSON exactly when
// the whole text is, every element being valid.
std::string answerOutline(std::string_view text, const AnswerDocsSplit &split);
