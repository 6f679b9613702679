#pragma once

// Table-driven record tests. Each record class gets one fixture (a full valid object under
// fixtures/) and one table of mutations of it:
//
//     KOVANTA_RECORD_TABLE(SingleValue,
//         listRecord("singleValue.json", &singleValueFromJson),
//         drop("/remarks").refusedAt("remarks"),
//         set("/status", Json(1.0)).refusedAt("status"),
//         set("/dealerPrice", 1500).writes(Json(1500.0)),
//         setNull("/financeCompany").writes(nullptr));
//
// The first case of every table reads the fixture and writes it back (same keys, order,
// values and number kinds, compared as dumps), through the text reader and through
// fromJson. A list reader gets the fixture as a one-element array, so its paths start "[0]".

#include "app/dataModels/core/record.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace kovanta::records::testing {

using Json = nlohmann::ordered_json;

std::string readFixture(const std::string &name);

struct RecordUnderTest
{
    std::string fixture;
    bool isList = true;
    // Reads JSON text with the record file's reader; gives the written form of the result.
    std::function<RecordResult<Json>(std::string_view)> readText;
    // fromJson of one decoded object, then toJson.
    std::function<RecordResult<Json>(const Json &)> readObject;
};

template <class T> RecordResult<Json> writtenObject(const RecordResult<T> &result)
{
    if (!result) {
        return result.error();
    }
    return result->toJson();
}

template <class T>
RecordUnderTest listRecord(std::string fixture,
                           RecordResult<std::vector<T>> (*reader)(std::string_view))
{
    return {std::move(fixture), true,
            [reader](std::string_view text) -> RecordResult<Json> {
                auto result = reader(text);
                if (!result) {
                    return result.error();
                }
                Json array = Json::array();
                for (const auto &record : *result) {
                    array.push_back(record.toJson());
                }
                return array;
            },
            [](const Json &json) { return writtenObject(T::fromJson(json)); }};
}

template <class T>
RecordUnderTest singleRecord(std::string fixture, RecordResult<T> (*reader)(std::string_view))
{
    return {std::move(fixture), false,
            [reader](std::string_view text) { return writtenObject(reader(text)); },
            [](const Json &json) { return writtenObject(T::fromJson(json)); }};
}

struct Mutation
{
    enum class Change { remove, set, wholeText };

    Change change = Change::set;
    std::string pointer; // JSON pointer into the fixture object ("/stock/0/saleDate")
    Json value;          // the new value, or the whole text for wholeText
    bool accept = true;
    std::string refusedPath;           // expected key path, relative to the record
    std::optional<Json> expectedWrite; // accepted: the value written back at `pointer`
    bool expectLeftOut = false;        // accepted: `pointer` is absent from what is written

    Mutation refusedAt(std::string path) const;
    Mutation accepted() const;
    Mutation writes(Json written) const;
    Mutation leftOut() const;
    std::string name() const;
};

Mutation drop(std::string pointer);
Mutation set(std::string pointer, Json value);
Mutation setNull(std::string pointer);
// Replaces the whole reader text ("null", "[]", "{}"); its refusedAt path is taken as is
// ("" for the text itself, "[0]" for its first element).
Mutation wholeText(std::string text);

struct RecordCase
{
    std::shared_ptr<const RecordUnderTest> record;
    std::optional<Mutation> mutation; // none: the round trip
};

std::vector<RecordCase> table(RecordUnderTest record, std::vector<Mutation> mutations);
std::string caseName(const ::testing::TestParamInfo<RecordCase> &info);
void PrintTo(const RecordCase &c, std::ostream *os);

class RecordTableTest : public ::testing::TestWithParam<RecordCase>
{};

} // namespace kovanta::records::testing

// Used after `using namespace kovanta::records::testing;` (gtest needs a plain suite name).
#define KOVANTA_RECORD_TABLE(Name, recordUnderTest, ...)                                           \
    INSTANTIATE_TEST_SUITE_P(                                                                      \
        Name, RecordTableTest,                                                                     \
        ::testing::ValuesIn(::kovanta::records::testing::table(recordUnderTest, {__VA_ARGS__})),   \
        ::kovanta::records::testing::caseName)
