#include "app/lockedFiles/api/apiJsonHelper.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
struct HelperCase
{
    const char *name;
    const char *answer;
    const char *docsText;   // what apiJsonHelper hands the reader
    const char *singleText; // what apiSingleJsonHelper hands the reader
};

const HelperCase helperCases[] = {
    {"ListAnswer", R"({"data":{"docs":[{"b":1,"a":2}],"hasNextPage":false},"message":"x"})",
     R"([{"b":1,"a":2}])", R"({"docs":[{"b":1,"a":2}],"hasNextPage":false})"},
    {"OneRecord", R"({"data":{"_id":"7","name":"₹"}})", "null", R"({"_id":"7","name":"₹"})"},
    {"NoData", R"({"message":"done"})", "null", "null"},
    {"DataNotAnObject", R"({"data":[1]})", "null", "[1]"},
    {"DataNull", R"({"data":null})", "null", "null"},
};

class AnswerHelpers : public ::testing::TestWithParam<HelperCase>
{};

TEST_P(AnswerHelpers, HandTheReaderTheDataPartAsText)
{
    const auto answer = nlohmann::ordered_json::parse(GetParam().answer);
    const auto reader = [](std::string text) { return text; };
    EXPECT_EQ(apiJsonHelper(reader, answer), GetParam().docsText);
    EXPECT_EQ(apiSingleJsonHelper(reader, answer), GetParam().singleText);
}

INSTANTIATE_TEST_SUITE_P(Table, AnswerHelpers, ::testing::ValuesIn(helperCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AnswerHelpers, ReturnWhatTheReaderMakes)
{
    const auto answer = nlohmann::ordered_json::parse(R"({"data":{"docs":[1,2,3]}})");
    const auto count = [](const std::string &text) {
        return nlohmann::ordered_json::parse(text).size();
    };
    EXPECT_EQ(apiJsonHelper(count, answer), 3u);
}
} // namespace
