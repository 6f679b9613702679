/*
 * Sends type-ahead searches to the loopback server and checks the request body and how answers
 * become suggestions. All tests go through ask(), which runs one fixed search to its end, so a
 * test has to script the server's answer before calling it. Failures come back inside the result
 * as a flag and a text.
 */
#include "listsFixture.h"

#include "app/lockedFiles/listPage/listPageRoutines.h"

namespace {

class TypeAheadTest : public ListsTest
{
protected:
    TypeAheadResult ask()
    {
        const nlohmann::ordered_json filter{{"memberCity", {{"$regex", "pun"}, {"$options", "i"}}}};
        auto result = waitForTask(
            searchTypeaHead(QStringLiteral("memberCity"), QStringLiteral("MemberInfo"), filter));
        // A task that gives no result fails the test here, yet the caller still gets an empty
        // result to compare, so nothing reads an empty optional.
        EXPECT_TRUE(result.has_value());
        return result.value_or(TypeAheadResult{});
    }
};

TEST_F(TypeAheadTest, SendsTheTypeDataBody)
{
    server.answer("common/typeData", ScriptedAnswer::json(R"({"data":[]})"));
    ask();
    const RecordedRequest sent = server.lastRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.command, "common/typeData");
    EXPECT_EQ(sent.body, R"({"textId":"memberCity","useModel":"MemberInfo",)"
                         R"("useWhere":{"memberCity":{"$regex":"pun","$options":"i"}},)"
                         R"("useMessage":"Type Data"})");
}

struct SuggestionCase
{
    const char *name;
    const char *answer;
    QStringList suggestions;
};

// The base is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SuggestionTest : public TypeAheadTest, public ::testing::WithParamInterface<SuggestionCase>
{};

TEST_P(SuggestionTest, TextFormsInAnswerOrder)
{
    server.answer("common/typeData", ScriptedAnswer::json(std::string(GetParam().answer)));
    const TypeAheadResult result = ask();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.suggestions, GetParam().suggestions);
}

// Numbers become text as JSON writes them: 411001 has no decimals, while 1100.0 keeps its .0. An
// empty list still counts as a success.
INSTANTIATE_TEST_SUITE_P(
    Answers, SuggestionTest,
    ::testing::Values(
        SuggestionCase{"Texts", R"({"data":["Pune","Punjab"]})", {"Pune", "Punjab"}},
        SuggestionCase{"Numbers", R"({"data":[411001,2.5,1100.0]})", {"411001", "2.5", "1100.0"}},
        SuggestionCase{"Empty", R"({"data":[]})", {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TypeAheadTest, FailureGivesNoSuggestionsAndTheErrorText)
{
    // The part before the colon is dropped, so "Error: Busy" is reported as "Busy".
    server.answer("common/typeData", ScriptedAnswer::error(500, "Error: Busy"));
    const TypeAheadResult result = ask();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.suggestions.isEmpty());
    EXPECT_EQ(result.errorText, "Busy");
}

} // namespace
