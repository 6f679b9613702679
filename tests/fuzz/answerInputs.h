#pragma once

// The readers of long answers, checked against nlohmann's parser on the same text: the
// plain reader (which may decline any text, never accept one differently) and the
// piecewise split and parse (which must give the single parse's tree or refusal).

#include <string>
#include <string_view>

// "" when the property holds; otherwise the first difference, with its place in the tree.
std::string checkPlainJson(std::string_view input);
std::string checkPiecewise(std::string_view input);

// True when the full parser reads the text (the seeds are worth their place).
bool acceptsJson(std::string_view input);
