/*
 * Runs the record tables: builder functions describe mutations, table() turns them into test
 * cases, and one parameterised test carries them out. For each case the test loads the fixture,
 * applies the mutation to a copy, passes the text to the record's reader and checks either the
 * error path or the JSON written back. A case without a mutation is the round trip, which also
 * goes through the object reader.
 */
#include "recordTable.h"

#include <fstream>
#include <sstream>

namespace kovanta::records::testing {

std::string readFixture(const std::string &name)
{
    // A file that can't be opened yields empty text, which the test then reports as not being a
    // JSON object.
    std::ifstream in(std::string(KOVANTA_RECORD_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Works on a copy and returns it, so it can be chained onto the temporary that drop() or set()
// gives.
Mutation Mutation::refusedAt(std::string path) const
{
    Mutation m = *this;
    m.accept = false;
    m.refusedPath = std::move(path);
    return m;
}

Mutation Mutation::accepted() const
{
    Mutation m = *this;
    m.accept = true;
    return m;
}

// writes(nullptr) stores a JSON null inside the optional, which still counts as an expectation,
// unlike leaving the optional empty.
Mutation Mutation::writes(Json written) const
{
    Mutation m = accepted();
    m.expectedWrite = std::move(written);
    return m;
}

Mutation Mutation::leftOut() const
{
    Mutation m = accepted();
    m.expectLeftOut = true;
    return m;
}

// Google Test names may hold only letters, digits and underscores, so any other character becomes
// "_". For example, set("/otp", "0042") gives set/otp_"0042" and then set_otp__0042_.
std::string Mutation::name() const
{
    std::string raw;
    switch (change) {
    case Change::remove:
        raw = "drop" + pointer;
        break;
    case Change::set:
        raw = (value.is_null() ? std::string("null") : "set") + pointer +
              (value.is_null() ? "" : "_" + value.dump());
        break;
    case Change::wholeText:
        raw = "text_" + value.get<std::string>();
        break;
    }
    std::string clean;
    for (char c : raw) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        clean += plain ? c : '_';
    }
    return clean;
}

Mutation drop(std::string pointer)
{
    Mutation m;
    m.change = Mutation::Change::remove;
    m.pointer = std::move(pointer);
    return m;
}

Mutation set(std::string pointer, Json value)
{
    Mutation m;
    m.pointer = std::move(pointer);
    m.value = std::move(value);
    return m;
}

Mutation setNull(std::string pointer)
{
    return set(std::move(pointer), nullptr);
}

Mutation wholeText(std::string text)
{
    Mutation m;
    m.change = Mutation::Change::wholeText;
    // The text is kept as a JSON string and not parsed here, so malformed text could be carried as
    // well.
    m.value = std::move(text);
    return m;
}

// All cases of a table share one record description. The round trip comes first, so mutations
// start at index 1.
std::vector<RecordCase> table(RecordUnderTest record, std::vector<Mutation> mutations)
{
    auto shared = std::make_shared<const RecordUnderTest>(std::move(record));
    std::vector<RecordCase> cases{{shared, std::nullopt}};
    for (auto &m : mutations) {
        cases.push_back({shared, std::move(m)});
    }
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<RecordCase> &info)
{
    if (!info.param.mutation) {
        return "roundTrip";
    }
    // The index keeps names unique where cleaning makes them equal: "{}" and "[]" both end up as
    // "text___".
    return "m" + std::to_string(info.index) + "_" + info.param.mutation->name();
}

void PrintTo(const RecordCase &c, std::ostream *os)
{
    *os << c.record->fixture << (c.mutation ? " " + c.mutation->name() : " round trip");
}

namespace {

Json wrapped(const RecordUnderTest &record, Json object)
{
    return record.isList ? Json::array({std::move(object)}) : object;
}

// Gives the path the reader should report. In a list, "nowStock[1].pcolorId" becomes
// "[0].nowStock[1].pcolorId", an empty path becomes "[0]", and a path starting with "[" is joined
// without a dot.
std::string fullPath(const RecordUnderTest &record, const std::string &relative)
{
    if (!record.isList) {
        return relative;
    }
    if (relative.empty() || relative.front() == '[') {
        return "[0]" + relative;
    }
    return "[0]." + relative;
}

Json applied(const Mutation &m, Json object)
{
    const Json::json_pointer pointer(m.pointer);
    if (m.change == Mutation::Change::remove) {
        // at() throws if the parent is absent, so a mistyped pointer can't pass unnoticed.
        Json &parent = object.at(pointer.parent_pointer());
        if (parent.is_array()) {
            parent.erase(std::stoul(pointer.back()));
        } else {
            // Dropping a key that isn't there would leave the fixture unchanged and test nothing,
            // hence the check on the count.
            EXPECT_EQ(parent.erase(pointer.back()), 1u) << m.pointer << " not in the fixture";
        }
    } else {
        // operator[] creates a missing key, which lets set() add keys that the fixture lacks.
        object[pointer] = m.value;
    }
    return object;
}

} // namespace

TEST_P(RecordTableTest, Reads)
{
    const RecordUnderTest &record = *GetParam().record;
    const std::string fixtureText = readFixture(record.fixture);
    // With exceptions off, bad JSON gives a discarded value, which fails the object check below.
    const Json fixture = Json::parse(fixtureText, nullptr, false);
    ASSERT_TRUE(fixture.is_object()) << record.fixture << " is not one JSON object";
    const auto &mutation = GetParam().mutation;

    if (!mutation) {
        const Json expected = wrapped(record, fixture);
        auto fromText = record.readText(expected.dump());
        ASSERT_TRUE(fromText) << fromText.error().describe();
        // Comparing dumps tells 18 from 18.0, which JSON equality treats as the same.
        EXPECT_EQ(fromText->dump(), expected.dump());
        auto fromObject = record.readObject(fixture);
        ASSERT_TRUE(fromObject) << fromObject.error().describe();
        EXPECT_EQ(fromObject->dump(), fixture.dump());
        return;
    }

    std::string text;
    if (mutation->change == Mutation::Change::wholeText) {
        text = mutation->value.get<std::string>();
    } else {
        text = wrapped(record, applied(*mutation, fixture)).dump();
    }
    auto result = record.readText(text);
    if (!mutation->accept) {
        ASSERT_FALSE(result) << "accepted: " << text;
        // For a list, fullPath would turn "" into "[0]", but a wrong whole text is refused at the
        // root.
        const bool absolute = mutation->change == Mutation::Change::wholeText;
        EXPECT_EQ(result.error().path,
                  absolute ? mutation->refusedPath : fullPath(record, mutation->refusedPath))
            << result.error().describe();
        return;
    }
    ASSERT_TRUE(result) << result.error().describe();
    if (mutation->change == Mutation::Change::wholeText) {
        return;
    }
    const Json written = record.isList ? result->at(0) : *result;
    const Json::json_pointer pointer(mutation->pointer);
    // After a plain accepted() neither branch runs: the successful read is the whole check.
    if (mutation->expectLeftOut) {
        EXPECT_FALSE(written.contains(pointer)) << written.dump();
    } else if (mutation->expectedWrite) {
        ASSERT_TRUE(written.contains(pointer)) << written.dump();
        EXPECT_EQ(written.at(pointer).dump(), mutation->expectedWrite->dump());
    }
}

} // namespace kovanta::records::testing
