/*
 * Compares the query builders' results as dumped text, so the order of keys counts as much as
 * their values. A table of typed and escaped texts covers the regex escaping. The other tests
 * build a query from a base, a where clause and its filters, or build the type-ahead body on its
 * own. No server or event loop takes part: each check is a plain call and a comparison.
 */
#include "app/lockedFiles/listPage/listQuery.h"
#include "app/lockedFiles/listPage/regexEscape.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

struct EscapeCase
{
    const char *name;
    QString typed;
    QString sent;
};

class RegexEscapeTest : public ::testing::TestWithParam<EscapeCase>
{};

TEST_P(RegexEscapeTest, EscapesOnlyThePatternCharacters)
{
    EXPECT_EQ(escapeRegexText(GetParam().typed), GetParam().sent);
}

// The row named Every holds 14 pattern characters and gets 28 back, a backslash before each.
// Characters such as @, spaces and digits pass unchanged, and an empty text stays empty.
INSTANTIATE_TEST_SUITE_P(Texts, RegexEscapeTest,
                         ::testing::Values(EscapeCase{"Plain", "Ravi Kumar 42", "Ravi Kumar 42"},
                                           EscapeCase{"Mail", "a.b@shop.in", "a\\.b@shop\\.in"},
                                           EscapeCase{
                                               "Every", "\\^$.|?*+()[]{}",
                                               "\\\\\\^\\$\\.\\|\\?\\*\\+\\(\\)\\[\\]\\{\\}"},
                                           EscapeCase{"Phone", "+91 (98)", "\\+91 \\(98\\)"},
                                           EscapeCase{"Empty", "", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ListQueryTest, QueryWithoutSortLeavesUseSortOut)
{
    const auto base = listQuery::base("MemberInfo", std::nullopt, 20, "Customer Info");
    EXPECT_EQ(
        base.dump(),
        R"({"useModel":"MemberInfo","useWhere":{},"useLimit":20,"useMessage":"Customer Info"})");
    // The empty useWhere and the useLimit of the base don't keep their places: both come after
    // useMessage in the new query, followed by usePage. A plain overwrite in an ordered object
    // would have left them where they were.
    const auto next = listQuery::next(base, listQuery::where({}, listQuery::liveStatus()), 20, 3);
    EXPECT_EQ(next.dump(), R"({"useModel":"MemberInfo","useMessage":"Customer Info",)"
                           R"("useWhere":{"$and":[{"status":1}]},"useLimit":20,"usePage":3})");
}

TEST(ListQueryTest, FiltersKeepThePageOrderWithStatusLast)
{
    // An empty search text and an empty value to equal give no condition, so four filters leave
    // two, with the status after them. The date range stays one nested $and whose ends are both
    // included.
    const auto where = listQuery::where(
        {listQuery::equals("memberType", "Customer"), listQuery::search({"memberName"}, ""),
         listQuery::dateRange("transDate", "2024-03-01", "2024-03-31"),
         listQuery::equals("accessLevel", "")},
        listQuery::notDeletedStatus());
    EXPECT_EQ(
        where.dump(),
        R"({"$and":[{"memberType":"Customer"},)"
        R"({"$and":[{"transDate":{"$gte":"2024-03-01"}},{"transDate":{"$lte":"2024-03-31"}}]},)"
        R"({"status":{"$ne":0}}]})");
}

TEST(ListQueryTest, OneSearchedFieldIsARegexMapAndTheTextIsEscaped)
{
    // The typed 35(1) becomes the pattern 35\(1\), and the dump doubles each backslash again. The
    // x delimiter is needed because the expected text itself contains a bracket followed by a
    // quote, which would end a plain raw string.
    EXPECT_EQ(listQuery::search({"skuNumber"}, "35(1)").dump(),
              R"x({"skuNumber":{"$regex":"35\\(1\\)","$options":"i"}})x");
}

TEST(ListQueryTest, DateRangeNeedsBothEnds)
{
    // A range with one end missing gives null, not a one-sided condition.
    EXPECT_TRUE(listQuery::dateRange("transDate", "2024-03-01", "").is_null());
}

TEST(ListQueryTest, TypeAheadBody)
{
    const nlohmann::ordered_json filter{{"memberCity", {{"$regex", "pun"}, {"$options", "i"}}}};
    EXPECT_EQ(
        listQuery::typeAhead("memberCity", "MemberInfo", filter).dump(),
        R"({"textId":"memberCity","useModel":"MemberInfo",)"
        R"("useWhere":{"memberCity":{"$regex":"pun","$options":"i"}},"useMessage":"Type Data"})");
}

} // namespace
