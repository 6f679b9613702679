#include "app/lockedFiles/api/piecewiseParse.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {
using Json = nlohmann::ordered_json;

// A list answer of count records, each element's text from element(i); blank goes between
// every two tokens of the answer's own frame.
std::string listAnswer(int count, const std::function<std::string(int)> &element,
                       const std::string &around = R"("hasNextPage":false)",
                       const std::string &blank = "")
{
    std::string docs;
    for (int i = 0; i < count; ++i)
        docs += (i ? blank + "," + blank : "") + element(i);
    const std::string b = blank;
    return "{" + b + R"("message")" + b + ":" + b + R"("List")" + b + "," + b + R"("data")" + b +
           ":" + b + "{" + b + R"("docs")" + b + ":" + b + "[" + b + docs + b + "]" + b + "," + b +
           around + b + "}" + b + "}";
}

std::string withTrailingComma(std::string text)
{
    return text.insert(text.find(R"(],"hasNextPage")"), ",");
}

std::string record(int i)
{
    return R"({"_id":"id)" + std::to_string(i) +
           R"(","zeta":1,"alpha":{"b":[1,2.5,-3e2],"a":"x\"]},{y"},"ok":true,"none":null})";
}

struct PiecewiseCase
{
    const char *name;
    std::string text;
};

// Each text parses, or fails, exactly as it does whole.
std::vector<PiecewiseCase> cases()
{
    const auto broken = [](int at, std::string bad) {
        return [at, bad](int i) { return i == at ? bad : record(i); };
    };
    return {
        {"LongList", listAnswer(2000, record)},
        {"LongListWithBlanks", listAnswer(300, record, R"("hasNextPage":false)", " \n\t\r")},
        {"ShortList", listAnswer(3, record)},
        {"BadElementInTheMiddle", listAnswer(2000, broken(1000, R"({"_id":1,})"))},
        {"BadLastElement", listAnswer(2000, broken(1999, R"({"_id":"x")"))},
        {"EmptyElement", listAnswer(500, broken(100, ""))},
        {"TrailingComma", withTrailingComma(listAnswer(500, record))},
        {"ByteOrderMarkBeforeAnElement", listAnswer(500, broken(7, "\xEF\xBB\xBF{}"))},
        {"InvalidUtf8InAnElement", listAnswer(500, broken(9, "\"\xC3\x28\""))},
        {"BadTextAfterTheList", listAnswer(500, record, R"("hasNextPage":fals)")},
        {"TextAfterTheAnswer", listAnswer(500, record) + " x"},
        {"RepeatedDataKey", listAnswer(500, record, R"("hasNextPage":false},"data":{"docs":[])")},
        {"RepeatedDocsKey", listAnswer(500, record, R"("docs":[1])")},
        {"EscapedKeys", R"({"d\u0061ta":{"docs":[1]},)" + listAnswer(500, record).substr(1)},
        {"DocsNotAnArray", R"({"data":{"docs":{"a":1},"hasNextPage":false}})"},
        {"EscapedBackslashBeforeAQuote",
         listAnswer(500, broken(3, R"({"path":"C:\\","next":"]},{"})"))},
        {"ManyEscapesInAString",
         listAnswer(500, broken(250, R"({"note":")" + std::string(5000, 'a') + R"(\n\\\")" +
                                         std::string(3000, '\\') + R"("})"))},
        {"UnclosedString", listAnswer(500, broken(499, R"({"a":"open})"))},
        {"EscapeAtTheEnd", listAnswer(500, record).substr(0, 20000) + R"("a\)"},
        {"NumbersAndTexts", listAnswer(500,
                                       [](int i) {
                                           return i % 2 ? std::to_string(i) + ".5"
                                                        : "\"t" + std::to_string(i) + "\"";
                                       })},
    };
}

class PiecewiseParse : public ::testing::TestWithParam<PiecewiseCase>
{};

TEST_P(PiecewiseParse, GivesTheWholeParsesTree)
{
    const std::string &text = GetParam().text;
    const Json whole = Json::parse(text, nullptr, false);
    const Json piecewise = parseAnswerPiecewise(text);
    ASSERT_EQ(piecewise.is_discarded(), whole.is_discarded());
    if (!whole.is_discarded())
        EXPECT_EQ(piecewise.dump(), whole.dump()); // key order included
}

INSTANTIATE_TEST_SUITE_P(Table, PiecewiseParse, ::testing::ValuesIn(cases()),
                         [](const auto &info) { return std::string(info.param.name); });
} // namespace
