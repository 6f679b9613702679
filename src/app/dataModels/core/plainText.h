#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kovanta::records::plain {

// A number token as the full parser types it: a whole number without a minus is unsigned,
// with one signed; a fraction or an exponent makes a double.
struct Number
{
    enum class Kind { unsignedWhole, signedWhole, real } kind = Kind::unsignedWhole;
    std::uint64_t unsignedValue = 0;
    std::int64_t signedValue = 0;
    double realValue = 0;
};

// A walk over JSON text that is written plainly, the way the server writes it: strings
// without escapes (valid UTF-8 otherwise), numbers the full parser reads the same way, no
// nesting past the readers' depth limit. Each step returns false at anything else (invalid
// JSON included); the caller then gives the text to the full parser, which alone decides
// what it holds. Any text a walk takes whole is valid JSON and means what the walk read.
class Text
{
public:
    explicit Text(std::string_view text)
        : m_at(text.data())
        , m_end(text.data() + text.size())
    {}

    // The next character past blanks, or '\0' at the end.
    char peek()
    {
        skipBlanks();
        return m_at == m_end ? '\0' : *m_at;
    }
    // Takes the character c (past blanks).
    bool take(char c)
    {
        if (peek() != c)
            return false;
        ++m_at;
        return true;
    }
    // Nothing but blanks left.
    bool atEnd() { return peek() == '\0' && m_at == m_end; }

    // A string's contents (past blanks, opening quote included); the view points into the
    // text.
    bool string(std::string_view &out);
    bool number(Number &out);
    // true or false.
    bool boolean(bool &out);
    // The literal null, when it stands here (nothing taken otherwise).
    bool takeNull();
    // Past one value of any kind, checked as strictly as a read, opened at the given depth
    // (the enclosing arrays and objects); its text in `out`.
    bool skipValue(std::size_t depth, std::string_view &out);
    // The texts of the items of the array opening here, found by its brackets and quotes
    // alone: nothing in them is checked, so each must then be read whole by itself.
    bool splitArray(std::vector<std::string_view> &items);

    // An object's members or an array's items: after the opening bracket, `close` says
    // whether the list ends here; after each member or item, `next` whether another follows
    // (false at the closing bracket, which it takes, or at a fault, set in `failed`).
    bool close(char bracket) { return take(bracket); }
    bool next(char bracket, bool &failed)
    {
        if (take(','))
            return true;
        failed = !take(bracket);
        return false;
    }

    // Past one value (after blanks), by its brackets and quotes alone: nothing in it is
    // checked. False when a string or a bracket is never closed.
    bool crossValue();

    const char *position() const { return m_at; }

private:
    void skipBlanks()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }
    bool word(std::string_view w);

    // Past the rest of the string just opened (its closing quote included).
    bool skipStringRest();

    const char *m_at;
    const char *m_end;
};

} // namespace kovanta::records::plain
