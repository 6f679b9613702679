/*
 * Helpers for reading and ordering JSON values: dotted-path lookup, case-blind text comparison, a
 * nesting check on raw text and an ordering that also covers values of different types. They hold
 * no shared state.
 */
#include "jsonValues.h"

#include <algorithm>

namespace kovanta::devserver {

// The result points into the document, so it must not be used once the document is changed or
// gone. For "a.b" the loop finds a, then looks for b inside it; an array or scalar on the way
// gives null, as does a missing key.
const Json *valueAtPath(const Json &document, std::string_view path)
{
    const Json *current = &document;
    while (true) {
        const auto dot = path.find('.');
        const std::string key(path.substr(0, dot));
        if (!current->is_object())
            return nullptr;
        const auto found = current->find(key);
        if (found == current->end())
            return nullptr;
        current = &*found;
        if (dot == std::string_view::npos)
            return current;
        path.remove_prefix(dot + 1);
    }
}

// Only ASCII letters are folded; other bytes must match exactly.
bool equalIgnoringCase(std::string_view left, std::string_view right)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(),
                      [&](char l, char r) { return lower(l) == lower(r); });
}

// Scans without parsing, so brackets inside strings are skipped and an escaped quote does not end
// one. With limit 2, "[[1]]" passes and "[[[" fails at the third bracket.
bool nestingWithin(std::string_view text, int limit)
{
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    for (const char c : text) {
        if (inText) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit)
                return false;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

namespace {

int typeRank(const Json &value)
{
    if (value.is_null())
        return 0;
    if (value.is_number())
        return 1;
    if (value.is_string())
        return 2;
    if (value.is_object())
        return 3;
    if (value.is_array())
        return 4;
    return 5;
}

template <typename T> int threeWay(const T &left, const T &right)
{
    return left < right ? -1 : (right < left ? 1 : 0);
}

} // namespace

int compareJson(const Json &left, const Json &right)
{
    const int leftRank = typeRank(left);
    const int rightRank = typeRank(right);
    if (leftRank != rightRank)
        return threeWay(leftRank, rightRank);
    switch (leftRank) {
    case 0:
        return 0;
    case 1:
        // Integers are not compared as doubles, which cannot tell 9007199254740993 from
        // 9007199254740992.
        if (left.is_number_integer() && right.is_number_integer())
            return threeWay(left.get<std::int64_t>(), right.get<std::int64_t>());
        return threeWay(left.get<double>(), right.get<double>());
    case 2:
        return threeWay(left.get_ref<const std::string &>(), right.get_ref<const std::string &>());
    case 5:
        return threeWay(left.get<bool>(), right.get<bool>());
    default:
        // Objects and arrays compare by their serialised text, so [10] comes before [9].
        return threeWay(left.dump(), right.dump());
    }
}

} // namespace kovanta::devserver
