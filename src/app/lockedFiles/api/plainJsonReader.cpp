#include "plainJsonReader.h"

#include "app/dataModels/core/plainText.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::plain::Number;

// Recursion stops here: the full parser, which does not recurse, takes deeper texts.
constexpr int deepestLevel = 256;

// The tree of a plainly written text, built on the shared plain walk; its strings are
// further kept to printable ASCII.
class PlainReader
{
public:
    explicit PlainReader(std::string_view text)
        : m_text(text)
    {}

    bool readWhole(Json &out) { return readValue(out, 0) && m_text.atEnd(); }

private:
    // A string of printable ASCII without escapes; UTF-8 is the full parser's.
    bool readString(std::string &out)
    {
        std::string_view text;
        if (!m_text.string(text) ||
            std::any_of(text.begin(), text.end(), [](char c) { return (unsigned char)c >= 0x80; }))
            return false;
        out.assign(text);
        return true;
    }

    bool readNumber(Json &out)
    {
        Number number;
        if (!m_text.number(number))
            return false;
        switch (number.kind) {
        case Number::Kind::unsignedWhole:
            out = number.unsignedValue;
            break;
        case Number::Kind::signedWhole:
            out = number.signedValue;
            break;
        case Number::Kind::real:
            out = number.realValue;
            break;
        }
        return true;
    }

    // The members or items of the object or array opening here, each taken by readOne, up
    // to the closing bracket.
    template <class ReadOne> bool readList(char open, char close, ReadOne readOne)
    {
        if (!m_text.take(open))
            return false;
        if (m_text.close(close))
            return true;
        bool failed = false;
        do {
            if (!readOne())
                return false;
        } while (m_text.next(close, failed));
        return !failed;
    }

    bool readObject(Json &out, int level)
    {
        out = Json::object();
        auto &members = *out.get_ptr<Json::object_t *>();
        return readList('{', '}', [&] {
            std::string key;
            if (!readString(key))
                return false;
            // Which of two values of one key stands is the full parser's to say.
            for (const auto &member : members)
                if (member.first == key)
                    return false;
            if (!m_text.take(':'))
                return false;
            members.emplace_back(std::move(key), Json());
            return readValue(members.back().second, level + 1);
        });
    }

    bool readArray(Json &out, int level)
    {
        out = Json::array();
        auto &items = *out.get_ptr<Json::array_t *>();
        return readList('[', ']', [&] {
            items.emplace_back();
            return readValue(items.back(), level + 1);
        });
    }

    bool readValue(Json &out, int level)
    {
        switch (m_text.peek()) {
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
        case 'f': {
            bool yes = false;
            if (!m_text.boolean(yes))
                return false;
            out = yes;
            return true;
        }
        case 'n':
            out = nullptr;
            return m_text.takeNull();
        default:
            return readNumber(out);
        }
    }

    kovanta::records::plain::Text m_text;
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
