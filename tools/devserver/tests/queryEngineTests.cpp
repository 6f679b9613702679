/*
 * Checks the record query engine, mostly through tables of small cases: filters, sort orders and
 * pages, with a few plain tests for regex cost and nesting depth. A table joins a case struct, an
 * empty parameterised fixture, one test body and a list of cases whose names become test names.
 * Filters, sorts and page arguments are kept as JSON text and parsed inside the test body. Filter
 * and sort results are reduced to a string of one-letter ids, so a single comparison covers both
 * which records came back and their order. Refused input has to surface as an ApiError.
 */
#include "core/apiError.h"
#include "core/queryEngine.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;

namespace {

// Three records whose differences the expected ids below rely on: a and c share gstPercent 18, c
// has no price and no product, and its tags list is empty. Changing a value or the order here
// changes the expected strings in several tables.
std::vector<Json> sampleRecords()
{
    // The raw string needs its own delimiter because "Tablet (10.1)" contains a closing bracket
    // followed by a quote, which would end a plain raw string there.
    return Json::parse(R"j([
      {"_id": "a", "typeName": "Mobile Phone", "gstPercent": 18, "status": 1,
       "tags": ["x", "y"], "product": {"modelName": "Nova 12"},
       "invDate": "2024-03-01T00:00:00.000Z", "price": 100.5},
      {"_id": "b", "typeName": "mobile cover", "gstPercent": 12, "status": 0,
       "tags": ["y"], "product": {"modelName": "Orbit X5"},
       "invDate": "2024-03-31T18:30:00.000Z", "price": 20},
      {"_id": "c", "typeName": "Tablet (10.1)", "gstPercent": 18, "status": 2,
       "tags": [], "invDate": "2024-04-01T00:00:00.000Z"}
    ])j")
        .get<std::vector<Json>>();
}

// Joins the ids in the order given, so "ab" and "ba" are different results and no records give an
// empty string. Records passed in must carry a text "_id".
std::string idsOf(const std::vector<Json> &records)
{
    std::string ids;
    for (const auto &record : records)
        ids += record["_id"].get<std::string>();
    return ids;
}

// Shared by the tables over sampleRecords and unitRecords, so the ids in a case mean something
// only together with the fixture it is listed under.
struct FilterCase
{
    // Becomes part of the test name, where GoogleTest wants letters, digits or underscores and no
    // duplicates within the suite.
    const char *name;
    const char *where;
    // Ids in the order of the source records, since the test filters without sorting; an empty
    // string means that nothing matches.
    const char *expectedIds;
};

// Carries no state; it exists to bind the parameter type to the test body.
class FilterTable : public ::testing::TestWithParam<FilterCase>
{};

TEST_P(FilterTable, SelectsTheExpectedRecords)
{
    // Parsed once, ahead of the loop, so the same filter value is applied to all the records.
    const Json where = Json::parse(GetParam().where);
    std::vector<Json> matching;
    // The loop keeps the returned vector alive until it ends, and matches are copied out of it.
    for (const auto &record : sampleRecords()) {
        if (matchesWhere(record, where))
            matching.push_back(record);
    }
    EXPECT_EQ(idsOf(matching), GetParam().expectedIds);
}

// A few cases pin rules that are easy to break. A list field matches when one element does, so
// tags "y" finds a and b. An absent field equals null and satisfies $ne, but fails $gte, so price
// $gte 0 leaves out c. An upper bound given as a bare day covers that whole day: b, dated
// 2024-03-31T18:30, passes $lte 2024-03-31, while c on 2024-04-01 does not. Number against plain
// text is no match in either direction rather than an error.
INSTANTIATE_TEST_SUITE_P(
    Where, FilterTable,
    ::testing::Values(
        FilterCase{"EmptyMatchesAll", R"({})", "abc"},
        FilterCase{"NullMatchesAll", R"(null)", "abc"},
        FilterCase{"Equality", R"({"status": 1})", "a"},
        FilterCase{"EqualityOfWholeAndRealNumbers", R"({"price": 20.0})", "b"},
        FilterCase{"EqualityIsCaseSensitive", R"({"typeName": "mobile phone"})", ""},
        FilterCase{"EqualityOnListElement", R"({"tags": "y"})", "ab"},
        FilterCase{"EqualityOnNestedPath", R"({"product.modelName": "Orbit X5"})", "b"},
        FilterCase{"NullMatchesMissing", R"({"price": null})", "c"},
        FilterCase{"And", R"({"$and": [{"gstPercent": 18}, {"status": 1}]})", "a"},
        FilterCase{"Or", R"({"$or": [{"status": 0}, {"status": 2}]})", "bc"},
        FilterCase{"SeveralKeysAllHold", R"({"gstPercent": 18, "status": 2})", "c"},
        FilterCase{"RegexCaseInsensitive", R"({"typeName": {"$regex": "MOBILE", "$options": "i"}})",
                   "ab"},
        FilterCase{"RegexCaseSensitive", R"({"typeName": {"$regex": "Mobile"}})", "a"},
        FilterCase{"RegexFindsPart", R"({"typeName": {"$regex": "bile p", "$options": "i"}})", "a"},
        FilterCase{"RegexEscapedBracket", R"j({"typeName": {"$regex": "\\(10\\.1\\)"}})j", "c"},
        FilterCase{"RegexOnNumberNeverMatches", R"({"gstPercent": {"$regex": "18"}})", ""},
        FilterCase{"GteLteNumbers", R"({"gstPercent": {"$gte": 13, "$lte": 18}})", "ac"},
        FilterCase{"GteOnMissingFieldFails", R"({"price": {"$gte": 0}})", "ab"},
        FilterCase{"TextDoesNotOrderAgainstNumber", R"({"typeName": {"$gte": 0}})", ""},
        FilterCase{
            "DateRangeIncludesWholeLastDay",
            R"({"$and": [{"invDate": {"$gte": "2024-03-01"}}, {"invDate": {"$lte": "2024-03-31"}}]})",
            "ab"},
        FilterCase{"DateRangeStartsOnItsFirstDay", R"({"invDate": {"$gte": "2024-03-31"}})", "bc"},
        FilterCase{"NotEqual", R"({"status": {"$ne": 0}})", "ac"},
        FilterCase{"NotEqualMatchesMissing", R"({"price": {"$ne": 20}})", "ac"},
        FilterCase{"StaffSearchShape",
                   R"({"$and": [{"$or": [{"typeName": {"$regex": "tab", "$options": "i"}},
                                          {"product.modelName": {"$regex": "tab", "$options": "i"}}]},
                                {"status": {"$ne": 0}}]})",
                   "c"}),
    [](const ::testing::TestParamInfo<FilterCase> &info) { return std::string(info.param.name); });

struct BadFilterCase
{
    const char *name;
    // An owning string, unlike the other tables, because the overlong pattern is put together at
    // run time and a plain pointer into that temporary would dangle.
    std::string where;
};

class BadFilterTable : public ::testing::TestWithParam<BadFilterCase>
{};

// A bad filter has to be refused outright; quietly matching nothing would look like an empty
// result to the caller.
TEST_P(BadFilterTable, IsRefusedAsValidationError)
{
    // The first record has both status and typeName, so the operators under test are applied to
    // fields that exist.
    const Json record = sampleRecords().front();
    // Caught by hand rather than with EXPECT_THROW, because the status and kind of the error are
    // checked too.
    try {
        matchesWhere(record, Json::parse(GetParam().where));
        // Reached when the filter was evaluated without an exception, whichever answer it gave.
        FAIL() << "accepted";
    } catch (const ApiError &error) {
        EXPECT_EQ(error.status(), 400);
        EXPECT_EQ(error.kind(), "ValidationError");
    }
}

// The refusals cover the shape of the filter, unknown operators and the pattern itself. Back
// references and look-ahead count as errors here although many regex dialects accept them. The
// overlong pattern is 300 letters, so this case shows that 300 is too many but not where the limit
// lies. $options without $regex is refused as well, rather than ignored.
INSTANTIATE_TEST_SUITE_P(
    Where, BadFilterTable,
    ::testing::Values(BadFilterCase{"NotAnObject", R"([1])"},
                      BadFilterCase{"UnknownFieldOperator", R"({"status": {"$in": [1]}})"},
                      BadFilterCase{"UnknownTopOperator", R"({"$nor": []})"},
                      BadFilterCase{"AndOfNoList", R"({"$and": {"status": 1}})"},
                      BadFilterCase{"BrokenRegex", R"({"typeName": {"$regex": "("}})"},
                      BadFilterCase{"BackReference", R"j({"typeName": {"$regex": "(a)\\1"}})j"},
                      BadFilterCase{"LookAhead", R"j({"typeName": {"$regex": "a(?=b)"}})j"},
                      BadFilterCase{"PatternNotText", R"({"typeName": {"$regex": 5}})"},
                      BadFilterCase{"OverlongPattern", R"({"typeName": {"$regex": ")" +
                                                           std::string(300, 'a') + R"("}})"},
                      BadFilterCase{"UnknownRegexOption",
                                    R"({"typeName": {"$regex": "a", "$options": "x"}})"},
                      BadFilterCase{"OptionsWithoutRegex", R"({"typeName": {"$options": "i"}})"}),
    [](const ::testing::TestParamInfo<BadFilterCase> &info) {
        return std::string(info.param.name);
    });

struct SortCase
{
    const char *name;
    // JSON text in one of three forms: null, a map from path to 1 or -1, or a field name with an
    // optional leading dash. The name form needs its own quotes inside the raw string to parse as
    // JSON.
    const char *useSort;
    const char *expectedIds;
};

class SortTable : public ::testing::TestWithParam<SortCase>
{};

TEST_P(SortTable, OrdersTheRecords)
{
    // A changeable copy, since the records are sorted in place.
    auto records = sampleRecords();
    sortDocuments(records, Json::parse(GetParam().useSort));
    EXPECT_EQ(idsOf(records), GetParam().expectedIds);
}

INSTANTIATE_TEST_SUITE_P(
    Sort, SortTable,
    ::testing::Values(SortCase{"NoneKeepsOrder", R"(null)", "abc"},
                      SortCase{"ByFieldName", R"("typeName")", "acb"},
                      SortCase{"DescendingMap", R"({"gstPercent": -1})", "acb"},
                      SortCase{"DescendingByDash", R"("-status")", "cab"},
                      SortCase{"SecondKeyBreaksTies", R"({"gstPercent": -1, "status": -1})", "cab"},
                      SortCase{"MissingSortsFirst", R"({"price": 1})", "cba"},
                      SortCase{"NestedPath", R"({"product.modelName": -1})", "bac"}),
    [](const ::testing::TestParamInfo<SortCase> &info) { return std::string(info.param.name); });

TEST(Sort, RefusesAnUnknownDirection)
{
    auto records = sampleRecords();
    // 2 is positive but still no direction; the engine must throw instead of reading it as
    // ascending.
    EXPECT_THROW(sortDocuments(records, Json::parse(R"({"typeName": 2})")), ApiError);
}

struct PageCase
{
    const char *name;
    // How many records the test generates, not how many are expected on the page.
    int records;
    // JSON text like the page below it, so "null" stands for an argument that was not given.
    const char *useLimit;
    const char *usePage;
    const char *expected; // the answer without "docs"
    // Expected number of records on the page, checked apart from the rest of the answer.
    int docs;
};

class PageTable : public ::testing::TestWithParam<PageCase>
{};

// Checks the page's record count first, then strips the records and compares the remaining
// counters and links as one text.
TEST_P(PageTable, AnswersThePaginateShape)
{
    std::vector<Json> records;
    for (int i = 0; i < GetParam().records; ++i)
        records.push_back(Json{{"n", i}});
    // Not const, because "docs" is taken out of it further down.
    Json page =
        paginate(records, Json::parse(GetParam().useLimit), Json::parse(GetParam().usePage));
    // Stops the case here if the answer does not begin with "docs", since the checks below index
    // and erase that member.
    ASSERT_EQ(page.begin().key(), "docs");
    EXPECT_EQ(page["docs"].size(), static_cast<std::size_t>(GetParam().docs));
    page.erase("docs");
    // Comparing the dumped text is stricter than comparing values: 5 and 5.0 are equal as JSON
    // numbers but print differently.
    EXPECT_EQ(page.dump(), Json::parse(GetParam().expected).dump());
}

// pagingCounter is the one-based position of the page's first record, (page - 1) * limit + 1: page
// 3 with limit 2 gives 5, and page 9 gives 17 even though only 5 records exist. totalPages rounds
// up, so 5 records at 2 a page make 3, and an empty list still has 1. Past the end the answer is
// an empty page whose prevPage is simply page - 1, not the last real page. Without a limit, the
// record count is reported as the limit.
INSTANTIATE_TEST_SUITE_P(
    Paging, PageTable,
    ::testing::Values(
        PageCase{
            "FirstOfThree", 5, "2", "1",
            R"({"totalDocs":5,"limit":2,"totalPages":3,"page":1,"pagingCounter":1,"hasPrevPage":false,"hasNextPage":true,"prevPage":null,"nextPage":2})",
            2},
        PageCase{
            "Middle", 5, "2", "2",
            R"({"totalDocs":5,"limit":2,"totalPages":3,"page":2,"pagingCounter":3,"hasPrevPage":true,"hasNextPage":true,"prevPage":1,"nextPage":3})",
            2},
        PageCase{
            "LastPartial", 5, "2", "3",
            R"({"totalDocs":5,"limit":2,"totalPages":3,"page":3,"pagingCounter":5,"hasPrevPage":true,"hasNextPage":false,"prevPage":2,"nextPage":null})",
            1},
        PageCase{
            "BeyondTheEnd", 5, "2", "9",
            R"({"totalDocs":5,"limit":2,"totalPages":3,"page":9,"pagingCounter":17,"hasPrevPage":true,"hasNextPage":false,"prevPage":8,"nextPage":null})",
            0},
        PageCase{
            "NoLimitGivesAll", 5, "null", "null",
            R"({"totalDocs":5,"limit":5,"totalPages":1,"page":1,"pagingCounter":1,"hasPrevPage":false,"hasNextPage":false,"prevPage":null,"nextPage":null})",
            5},
        PageCase{
            "EmptyList", 0, "25", "1",
            R"({"totalDocs":0,"limit":25,"totalPages":1,"page":1,"pagingCounter":1,"hasPrevPage":false,"hasNextPage":false,"prevPage":null,"nextPage":null})",
            0}),
    [](const ::testing::TestParamInfo<PageCase> &info) { return std::string(info.param.name); });

TEST(Paging, RefusesLimitsAndPagesThatAreNotPositiveWholeNumbers)
{
    const std::vector<Json> records(3, Json::object());
    // 2.0 is refused for being a real number despite its whole value, "2" for being text, and
    // 10000000000 because it does not fit in 32 bits.
    for (const char *bad : {"0", "-1", "2.0", "\"2\"", "10000000000"}) {
        // The other argument stays valid in both calls, so the exception can be put down to the
        // bad one.
        EXPECT_THROW(paginate(records, Json::parse(bad), Json(1)), ApiError) << bad;
        EXPECT_THROW(paginate(records, Json(2), Json::parse(bad)), ApiError) << bad;
    }
}

// Paths through lists and numeric text against numbers.
std::vector<Json> unitRecords()
{
    // p has two stock entries, q has one and r has an empty list, which separates "some element
    // matches" from "no element matches". The codes "42" and "x42" separate numeric text from
    // other text, and r has neither code nor price.
    return Json::parse(R"j([
      {"_id": "p", "stock": [{"sku": "111", "product": {"modelName": "Nova"}},
                             {"sku": "222", "product": {"modelName": "Orbit"}}],
       "gstPercent": 18, "price": 1500.0, "code": "42"},
      {"_id": "q", "stock": [{"sku": "333", "product": {"modelName": "nova 12"}}],
       "gstPercent": 12, "price": 99.5, "code": "x42"},
      {"_id": "r", "stock": [], "gstPercent": 5}
    ])j")
        .get<std::vector<Json>>();
}

// A fixture of its own, since the test body behind FilterTable is tied to the other set of
// records.
class ListPathTable : public ::testing::TestWithParam<FilterCase>
{};

TEST_P(ListPathTable, SelectsTheExpectedRecords)
{
    const Json where = Json::parse(GetParam().where);
    std::vector<Json> matching;
    for (const auto &record : unitRecords()) {
        if (matchesWhere(record, where))
            matching.push_back(record);
    }
    EXPECT_EQ(idsOf(matching), GetParam().expectedIds);
}

// A path through a list equals a value when one element does, and $ne is the exact opposite: $ne
// "111" drops p although its second sku is "222", and keeps r, which has no elements. An empty
// list also counts as missing for null. Text that is wholly a number compares by value with
// numbers, whichever side is stored: "99.50" equals 99.5 and stored "42" equals 42, while "18abc"
// and "x42" never take part.
INSTANTIATE_TEST_SUITE_P(
    Where, ListPathTable,
    ::testing::Values(
        FilterCase{"ListPathOneElementEquals", R"({"stock.sku": "222"})", "p"},
        FilterCase{"ListPathNoElementEquals", R"({"stock.sku": "999"})", ""},
        FilterCase{"ListPathDeeper", R"({"stock.product.modelName": "Orbit"})", "p"},
        FilterCase{"ListPathRegex",
                   R"({"stock.product.modelName": {"$regex": "^nova", "$options": "i"}})", "pq"},
        FilterCase{"ListPathNotEqualMeansNoElement", R"({"stock.sku": {"$ne": "111"}})", "qr"},
        FilterCase{"ListPathRange", R"({"stock.sku": {"$gte": "300"}})", "q"},
        FilterCase{"ListPathEmptyListIsMissing", R"({"stock.sku": null})", "r"},
        FilterCase{"ListPathInsideOr", R"({"$or": [{"stock.sku": "333"}, {"gstPercent": 5}]})",
                   "qr"},
        FilterCase{"NumericTextEqualsWhole", R"({"gstPercent": "18"})", "p"},
        FilterCase{"NumericTextEqualsReal", R"({"price": "1500"})", "p"},
        FilterCase{"NumericTextWithTrailingZero", R"({"price": "99.50"})", "q"},
        FilterCase{"NumericTextRange", R"({"gstPercent": {"$gte": "6", "$lte": "12"}})", "q"},
        FilterCase{"NumericTextNotEqual", R"({"gstPercent": {"$ne": "18"}})", "qr"},
        FilterCase{"WordNeverEqualsNumber", R"({"gstPercent": "18abc"})", ""},
        FilterCase{"NumberEqualsStoredNumericText", R"({"code": 42})", "p"},
        FilterCase{"OnlyNumericTextOrdersAgainstNumber", R"({"code": {"$gte": 0}})", "p"}),
    [](const ::testing::TestParamInfo<FilterCase> &info) { return std::string(info.param.name); });

// Nested repeats take exponential time in a backtracking engine; here they stay linear, so
// these finish (no clock is read: a regression would hang the test until CTest's timeout).
TEST(Regex, NestedRepeatsOverLongTextsAnswer)
{
    // Both texts end in a letter that breaks the run, which is what makes a backtracking engine
    // try the other ways of splitting it. The 28 letters alone can be split into groups in 2^27
    // ways, about 134 million.
    const Json record = {{"short", std::string(28, 'a') + "b"},
                         {"long", std::string(100000, 'x') + "z"}};
    EXPECT_FALSE(matchesWhere(record, Json::parse(R"({"short": {"$regex": "^(a+)+$"}})")));
    // There is no y in the text, so this can be answered only once the search has ruled out a
    // match from all starting points.
    EXPECT_FALSE(matchesWhere(record, Json::parse(R"({"long": {"$regex": "(x+x+)+y"}})")));
    // The same repeats with a match to find, so an engine that merely gave up on long texts would
    // fail here.
    EXPECT_TRUE(matchesWhere(record, Json::parse(R"({"long": {"$regex": "(x+x+)+z$"}})")));
    EXPECT_TRUE(
        matchesWhere(record, Json::parse(R"({"short": {"$regex": "A+B", "$options": "i"}})")));
}

// The depth is counted on raw text, so brackets inside quoted strings must be skipped or ordinary
// content would be refused.
TEST(Nesting, CountsOnlyBracketsOutsideTexts)
{
    // Depth 3 from the object, the list and the inner object; the eight brackets in the text add
    // nothing. The next check swaps that text for a real list, which makes a fourth level.
    EXPECT_TRUE(nestingWithin(R"({"a": [{"b": "[[[[{{{{"}]})", 3));
    EXPECT_FALSE(nestingWithin(R"({"a": [{"b": [1]}]})", 3));
    // The escaped quote does not end the text. If it did, the four brackets after it would count
    // and break the limit of 2.
    EXPECT_TRUE(nestingWithin(R"({"a": "\"[[[[", "b": []})", 2));
    // The limit is inclusive: 64 levels pass and 65 do not.
    EXPECT_TRUE(nestingWithin(std::string(64, '[') + std::string(64, ']'), 64));
    EXPECT_FALSE(nestingWithin(std::string(65, '[') + std::string(65, ']'), 64));
    // Never closed, so this is not valid JSON; the count has to refuse it without relying on a
    // matching end.
    EXPECT_FALSE(nestingWithin(std::string(100000, '['), 64));
}

} // namespace
