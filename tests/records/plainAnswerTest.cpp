/*
 * Holds two ways of reading the same stock answer against each other. The tree's way parses the
 * whole text and reads the groups under "data"; the plain way goes through
 * currentStockFromPlainAnswer, which gets a runner for its parts. Both results are turned into one
 * string by the same function, so equal strings mean equal groups and equal other keys. A table
 * states for each text which way accepts it, and a second test damages a long answer at random.
 * The plain way may decline a text the tree accepts, but must never accept one the tree refuses.
 */
#include "app/dataModels/core/jsonDepth.h"
#include "app/dataModels/currentStock.h"

#include <atomic>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {
using namespace kovanta::records;
using Json = nlohmann::ordered_json;

// Four threads take the parts as they come.
void onFourThreads(std::size_t parts, const std::function<void(std::size_t)> &work)
{
    // Shared by the threads: each next++ hands out one index exactly once, so no part is skipped
    // or run twice. A thread stops at its first index past the end.
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            for (std::size_t part = next++; part < parts; part = next++)
                work(part);
        });
    // The threads use next and work by reference, so all must end before this returns. It also
    // means every part is done when the caller goes on.
    for (std::thread &thread : threads)
        thread.join();
}

// One after the other on the calling thread.
void inTurn(std::size_t parts, const std::function<void(std::size_t)> &work)
{
    for (std::size_t part = 0; part < parts; ++part)
        work(part);
}

// Json is the ordered kind here, so the order of the keys counts in the comparison as well as
// their values.
std::string written(const std::vector<CurrentStock> &groups, const Json &rest)
{
    Json out = Json::array();
    for (const CurrentStock &group : groups)
        out.push_back(group.toJson());
    return out.dump() + " | " + rest.dump();
}

// What the tree's way makes of an answer: parsed (nothing nested past the limit), its
// "data" read as groups; the groups and the answer's other keys, or nothing when refused.
std::optional<std::string> throughTree(std::string_view text)
{
    // Comes first, so that a text nested too deep never reaches the parser.
    if (!jsonDepthWithin(text))
        return std::nullopt;
    // With exceptions off, a malformed text gives a discarded value, which is not an object and so
    // ends in the refusal below.
    Json answer = Json::parse(text, nullptr, false);
    if (!answer.is_object() || !answer.contains("data"))
        return std::nullopt;
    auto groups = currentStockFromJson(answer["data"].dump());
    if (!groups)
        return std::nullopt;
    // What stays in the answer is compared with the rest that the plain reader returns, so "data"
    // has to go.
    answer.erase("data");
    return written(*groups, answer);
}

// When the reader declines, groups and rest are dropped unread; only the refusal counts.
std::optional<std::string> readPlainly(std::string_view text, const PartsRunner &parallel)
{
    std::vector<CurrentStock> groups;
    Json rest;
    if (!currentStockFromPlainAnswer(text, groups, rest, parallel))
        return std::nullopt;
    return written(groups, rest);
}

// Values vary with n so that units read in the wrong order show up in the comparison. Unit 2 has
// _id st2, sku 356789012345002 and trueValue 12422.5; units 0, 7, 14 and so on are demos.
Json unit(int n)
{
    return {{"_id", "st" + std::to_string(n)},
            {"pcolorId", "sv1"},
            {"pcolor", "Midnight Black"},
            {"sku", "35678901234" + std::to_string(5000 + n)},
            {"trueValue", 12420.5 + n},
            {"isDemo", n % 7 == 0},
            {"purchaseDate", "2024-02-01T00:00:00.000"}};
}

// The units are numbered from first, which lets several groups hold different ones: three units
// from 3 on are st3, st4 and st5.
Json group(const std::string &model, int units, int first = 0)
{
    Json list = Json::array();
    for (int n = first; n < first + units; ++n)
        list.push_back(unit(n));
    return {{"productType", "Mobile"},   {"brand", "Samsung"}, {"modelName", model},
            {"modelNumber", "SM-A155F"}, {"minQty", 2},        {"nowStock", std::move(list)}};
}

std::string answer(Json groups)
{
    return Json{{"message", "Stock Info List"}, {"data", std::move(groups)}}.dump();
}

// The answer of one group of two units, one of its texts replaced.
std::string replaced(const std::string &from, const std::string &to)
{
    std::string text = answer(Json::array({group("Galaxy A15", 2)}));
    // Only the first match is replaced, so a text that both units hold changes in st0 alone.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // Without a match the failure is already recorded, and replace at npos would throw.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Inside a unit, five levels are open already: the answer, the data list, the group, nowStock and
// the unit. So 251 more reach the limit of 256, and 252 pass it.
std::string nested(std::size_t levels)
{
    return std::string(levels, '[') + std::string(levels, ']');
}

// A row with readPlainly true and readByTheTree false would contradict the test, which fails on
// such a text.
struct AnswerCase
{
    const char *name;
    std::string text;
    bool readPlainly;   // false: left to the tree
    bool readByTheTree; // false: refused either way
};

class PlainAnswer : public ::testing::TestWithParam<AnswerCase>
{};

// A text read plainly gives the tree's records and keys; any other is declined, never read
// otherwise. In parts on several threads or in turn, the same.
TEST_P(PlainAnswer, ReadsWhatTheTreeReadsOrDeclines)
{
    const AnswerCase &row = GetParam();
    const std::optional<std::string> tree = throughTree(row.text);
    EXPECT_EQ(tree.has_value(), row.readByTheTree);
    // The runner must make no difference, so each text is read with four threads and again in
    // turn.
    for (const PartsRunner &parallel : {PartsRunner(onFourThreads), PartsRunner(inTurn)}) {
        const std::optional<std::string> plain = readPlainly(row.text, parallel);
        EXPECT_EQ(plain.has_value(), row.readPlainly);
        if (plain && tree)
            EXPECT_EQ(*plain, *tree);
        else if (plain)
            ADD_FAILURE() << "read plainly what the tree refuses";
    }
}

std::string manyUnitsOneRefused()
{
    Json groups = Json::array({group("Galaxy A15", 1000)});
    // A number where yes/no is wanted. This one unit must void the whole answer, though the other
    // 999 are good.
    groups[0]["nowStock"][777]["isDemo"] = 0;
    return answer(std::move(groups));
}

std::string manyGroups()
{
    Json groups = Json::array();
    // Starts each group where the last one ended, so the 300 units run from st0 to st299 without
    // repeats.
    for (int i = 0; i < 100; ++i)
        groups.push_back(group("Model " + std::to_string(i), 3, i * 3));
    return answer(std::move(groups));
}

// Rows that are false and true mark valid texts the plain reader leaves to the tree: escapes, a
// repeated known key, a byte order mark, a trailing NUL. A repeated unknown key is no reason to
// decline. 9223372036854775808 is one past the int64 range. Among the bad bytes, C3 28 lacks its
// continuation byte, ED A0 80 encodes a surrogate, C0 AF is a two-byte slash, and F4 90 80 80
// would be U+110000.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlainAnswer,
    ::testing::Values(
        AnswerCase{"OneGroup", answer(Json::array({group("Galaxy A15", 2)})), true, true},
        AnswerCase{"NoGroups", answer(Json::array()), true, true},
        AnswerCase{"Blanks", Json{{"message", "m"}, {"data", {group("A", 2)}}}.dump(2), true, true},
        AnswerCase{"KeysInAnyOrder",
                   R"({"data":[{"nowStock":[{"purchaseDate":"2024-02-01T00:00:00.000",)"
                   R"("isDemo":true,"trueValue":5,"sku":"S1","pcolor":"Blue","pcolorId":"c",)"
                   R"("_id":"u"}],"minQty":1,"modelNumber":"N","modelName":"M","brand":"B",)"
                   R"("productType":"T"}],"message":"m"})",
                   true, true},
        AnswerCase{"OtherKeysEverywhere",
                   R"({"status":1,"data":[{"extra":{"a":[1,{"b":null}]},"productType":"T",)"
                   R"("brand":"B","modelName":"M","modelNumber":"N","minQty":1,"nowStock":[)"
                   R"({"_id":"u","more":[true,false,-1.5e3],"pcolorId":"c","pcolor":"Blue",)"
                   R"("sku":"S1","trueValue":5,"isDemo":false,)"
                   R"("purchaseDate":"2024-02-01T00:00:00.000"}]}],"message":"m","page":{}})",
                   true, true},
        AnswerCase{"WholeValue", replaced("12420.5", "12420"), true, true},
        AnswerCase{"MinusZeroValue", replaced("12420.5", "-0"), true, true},
        AnswerCase{"ExponentValue", replaced("12420.5", "1.25E+4"), true, true},
        AnswerCase{"NegativeWhole", replaced("\"minQty\":2", "\"minQty\":-3"), true, true},
        AnswerCase{"FractionWhereWhole", replaced("\"minQty\":2", "\"minQty\":2.0"), false, false},
        AnswerCase{"ExponentWhereWhole", replaced("\"minQty\":2", "\"minQty\":1e2"), false, false},
        AnswerCase{"WholePastRange", replaced("\"minQty\":2", "\"minQty\":9223372036854775808"),
                   false, false},
        AnswerCase{"Utf8Text",
                   replaced("Midnight Black", "Gr\xC3\xBCn \xE2\x82\xB9 \xF0\x9F\x93\xB1"), true,
                   true},
        AnswerCase{"EscapedText", replaced("Midnight Black", R"(Mid\"night \u00e9)"), false, true},
        AnswerCase{"InvalidUtf8", replaced("Midnight Black", "Mid\xC3\x28"), false, false},
        AnswerCase{"Surrogate", replaced("Midnight Black", "Mid\xED\xA0\x80"), false, false},
        AnswerCase{"Overlong", replaced("Midnight Black", "Mid\xC0\xAF"), false, false},
        AnswerCase{"PastLastCodePoint", replaced("Midnight Black", "Mid\xF4\x90\x80\x80"), false,
                   false},
        AnswerCase{"ControlCharacter", replaced("Midnight Black", "Mid\tnight"), false, false},
        AnswerCase{"RepeatedField", replaced("\"pcolor\":", "\"sku\":\"X\",\"pcolor\":"), false,
                   true},
        AnswerCase{"RepeatedOtherKey", replaced("\"pcolor\":", "\"x\":1,\"x\":2,\"pcolor\":"), true,
                   true},
        AnswerCase{"RepeatedData", replaced("\"data\":", "\"data\":[],\"data\":"), false, true},
        AnswerCase{"MissingField", replaced("\"pcolorId\":\"sv1\",", ""), false, false},
        AnswerCase{"NullField", replaced("\"pcolor\":\"Midnight Black\"", "\"pcolor\":null"), false,
                   false},
        AnswerCase{"NotADate", replaced("2024-02-01T00:00:00.000", "yesterday"), false, false},
        AnswerCase{"NoData", R"({"message":"m"})", false, false},
        AnswerCase{"NullData", R"({"message":"m","data":null})", false, false},
        AnswerCase{"DataNotAList", R"({"message":"m","data":{}})", false, false},
        AnswerCase{"NotAnObject", "[]", false, false},
        AnswerCase{"TrailingText", answer(Json::array()) + " x", false, false},
        AnswerCase{"TrailingComma", replaced("}]}]", "},]}]"), false, false},
        AnswerCase{"ByteOrderMark", "\xEF\xBB\xBF" + answer(Json::array()), false, true},
        AnswerCase{"NulAfterTheAnswer", answer(Json::array()) + std::string(1, '\0'), false, true},
        AnswerCase{"DeepestOtherValue",
                   replaced("\"pcolor\":", "\"x\":" + nested(251) + ",\"pcolor\":"), true, true},
        AnswerCase{"OtherValueTooDeep",
                   replaced("\"pcolor\":", "\"x\":" + nested(252) + ",\"pcolor\":"), false, false},
        AnswerCase{"ManyUnits", answer(Json::array({group("Galaxy A15", 1000)})), true, true},
        AnswerCase{"ManyGroups", manyGroups(), true, true},
        AnswerCase{"OneOfManyUnitsRefused", manyUnitsOneRefused(), false, false}),
    [](const auto &info) { return std::string(info.param.name); });

// Random faults in a long answer: whatever is read plainly is what the tree reads.
TEST(PlainAnswer, NoDamagedTextIsReadOtherwiseThanByTheTree)
{
    const std::string base = answer(Json::array({group("Galaxy A15", 80), group("Buds", 3)}));
    // Characters that matter to a JSON reader: brackets, quotes, blanks, parts of numbers and
    // literals, a control character and stray UTF-8 bytes.
    const std::string odd = "{}[],:\"\\ \t0-.eE9tfn\x01\xC3\xE2\x82\xED\xF0";
    // The fixed seed gives the same faults on every run, so a failure can be repeated.
    std::mt19937 random(20261218);
    int plainlyRead = 0;
    for (int round = 0; round < 1000; ++round) {
        std::string text = base;
        for (int faults = 1 + int(random() % 2); faults > 0; --faults) {
            const std::size_t at = random() % text.size();
            const char c = odd[random() % odd.size()];
            // One fault erases, inserts or overwrites a single byte; a text gets one or two of
            // them.
            switch (random() % 3) {
            case 0:
                text.erase(at, 1);
                break;
            case 1:
                text.insert(at, 1, c);
                break;
            default:
                text[at] = c;
                break;
            }
        }
        const std::optional<std::string> plain = readPlainly(text, onFourThreads);
        // Declining is always allowed, so only texts read plainly are compared.
        if (!plain)
            continue;
        ++plainlyRead;
        const std::optional<std::string> tree = throughTree(text);
        ASSERT_TRUE(tree) << "read plainly what the tree refuses: " << text;
        ASSERT_EQ(*plain, *tree) << text;
    }
    // Faults in the units' texts leave many answers readable: the check had matter.
    EXPECT_GT(plainlyRead, 50);
}

} // namespace
