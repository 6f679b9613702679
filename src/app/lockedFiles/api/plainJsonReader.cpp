#include "plainJsonReader.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace {
using Json = nlohmann::ordered_json;

// Recursion stops here: the full parser, which does not recurse, takes deeper texts.
constexpr int deepestLevel = 256;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

class PlainReader
{
public:
    explicit PlainReader(std::string_view text)
        : m_at(text.data())
        , m_end(text.data() + text.size())
    {}

    bool readWhole(Json &out)
    {
        skipBlanks();
        if (!readValue(out, 0))
            return false;
        skipBlanks();
        return m_at == m_end;
    }

private:
    bool atEnd() const { return m_at == m_end; }

    void skipBlanks()
    {
        while (!atEnd() && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    bool take(char c)
    {
        if (atEnd() || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    bool takeWord(std::string_view word)
    {
        if (std::size_t(m_end - m_at) < word.size() || std::string_view(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    void skipDigits()
    {
        while (!atEnd() && isDigit(*m_at))
            ++m_at;
    }

    // A string of printable ASCII without escapes; the reader is at its opening quote.
    bool readString(std::string &out)
    {
        const char *const start = ++m_at;
        for (; !atEnd(); ++m_at) {
            const auto c = static_cast<unsigned char>(*m_at);
            if (c == '"') {
                out.assign(start, m_at);
                ++m_at;
                return true;
            }
            // Escapes and UTF-8 are the full parser's; a control character is invalid.
            if (c == '\\' || c < 0x20 || c >= 0x80)
                return false;
        }
        return false;
    }

    // The grammar's number. As the full parser does: an integer is unsigned unless it has a
    // minus; a fraction or an exponent makes a double, rounded as strtod does.
    bool readNumber(Json &out)
    {
        const char *const start = m_at;
        const bool negative = take('-');
        const char *const digits = m_at;
        if (atEnd() || !isDigit(*m_at))
            return false;
        if (*m_at == '0')
            ++m_at;
        else
            skipDigits();
        const char *const digitsEnd = m_at;
        bool isDouble = false;
        if (take('.')) {
            isDouble = true;
            if (atEnd() || !isDigit(*m_at))
                return false;
            skipDigits();
        }
        if (!atEnd() && (*m_at == 'e' || *m_at == 'E')) {
            isDouble = true;
            ++m_at;
            if (!take('+'))
                take('-');
            if (atEnd() || !isDigit(*m_at))
                return false;
            skipDigits();
        }
        if (isDouble) {
            double value = 0;
            // Out of range either way (overflow or underflow) is left to the full parser.
            const auto [end, error] = std::from_chars(start, m_at, value);
            if (error != std::errc() || end != m_at)
                return false;
            out = value;
            return true;
        }
        // Nineteen digits always fit; longer integers are the full parser's.
        if (digitsEnd - digits > std::numeric_limits<std::uint64_t>::digits10)
            return false;
        std::uint64_t magnitude = 0;
        for (const char *d = digits; d != digitsEnd; ++d)
            magnitude = magnitude * 10 + std::uint64_t(*d - '0');
        if (!negative) {
            out = magnitude;
            return true;
        }
        constexpr std::uint64_t mostNegative = std::uint64_t(1) << 63;
        if (magnitude > mostNegative)
            return false;
        out = magnitude == mostNegative ? std::numeric_limits<std::int64_t>::min()
                                        : -std::int64_t(magnitude);
        return true;
    }

    // The members or items of the object or array opening here, each taken by readOne, up
    // to the closing bracket.
    template <class ReadOne> bool readList(char close, ReadOne readOne)
    {
        ++m_at;
        skipBlanks();
        if (take(close))
            return true;
        for (;;) {
            if (!readOne())
                return false;
            skipBlanks();
            if (take(close))
                return true;
            if (!take(','))
                return false;
            skipBlanks();
        }
    }

    bool readObject(Json &out, int level)
    {
        out = Json::object();
        auto &members = *out.get_ptr<Json::object_t *>();
        return readList('}', [&] {
            std::string key;
            if (atEnd() || *m_at != '"' || !readString(key))
                return false;
            // Which of two values of one key stands is the full parser's to say.
            for (const auto &member : members)
                if (member.first == key)
                    return false;
            skipBlanks();
            if (!take(':'))
                return false;
            skipBlanks();
            members.emplace_back(std::move(key), Json());
            return readValue(members.back().second, level + 1);
        });
    }

    bool readArray(Json &out, int level)
    {
        out = Json::array();
        auto &items = *out.get_ptr<Json::array_t *>();
        return readList(']', [&] {
            items.emplace_back();
            return readValue(items.back(), level + 1);
        });
    }

    bool readValue(Json &out, int level)
    {
        if (atEnd())
            return false;
        switch (*m_at) {
        case '{':
            return level < deepestLevel && readObject(out, level);
        case '[':
            return level < deepestLevel && readArray(out, level);
        case '"': {
            std::string text;
            if (!readString(text))
                return false;
            out = std::move(text);
            return true;
        }
        case 't':
            out = true;
            return takeWord("true");
        case 'f':
            out = false;
            return takeWord("false");
        case 'n':
            out = nullptr;
            return takeWord("null");
        default:
            return readNumber(out);
        }
    }

    const char *m_at;
    const char *const m_end;
};
} // namespace

bool readPlainJson(std::string_view text, nlohmann::ordered_json &out)
{
    return PlainReader(text).readWhole(out);
}

nlohmann::ordered_json parseJsonText(std::string_view text)
{
    Json tree;
    if (readPlainJson(text, tree))
        return tree;
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}
