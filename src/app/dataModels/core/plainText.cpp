/*
 * Walks JSON text with one cursor that only moves forward, handing out views into the text instead
 * of copies. The strict steps check strings, numbers and literals byte by byte, and skipValue
 * chains them over a whole value. The loose steps, splitArray over crossValue over skipStringRest,
 * follow quotes and brackets only, so long arrays are cut up fast and each item is checked later.
 * A failed step may leave the cursor inside a token, so after a failure the walk has to be given
 * up, not resumed.
 */
#include "app/dataModels/core/plainText.h"

#include "app/dataModels/core/jsonDepth.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>
#include <vector>

namespace kovanta::records::plain {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The bounds narrow only the second byte of a sequence, where overlong forms, surrogates and too
// large code points show.
bool isTail(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF)
{
    return c >= low && c <= high;
}

// The length of the well-formed UTF-8 sequence starting at `at` (its first byte past
// ASCII), as the full parser accepts them (no overlong forms, no surrogates, nothing past
// U+10FFFF); 0 when there is none.
std::size_t utf8Length(const unsigned char *at, const unsigned char *end)
{
    const std::size_t left = std::size_t(end - at);
    // Lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF match no range below and end at 0: C0 and C1 could
    // only start overlong forms.
    const unsigned char c = at[0];
    if (c >= 0xC2 && c <= 0xDF)
        return left >= 2 && isTail(at[1]) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3)
            return 0;
        // E0 80 80 would be an overlong zero, so E0 needs A0 or more; ED A0 80 would be the
        // surrogate U+D800, so ED stops at 9F.
        const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = c == 0xED ? 0x9F : 0xBF;
        return isTail(at[1], low, high) && isTail(at[2]) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4)
            return 0;
        // F0 below 90 would be overlong; F4 90 80 80 would be U+110000, one past the last code
        // point.
        const unsigned char low = c == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = c == 0xF4 ? 0x8F : 0xBF;
        return isTail(at[1], low, high) && isTail(at[2]) && isTail(at[3]) ? 4 : 0;
    }
    return 0;
}
} // namespace

bool Text::word(std::string_view w)
{
    // The length is compared first so memcmp stays inside the text. What follows the word is not
    // looked at: of "nullx" the x stays, and the caller's next step refuses it.
    if (std::size_t(m_end - m_at) < w.size() || std::memcmp(m_at, w.data(), w.size()) != 0)
        return false;
    m_at += w.size();
    return true;
}

bool Text::string(std::string_view &out)
{
    if (peek() != '"')
        return false;
    const char *const start = ++m_at;
    // Bytes are read unsigned, since where char is signed those past ASCII would be negative and
    // fail the range tests.
    const auto *at = reinterpret_cast<const unsigned char *>(m_at);
    const auto *const end = reinterpret_cast<const unsigned char *>(m_end);
    while (at != end) {
        const unsigned char c = *at;
        if (c == '"') {
            m_at = reinterpret_cast<const char *>(at);
            out = std::string_view(start, std::size_t(m_at - start));
            ++m_at;
            return true;
        }
        if (c >= 0x20 && c < 0x80 && c != '\\') {
            ++at;
            continue;
        }
        // Escapes are the full parser's; a control character is invalid.
        if (c < 0x80)
            return false;
        const std::size_t length = utf8Length(at, end);
        if (length == 0)
            return false;
        at += length;
    }
    return false;
}

bool Text::number(Number &out)
{
    skipBlanks();
    const char *const start = m_at;
    const bool negative = m_at != m_end && *m_at == '-';
    if (negative)
        ++m_at;
    const char *const digits = m_at;
    if (m_at == m_end || !isDigit(*m_at))
        return false;
    // A leading zero stands alone: of "012" only the 0 is taken, and the 1 left behind fails the
    // caller's check for a comma, a bracket or the end.
    if (*m_at == '0')
        ++m_at;
    else
        while (m_at != m_end && isDigit(*m_at))
            ++m_at;
    const char *const digitsEnd = m_at;
    bool real = false;
    if (m_at != m_end && *m_at == '.') {
        real = true;
        ++m_at;
        if (m_at == m_end || !isDigit(*m_at))
            return false;
        while (m_at != m_end && isDigit(*m_at))
            ++m_at;
    }
    if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
        real = true;
        ++m_at;
        if (m_at != m_end && (*m_at == '+' || *m_at == '-'))
            ++m_at;
        if (m_at == m_end || !isDigit(*m_at))
            return false;
        while (m_at != m_end && isDigit(*m_at))
            ++m_at;
    }
    if (real) {
        // Rounded as strtod does; out of range either way is left to the full parser.
        const auto [end, error] = std::from_chars(start, m_at, out.realValue);
        if (error != std::errc() || end != m_at)
            return false;
        out.kind = Number::Kind::real;
        return true;
    }
    // Nineteen digits always fit; longer whole numbers are the full parser's.
    if (digitsEnd - digits > std::numeric_limits<std::uint64_t>::digits10)
        return false;
    std::uint64_t magnitude = 0;
    for (const char *d = digits; d != digitsEnd; ++d)
        magnitude = magnitude * 10 + std::uint64_t(*d - '0');
    if (!negative) {
        out.kind = Number::Kind::unsignedWhole;
        out.unsignedValue = magnitude;
        return true;
    }
    // The magnitude 9223372036854775808 fits a negative number but not a positive int64, so it is
    // mapped to the minimum directly instead of being negated. "-0" stays a signed 0.
    constexpr std::uint64_t mostNegative = std::uint64_t(1) << 63;
    if (magnitude > mostNegative)
        return false;
    out.kind = Number::Kind::signedWhole;
    out.signedValue = magnitude == mostNegative ? std::numeric_limits<std::int64_t>::min()
                                                : -std::int64_t(magnitude);
    return true;
}

bool Text::boolean(bool &out)
{
    const char c = peek();
    // Written even when the step fails, so out means something only after true.
    out = c == 't';
    return (c == 't' && word("true")) || (c == 'f' && word("false"));
}

bool Text::takeNull()
{
    return peek() == 'n' && word("null");
}

bool Text::skipValue(std::size_t depth, std::string_view &out)
{
    const char *const start = (skipBlanks(), m_at);
    // The brackets open around the value's current place; no recursion, whatever the text.
    std::vector<char> open;
    for (;;) {
        const char c = peek();
        if (c == '{' || c == '[') {
            // With depth 255 and nothing open, one array still fits (256); an array inside it
            // makes 257 and is refused.
            if (depth + open.size() + 1 > maxJsonDepth)
                return false;
            ++m_at;
            open.push_back(c == '{' ? '}' : ']');
            // An empty list is a finished value, so it goes on to the closing loop below;
            // otherwise its bracket stays on the stack.
            if (take(open.back())) {
                open.pop_back();
            } else {
                if (c == '{') {
                    std::string_view key;
                    if (!string(key) || !take(':'))
                        return false;
                }
                continue; // the first member's value, or the first item
            }
        } else if (c == '"') {
            std::string_view text;
            if (!string(text))
                return false;
        } else if (c == 't' || c == 'f') {
            bool yes = false;
            if (!boolean(yes))
                return false;
        } else if (c == 'n') {
            if (!takeNull())
                return false;
        } else {
            // Anything else lands here, the end of the text and a stray bracket too, and number
            // refuses it for want of a digit.
            Number number;
            if (!this->number(number))
                return false;
        }
        // A value ended: its list goes on or closes, maybe closing the lists around it.
        for (;;) {
            // The comma or bracket after the outermost value is left for the caller.
            if (open.empty()) {
                out = std::string_view(start, std::size_t(m_at - start));
                return true;
            }
            if (take(',')) {
                if (open.back() == '}') {
                    std::string_view key;
                    if (!string(key) || !take(':'))
                        return false;
                }
                // Another value must follow, so "[1,]" fails when the outer loop meets the
                // bracket.
                break;
            }
            if (!take(open.back()))
                return false;
            open.pop_back();
        }
    }
}

bool Text::skipStringRest()
{
    // Most of a long answer is strings: they are crossed a search at a time. The quote found
    // is kept until an escape takes it, so no byte is searched twice whatever the escapes.
    const char *quote = nullptr;
    while (m_at < m_end) {
        // In a\"b" the first quote found is the escaped one; the cursor passes it, so the search
        // runs again. In \\" the quote lies just past the escape and still stands.
        if (!quote || quote < m_at) {
            quote = static_cast<const char *>(std::memchr(m_at, '"', std::size_t(m_end - m_at)));
            if (!quote)
                break;
        }
        const auto *escape =
            static_cast<const char *>(std::memchr(m_at, '\\', std::size_t(quote - m_at)));
        if (!escape) {
            m_at = quote + 1;
            return true;
        }
        // Past the escape and the character it escapes.
        m_at = escape + 2;
    }
    m_at = m_end;
    return false;
}

// The cursor must already be past blanks, as a blank outside brackets ends the value. Both bracket
// kinds share one counter, so a mismatched pair goes unnoticed here.
bool Text::crossValue()
{
    std::size_t depth = 0;
    while (m_at != m_end) {
        const char c = *m_at;
        if (c == '"') {
            ++m_at;
            if (!skipStringRest())
                return false;
            if (depth == 0)
                return true;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0)
                return true; // the end of the enclosing array
            if (--depth == 0) {
                ++m_at;
                return true;
            }
        } else if (depth == 0 && (c == ',' || c == ' ' || c == '\n' || c == '\r' || c == '\t')) {
            return true;
        }
        ++m_at;
    }
    // A bare number or word may run to the end of the text; an open bracket may not.
    return depth == 0;
}

// Items are appended without clearing the vector first, and an empty array adds none.
bool Text::splitArray(std::vector<std::string_view> &items)
{
    if (!take('['))
        return false;
    if (take(']'))
        return true;
    for (;;) {
        const char *const start = (skipBlanks(), m_at);
        // A cursor that has not moved means an empty item, as in "[1,,2]" or "[1,]".
        if (!crossValue() || m_at == start)
            return false;
        items.emplace_back(start, std::size_t(m_at - start));
        if (take(','))
            continue;
        return take(']');
    }
}

} // namespace kovanta::records::plain
