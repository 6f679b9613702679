#include "app/lockedFiles/api/plainJsonReader.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace {
using Json = nlohmann::ordered_json;

// The same tree to the bit: kinds (unsigned, signed, double), key order, and the sign of
// a zero, none of which == tells apart.
bool sameTree(const Json &a, const Json &b)
{
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case Json::value_t::object: {
        if (a.size() != b.size())
            return false;
        auto other = b.begin();
        for (auto it = a.begin(); it != a.end(); ++it, ++other)
            if (it.key() != other.key() || !sameTree(it.value(), other.value()))
                return false;
        return true;
    }
    case Json::value_t::array:
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameTree(a[i], b[i]))
                return false;
        return true;
    case Json::value_t::number_float:
        return std::bit_cast<std::uint64_t>(a.get<double>()) ==
               std::bit_cast<std::uint64_t>(b.get<double>());
    default:
        return a == b;
    }
}

struct PlainCase
{
    const char *name;
    std::string text;
    bool readPlainly; // false: left to the full parser
};

class PlainJsonTest : public ::testing::TestWithParam<PlainCase>
{};

// Every text gives the full parser's tree, or its refusal; the plain reader takes only
// what it can read the same way.
TEST_P(PlainJsonTest, GivesTheFullParsersTree)
{
    const std::string &text = GetParam().text;
    const Json full = Json::parse(text, nullptr, false);
    Json plain;
    EXPECT_EQ(readPlainJson(text, plain), GetParam().readPlainly);
    const Json read = parseJsonText(text);
    EXPECT_EQ(read.is_discarded(), full.is_discarded());
    if (!full.is_discarded())
        EXPECT_TRUE(sameTree(read, full)) << read.dump() << " against " << full.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlainJsonTest,
    ::testing::Values(
        PlainCase{"Record",
                  R"( {"_id":"a1","n":3,"amount":1.5,"ok":true,"no":false,"none":null,)"
                  R"("list":[1,-2,[],{}],"inner":{"z":1,"a":2}} )",
                  true},
        PlainCase{"Blanks", "\t[ 1 ,\r\n 2 ]\n", true},
        PlainCase{"ZeroAndMinusZero", "[0,-0,0.0,-0.0,0e0,-0E+0]", true},
        PlainCase{"Exponents", "[1e2,1E-2,2.5e+3,-7.25E1]", true},
        PlainCase{"NearestDoubles", "[0.1,0.30000000000000004,2.2250738585072014e-308]", true},
        PlainCase{"MostNegative", "-9223372036854775808", true},
        PlainCase{"TwentyDigits", "18446744073709551615", false},
        PlainCase{"NineteenDigits", "[9999999999999999999,-999999999999999999]", true},
        PlainCase{"PastUnsigned", "18446744073709551616", false},
        PlainCase{"PastSigned", "-9223372036854775809", false},
        PlainCase{"DoubleOverflow", "1e400", false},
        PlainCase{"DoubleUnderflow", "[1e-400,4.9e-324]", false},
        PlainCase{"LeadingZero", "[01]", false}, PlainCase{"BareFraction", "[1.]", false},
        PlainCase{"BareMinus", "[-]", false},
        PlainCase{"EscapedString", R"({"a":"x\"y\u0041\n"})", false},
        PlainCase{"NonAsciiString", "{\"price\":\"\xE2\x82\xB9 10\"}", false},
        PlainCase{"InvalidUtf8", "[\"\xC3\x28\"]", false},
        PlainCase{"ControlCharacter", "[\"a\tb\"]", false},
        PlainCase{"DeleteCharacter", "[\"a\x7F\"]", true},
        PlainCase{"RepeatedKey", R"({"a":1,"b":2,"a":3})", false},
        PlainCase{"TrailingComma", "[1,2,]", false}, PlainCase{"TrailingText", "{} x", false},
        PlainCase{"ShortLiteral", "[tru]", false}, PlainCase{"Empty", "", false},
        PlainCase{"Deep", std::string(300, '[') + std::string(300, ']'), false},
        PlainCase{"DeepestPlain", std::string(256, '[') + std::string(256, ']'), true}),
    [](const auto &info) { return std::string(info.param.name); });

// Random trees, written out and read back, against the full parser's reading.
class RandomTree
{
public:
    explicit RandomTree(unsigned seed)
        : m_random(seed)
    {}

    Json make(int level = 0)
    {
        switch (pick(level < 4 ? 9 : 6)) {
        case 0:
            return nullptr;
        case 1:
            return pick(2) == 1;
        case 2:
            return m_random(); // unsigned
        case 3:
            return -std::int64_t(m_random() >> pick(64)); // signed
        case 4: {
            const double value = std::bit_cast<double>(m_random());
            return std::isfinite(value) ? value : 0.5;
        }
        case 5:
            return text();
        case 6:
        case 7: {
            Json object = Json::object();
            for (int i = pick(6); i > 0; --i)
                object[text()] = make(level + 1);
            return object;
        }
        default: {
            Json array = Json::array();
            for (int i = pick(6); i > 0; --i)
                array.push_back(make(level + 1));
            return array;
        }
        }
    }

private:
    int pick(int below) { return int(m_random() % std::uint64_t(below)); }

    // Mostly plain ASCII; now and then an escape, a control character or UTF-8.
    std::string text()
    {
        static const std::string odd[] = {"\"", "\\", "\n", "\x01", "\xE2\x82\xB9", "\xC3\xA9"};
        std::string out;
        for (int i = pick(12); i > 0; --i)
            out += pick(20) == 0 ? odd[std::size_t(pick(6))] : std::string(1, char(' ' + pick(95)));
        return out;
    }

    std::mt19937_64 m_random;
};

TEST(PlainJsonRandomTest, RandomTreesReadAsTheFullParserReadsThem)
{
    RandomTree trees(20261217);
    int readPlainly = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string text = trees.make().dump(i % 3 == 0 ? 1 : -1);
        const Json full = Json::parse(text);
        Json plain;
        readPlainly += readPlainJson(text, plain) ? 1 : 0;
        ASSERT_TRUE(sameTree(parseJsonText(text), full)) << text;
    }
    EXPECT_GT(readPlainly, 1000) << "the plain path was hardly taken";
}

} // namespace
