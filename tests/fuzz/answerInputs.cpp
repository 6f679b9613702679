#include "answerInputs.h"

#include "app/lockedFiles/api/piecewiseParse.h"
#include "app/lockedFiles/api/plainJsonReader.h"

#include <bit>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace {
using Json = nlohmann::ordered_json;

Json fullParse(std::string_view text)
{
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

const char *kindName(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "object";
    case Json::value_t::array:
        return "array";
    case Json::value_t::string:
        return "string";
    case Json::value_t::boolean:
        return "boolean";
    case Json::value_t::number_integer:
        return "integer";
    case Json::value_t::number_unsigned:
        return "unsigned";
    case Json::value_t::number_float:
        return "float";
    case Json::value_t::binary:
        return "binary";
    case Json::value_t::discarded:
        return "refused";
    }
    return "?";
}

// Where two trees part: kinds (an unsigned 1 is not an integer 1), key order, and a float's
// every bit (0.0 is not -0.0). "" when they are the same.
std::string difference(const Json &got, const Json &wanted, const std::string &at)
{
    if (got.type() != wanted.type())
        return at + ": " + kindName(got) + " instead of " + kindName(wanted);
    switch (got.type()) {
    case Json::value_t::object: {
        if (got.size() != wanted.size())
            return at + ": " + std::to_string(got.size()) + " members instead of " +
                   std::to_string(wanted.size());
        auto wantedMember = wanted.items().begin();
        for (const auto &member : got.items()) {
            if (member.key() != wantedMember.key())
                return at + ": key \"" + member.key() + "\" where \"" + wantedMember.key() +
                       "\" stands";
            std::string inner =
                difference(member.value(), wantedMember.value(), at + "/" + member.key());
            if (!inner.empty())
                return inner;
            ++wantedMember;
        }
        return {};
    }
    case Json::value_t::array: {
        if (got.size() != wanted.size())
            return at + ": " + std::to_string(got.size()) + " items instead of " +
                   std::to_string(wanted.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            std::string inner = difference(got[i], wanted[i], at + "/" + std::to_string(i));
            if (!inner.empty())
                return inner;
        }
        return {};
    }
    case Json::value_t::number_float:
        if (std::bit_cast<std::uint64_t>(got.get<double>()) !=
            std::bit_cast<std::uint64_t>(wanted.get<double>()))
            return at + ": float bits differ";
        return {};
    case Json::value_t::discarded:
        return {}; // both refused (two discarded values never compare equal)
    default:
        return got == wanted ? std::string() : at + ": values differ";
    }
}

std::string differenceFromFullParse(const Json &got, std::string_view text, const char *what)
{
    std::string found = difference(got, fullParse(text), "");
    return found.empty() ? found : std::string(what) + " " + found;
}

// A list answer around the input, so that random bytes reach the split: the input as each
// of enough elements to be split, and as the rest of an answer whose docs it ends.
constexpr int splitElements = 64;
// Longer inputs are answers enough on their own; repeating them would only slow the fuzzer.
constexpr std::size_t longestRepeated = 1024;

std::string repeatedDocs(std::string_view input)
{
    std::string text = R"({"data":{"docs":[)";
    for (int i = 0; i < splitElements; ++i) {
        if (i > 0)
            text += ',';
        text.append(input);
    }
    return text + R"(],"hasNextPage":false}})";
}

std::string docsEndedBy(std::string_view input)
{
    std::string text = R"({"data":{"docs":[)";
    for (int i = 0; i < splitElements; ++i)
        text += "{},";
    return text.append(input);
}
} // namespace

std::string checkPlainJson(std::string_view input)
{
    Json plain;
    if (readPlainJson(input, plain)) {
        // Accepted plainly: the full parser must read the very same tree.
        std::string found = differenceFromFullParse(plain, input, "plain reader:");
        if (!found.empty())
            return found;
    }
    return differenceFromFullParse(parseJsonText(input), input, "parseJsonText:");
}

std::string checkPiecewise(std::string_view input)
{
    for (const std::string &text : {std::string(input), repeatedDocs(input), docsEndedBy(input)}) {
        std::string found = differenceFromFullParse(parseAnswerPiecewise(text), text, "piecewise:");
        if (!found.empty())
            return found;
    }
    return {};
}

bool acceptsJson(std::string_view input)
{
    return !fullParse(input).is_discarded();
}
