// The record machinery on a small record that holds every kind of key.

#include "app/dataModels/core/recordCodec.h"
#include "support/recordTable.h"

namespace sample {

using namespace kovanta::records;

// Used by SampleRecord in three ways: as a required record, in lists and as an optional one. Its
// two keys are both required wherever it is present.
struct Part : Record<Part>
{
    std::string name;
    std::int64_t size = 0;
    static constexpr auto fields()
    {
        return std::tuple{field("name", &Part::name), field("size", &Part::size)};
    }
};

struct SampleRecord : Record<SampleRecord>
{
    std::string id;
    std::int64_t count = 0;
    double price = 0;
    bool isDemo = false;
    DateTime when;
    JsonMap controls;
    // Takes any JSON value, and a missing key as well, which is then written as null.
    JsonValue otp;
    Part part;
    std::vector<Part> parts;
    std::vector<std::string> tags;
    std::vector<std::int64_t> sizes;
    // The entries may be any value, but the key itself must hold a list: an object is refused.
    std::vector<JsonValue> logs;
    // Has the same type as hint; only fields() sets them apart, as an absent note is written as
    // null and an absent hint is not written.
    std::optional<std::string> note;
    std::optional<Part> extra;
    // Has the same type as parts, but its entry in fields() makes a missing or null key an empty
    // list, where parts refuses null.
    std::vector<Part> lines;
    std::optional<std::string> hint;

    // Ties each JSON key to its member. A member not listed here would be neither read nor
    // written, and a key not listed is ignored.
    static constexpr auto fields()
    {
        using T = SampleRecord;
        return std::tuple{field("_id", &T::id),
                          field("count", &T::count),
                          field("price", &T::price),
                          field("isDemo", &T::isDemo),
                          field("when", &T::when),
                          field("controls", &T::controls),
                          field("otp", &T::otp),
                          field("part", &T::part),
                          field("parts", &T::parts),
                          field("tags", &T::tags),
                          field("sizes", &T::sizes),
                          field("logs", &T::logs),
                          field("note", &T::note),
                          field("extra", &T::extra),
                          field("lines", &T::lines).defaultWhenMissing(),
                          field("hint", &T::hint).leftOutWhenAbsent()};
    }
};

RecordResult<std::vector<SampleRecord>> sampleRecordFromJson(std::string_view text)
{
    return readRecordList<SampleRecord>(text);
}
// Differs from sampleRecordFromJson only in accepting the whole text null; an object in place of
// the list is still refused.
RecordResult<std::vector<SampleRecord>> sampleOrNullFromJson(std::string_view text)
{
    return readRecordList<SampleRecord>(text, NullText::emptyList);
}
RecordResult<SampleRecord> oneSampleFromJson(std::string_view text)
{
    return readRecordText<SampleRecord>(text);
}

} // namespace sample

// Compiles the members of Record for this type, even those no test calls. It has to follow the
// full definition of SampleRecord and stand outside namespace sample, since an explicit
// instantiation belongs in a namespace that encloses the template.
template struct kovanta::records::Record<sample::SampleRecord>;

namespace {

using namespace kovanta::records::testing;
using sample::oneSampleFromJson;
using sample::sampleOrNullFromJson;
using sample::sampleRecordFromJson;

// Rows on a key give the path from the record itself, while wholeText rows give the path from the
// top, hence [0] for the list [1]. 9223372036854775807 is the last int64 and the next number is
// refused; 18446744073709551616 is past the unsigned range too, so the parser holds it as a real.
// An extra of only a name is present, therefore incomplete, and fails at extra.size. The unclosed
// text "[{} " is refused as a whole, before its empty record is looked at.
KOVANTA_RECORD_TABLE(
    SampleRecord, listRecord("sampleRecord.json", &sampleRecordFromJson),
    // whole numbers: integers only, int64 range
    set("/count", Json(5.0)).refusedAt("count"),
    set("/count", Json::parse("1e2")).refusedAt("count"), set("/count", -7).writes(-7),
    set("/count", Json::parse("9223372036854775807")).accepted(),
    set("/count", Json::parse("9223372036854775808")).refusedAt("count"),
    set("/count", Json::parse("18446744073709551616")).refusedAt("count"),
    set("/count", "5").refusedAt("count"), set("/count", true).refusedAt("count"),
    // reals: any number, written as a real
    set("/price", 1500).writes(Json(1500.0)), set("/price", Json::parse("1e2")).writes(Json(100.0)),
    set("/price", Json::parse("18446744073709551615")).accepted(),
    set("/price", "1500").refusedAt("price"),
    // yes/no
    set("/isDemo", 0).refusedAt("isDemo"), set("/isDemo", "true").refusedAt("isDemo"),
    // date-times and maps
    set("/when", "2024-03-05").writes("2024-03-05T00:00:00.000"),
    set("/when", "05-03-2024").refusedAt("when"), set("/when", 5).refusedAt("when"),
    set("/controls", Json::array()).refusedAt("controls"),
    setNull("/controls").refusedAt("controls"),
    // any value: missing and null allowed, written as null
    drop("/otp").writes(nullptr), set("/otp", Json::array({1, "a"})).writes(Json::array({1, "a"})),
    // nested records and lists, with the path to the failing key
    drop("/part/size").refusedAt("part.size"), setNull("/part").refusedAt("part"),
    set("/parts/0/size", Json(3.0)).refusedAt("parts[0].size"),
    set("/parts/1", nullptr).refusedAt("parts[1]"), setNull("/parts").refusedAt("parts"),
    set("/parts", Json::array()).writes(Json::array()), set("/tags/1", 2).refusedAt("tags[1]"),
    set("/sizes/0", Json(1.5)).refusedAt("sizes[0]"),
    set("/logs", Json::object()).refusedAt("logs"),
    // optional keys: absent written as null, or left out
    drop("/note").writes(nullptr), setNull("/extra").writes(nullptr),
    set("/note", 3).refusedAt("note"),
    set("/extra", Json::object({{"name", "e"}})).refusedAt("extra.size"),
    set("/hint", "h").writes("h"), setNull("/hint").leftOut(),
    // defaults
    drop("/lines").writes(Json::array()), setNull("/lines").writes(Json::array()),
    // keys not in the table are ignored and not written
    set("/unknown", 1).leftOut(),
    // whole texts
    wholeText("[]").accepted(), wholeText("null").refusedAt(""), wholeText("{}").refusedAt(""),
    wholeText("[1]").refusedAt("[0]"), wholeText("[{} ").refusedAt(""),
    wholeText("not json").refusedAt(""));

// The same fixture through the single reader: the empty list that the list reader accepts is
// refused here.
KOVANTA_RECORD_TABLE(OneSample, singleRecord("sampleRecord.json", &oneSampleFromJson),
                     drop("/_id").refusedAt("_id"), wholeText("[]").refusedAt(""),
                     wholeText("null").refusedAt(""));

KOVANTA_RECORD_TABLE(SampleOrNull, listRecord("sampleRecord.json", &sampleOrNullFromJson),
                     wholeText("null").accepted(), wholeText("{}").refusedAt(""));

TEST(RecordList, OneBadElementRefusesAll)
{
    const Json good = Json::parse(readFixture("sampleRecord.json"));
    Json bad = good;
    // The bad record stands second, so the path starts with [1]. The good one before it does not
    // save the result.
    bad.erase("tags");
    auto result = sampleRecordFromJson(Json::array({good, bad}).dump());
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().path, "[1].tags");
    EXPECT_EQ(result.error().reason, "missing");
}

// A tree read for one record alone gives the record a copy of it gives, and refuses as it
// does; each key is written alone as toJson writes it, keys it leaves out not at all.
TEST(RecordTree, ReadFromItsOwnTreeAndWrittenKeyByKey)
{
    using sample::SampleRecord;
    const Json good = Json::parse(readFixture("sampleRecord.json"));
    const auto copied = SampleRecord::fromJson(good);
    ASSERT_TRUE(copied) << copied.error().describe();
    // The temporary lets fromJson take the tree over, where the call above must leave good intact.
    // Both records have to write the same text.
    const auto moved = SampleRecord::fromJson(Json(good));
    ASSERT_TRUE(moved) << moved.error().describe();
    EXPECT_EQ(moved->toJson().dump(), copied->toJson().dump());
    Json bad = good;
    // A real where size wants a whole number, nested so that the path is checked as well.
    bad["parts"][0]["size"] = 3.0;
    // Must come before the next line, which moves bad away and leaves nothing dependable to read.
    const auto refusedCopy = SampleRecord::fromJson(bad);
    const auto refused = SampleRecord::fromJson(std::move(bad));
    ASSERT_FALSE(refused);
    ASSERT_FALSE(refusedCopy);
    EXPECT_EQ(refused.error().path, "parts[0].size");
    EXPECT_EQ(refused.error().describe(), refusedCopy.error().describe());

    // Kept in a variable because items() only refers to the tree; looping over the items of a
    // temporary could outlive it.
    const Json written = copied->toJson();
    for (const auto &item : written.items()) {
        Json one;
        ASSERT_TRUE(copied->fieldJson(item.key(), one)) << item.key();
        EXPECT_EQ(one.dump(), item.value().dump()) << item.key();
    }
    Json none;
    // The return value tells a key that is not written from one written as null. This needs a
    // fixture without hint and with extra absent or null.
    EXPECT_FALSE(copied->fieldJson("hint", none)) << "an absent key left out";
    EXPECT_FALSE(copied->fieldJson("unknown", none));
    EXPECT_TRUE(copied->fieldJson("extra", none));
    EXPECT_TRUE(none.is_null()) << "an absent key written as null";
}

TEST(RecordList, KeysInAnyOrderAreFound)
{
    Json shuffled = Json::object();
    const Json good = Json::parse(readFixture("sampleRecord.json"));
    for (auto it = good.items().begin(); it != good.items().end(); ++it) {
        shuffled[it.key()] = it.value();
    }
    Json reversed = Json::object();
    std::vector<std::string> keys;
    for (const auto &item : good.items()) {
        keys.push_back(item.key());
    }
    // Inserts the keys from last to first, so a reader that relied on their place in the fixture
    // would fail.
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) {
        reversed[*k] = good[*k];
    }
    auto result = sampleRecordFromJson(Json::array({reversed}).dump());
    ASSERT_TRUE(result) << result.error().describe();
    // The record must write the fixture's exact text, so the fixture has to be in written form
    // already: full date-times, reals with a fraction, and null for absent keys that are not left
    // out.
    EXPECT_EQ(result->at(0).toJson().dump(), good.dump());
}

} // namespace
