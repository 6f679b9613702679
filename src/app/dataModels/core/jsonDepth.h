#pragma once

#include <cstddef>
#include <string_view>

namespace kovanta::records {

// Deepest nesting of arrays and objects any reader walks. Parsing and walking recurse once
// per level, so a hostile text nested far deeper would overflow the stack.
inline constexpr std::size_t maxJsonDepth = 256;

// True when no array or object in the JSON text is nested deeper than limit levels. A
// plain scan (brackets inside strings do not count), so it is safe before any parse; the
// text need not be valid JSON.
bool jsonDepthWithin(std::string_view text, std::size_t limit = maxJsonDepth);

} // namespace kovanta::records
