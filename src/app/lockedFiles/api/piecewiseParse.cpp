#include "piecewiseParse.h"

#include "app/dataModels/core/plainText.h"
#include "app/lockedFiles/utils/parallelParts.h"
#include "plainJsonReader.h"

#include <atomic>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace {
using Json = nlohmann::ordered_json;

// Elements of one piece are parsed together; smaller arrays are not worth splitting.
constexpr std::size_t pieceBytes = std::size_t(48) << 10;
constexpr std::size_t leastSplitElements = 64;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool startsValue(char c)
{
    return c == '{' || c == '[' || c == '"' || c == '-' || (c >= '0' && c <= '9') || c == 't' ||
           c == 'f' || c == 'n';
}

// A plain walk over the text's structure; it checks nothing the parser checks later. Each
// step returns false when the text does not have the shape looked for.
class Scanner
{
public:
    explicit Scanner(std::string_view text)
        : m_text(text)
    {}

    std::size_t pos() const { return m_pos; }
    bool atEnd() const { return m_pos >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }

    void skipBlanks()
    {
        while (!atEnd() && isBlank(m_text[m_pos]))
            ++m_pos;
    }

    bool take(char c)
    {
        skipBlanks();
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }

    // A key, only when it holds no escape (an escaped key could spell any name).
    std::optional<std::string_view> plainKey()
    {
        skipBlanks();
        if (peek() != '"')
            return std::nullopt;
        const std::size_t start = ++m_pos;
        while (!atEnd() && m_text[m_pos] != '"') {
            if (m_text[m_pos] == '\\')
                return std::nullopt;
            ++m_pos;
        }
        if (atEnd())
            return std::nullopt;
        return m_text.substr(start, m_pos++ - start);
    }

    // Past one value of any kind: strings and nesting followed, nothing checked.
    bool skipValue()
    {
        skipBlanks();
        kovanta::records::plain::Text rest(m_text.substr(m_pos));
        const bool crossed = rest.crossValue();
        m_pos = std::size_t(rest.position() - m_text.data());
        return crossed;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Walks the object starting here, handing each key to onKey with the scanner at its value;
// onKey must take the value. False when the object is not plainly written or onKey fails.
template <class OnKey> bool walkObject(Scanner &scan, OnKey onKey)
{
    if (!scan.take('{'))
        return false;
    if (scan.take('}'))
        return true;
    do {
        const std::optional<std::string_view> key = scan.plainKey();
        if (!key || !scan.take(':'))
            return false;
        scan.skipBlanks();
        if (!onKey(*key))
            return false;
    } while (scan.take(','));
    return scan.take('}');
}

// The only value of key `name` of the object starting here, taken by takeValue; the other
// values are skipped. False when the key is missing or repeated, or takeValue fails.
template <class TakeValue>
bool takeOnlyKey(Scanner &scan, std::string_view name, TakeValue takeValue)
{
    bool found = false;
    const bool walked = walkObject(scan, [&](std::string_view key) {
        if (key != name)
            return scan.skipValue();
        if (found)
            return false;
        found = true;
        return takeValue();
    });
    return walked && found;
}

using Split = AnswerDocsSplit;

// The elements of the array starting here; false when there are none.
bool splitArray(Scanner &scan, std::string_view text, Split &split)
{
    split.open = scan.pos();
    if (!scan.take('['))
        return false;
    scan.skipBlanks();
    if (scan.peek() == ']')
        return false; // nothing to share out
    for (;;) {
        scan.skipBlanks();
        const std::size_t start = scan.pos();
        // Only a value's own first character: the parser would pass over a byte order mark
        // at the start of a piece, where the whole text may not hold one.
        if (!startsValue(scan.peek()) || !scan.skipValue())
            return false;
        scan.skipBlanks();
        split.elements.push_back(text.substr(start, scan.pos() - start));
        if (scan.take(','))
            continue;
        if (!scan.take(']'))
            return false;
        break;
    }
    split.close = scan.pos() - 1;
    return true;
}

std::vector<std::pair<std::size_t, std::size_t>> pieceRanges(const Split &split)
{
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    std::size_t first = 0;
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < split.elements.size(); ++i) {
        bytes += split.elements[i].size();
        if (bytes >= pieceBytes || i + 1 == split.elements.size()) {
            ranges.emplace_back(first, i + 1);
            first = i + 1;
            bytes = 0;
        }
    }
    return ranges;
}
} // namespace

// One walk over the text: the docs are split while the answer around them is checked.
std::optional<AnswerDocsSplit> splitAnswerDocs(std::string_view text)
{
    Scanner scan(text);
    Split split;
    const bool shaped = takeOnlyKey(scan, "data", [&] {
        return takeOnlyKey(scan, "docs", [&] { return splitArray(scan, text, split); });
    });
    if (!shaped)
        return std::nullopt;
    // The parser takes a NUL byte for the end of the text: the whole answer ends at one among
    // its docs, while the element holding it would read as though the rest were not there.
    if (std::memchr(text.data() + split.open, '\0', split.close - split.open) != nullptr)
        return std::nullopt;
    return split;
}

std::string answerOutline(std::string_view text, const AnswerDocsSplit &split)
{
    std::string outline;
    outline.reserve(text.size() - (split.close - split.open) + 2);
    outline.append(text.substr(0, split.open + 1)).append(text.substr(split.close));
    return outline;
}

Json parseAnswerPiecewise(std::string_view text)
{
    std::optional<Split> split = splitAnswerDocs(text);
    if (!split || split->elements.size() < leastSplitElements)
        return parseJsonText(text); // the plain reader where it can, as for the pieces

    const std::vector<std::pair<std::size_t, std::size_t>> ranges = pieceRanges(*split);
    const std::vector<std::string_view> &elements = split->elements;
    std::vector<Json> parsed(elements.size());
    std::atomic<bool> failed{false};
    // The outline is parsed while the pieces are: it is one more part.
    Json answer;
    runPartsInParallel(ranges.size() + 1, [&](std::size_t part) {
        if (part == ranges.size()) {
            // The rest of the answer, with an empty docs array in place of the elements: the
            // text is valid exactly when it and every element are.
            answer = Json::parse(answerOutline(text, *split), nullptr, /*allow_exceptions=*/false);
            return;
        }
        for (std::size_t i = ranges[part].first; i < ranges[part].second && !failed; ++i) {
            parsed[i] = parseJsonText(elements[i]);
            if (parsed[i].is_discarded())
                failed = true;
        }
    });
    if (answer.is_discarded() || failed)
        return Json(Json::value_t::discarded);
    Json &docs = answer["data"]["docs"];
    docs = Json::array();
    auto &items = *docs.get_ptr<Json::array_t *>();
    items.reserve(parsed.size());
    for (Json &element : parsed)
        items.push_back(std::move(element));
    return answer;
}
