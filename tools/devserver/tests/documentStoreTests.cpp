/*
 * Exercises the record store directly, without sending commands to a shop, and checks the seed and
 * time helpers it leans on. The fixture loads the demo seed into a fresh store for each test, and
 * the store's clock reads the fixture's `now`, so ids and times can be foretold and moved on.
 * Records go in through insert() and update(), are looked up by id or by filter, and hold their
 * references as ids; answerForm() turns a stored record into the one a client gets, with
 * references filled in and secrets blanked. The seed must be loaded before a test reads a record,
 * which SetUp() sees to. The tests outside the fixture load broken seeds into stores of their own
 * or call the helpers alone.
 */
#include "core/apiError.h"
#include "core/dateTimeText.h"
#include "core/documentStore.h"
#include "core/passwordHash.h"
#include "core/randomBytes.h"
#include "testShop.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

// Returns the keys in the order the record holds them. The tests compare that order, and the
// expected one is not alphabetical, so they rely on Json keeping the order of insertion.
std::vector<std::string> keysOf(const Json &record)
{
    std::vector<std::string> keys;
    for (const auto &item : record.items())
        keys.push_back(item.key());
    return keys;
}

// The clock is a plain member: a test moves time on by adding to `now`, and the next write is
// stamped with the new time.
struct StoreFixture : ::testing::Test
{
    std::chrono::system_clock::time_point now = seedNoon();
    // The lambda captures the fixture and reads `now` at each call; capturing the value would
    // freeze the clock at the seed's noon.
    DocumentStore store{[this] { return now; }};

    void SetUp() override { store.load(demoShopSeed().collections); }
};

TEST_F(StoreFixture, InsertGivesIdStatusAndTimesAroundTheFields)
{
    const Json record =
        store.insert("PaymentMethod",
                     Json::parse(R"({"methodName": "Cheque", "remarks": "", "status": 0})"), "");
    EXPECT_EQ(keysOf(record), (std::vector<std::string>{"_id", "methodName", "remarks", "status",
                                                        "createdAt", "updatedAt"}));
    // At the fixture's time, second 1797336000, the id begins with 6b212bc0.
    EXPECT_TRUE(isRecordId(record["_id"].get<std::string>()));
    // The id's first 8 digits are the creation second.
    EXPECT_EQ(std::stoll(record["_id"].get<std::string>().substr(0, 8), nullptr, 16),
              std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
    // The input asked for status 0. A new record is live whatever status the caller sends.
    EXPECT_EQ(record["status"], 1);
    EXPECT_EQ(record["createdAt"], "2026-12-15T12:00:00.000Z");
    EXPECT_EQ(record["updatedAt"], record["createdAt"]);
    // Looks the record up again, since the returned copy alone would not prove that it was stored.
    EXPECT_NE(store.findById("PaymentMethod", record["_id"]), nullptr);
}

TEST_F(StoreFixture, UpdateKeepsKeyOrderAppendsNewKeysAndStampsUpdatedAt)
{
    // A copy, not a reference: the update below changes the stored record, and the comparison
    // needs the old values.
    const Json before = store.all("PaymentMethod").front();
    // Moves the clock so that `updatedAt` has to differ from the untouched `createdAt`.
    now += std::chrono::minutes(5);
    // The patch tries three things at once: a known key, an `_id` that must be ignored, and a key
    // the record does not have yet.
    const Json after =
        store.update("PaymentMethod", before["_id"],
                     Json::parse(R"({"remarks": "counter 2", "_id": "x", "extra": 1})"), "");
    auto expectedKeys = keysOf(before);
    // Known keys keep their places; the new one goes last, even behind the two times.
    expectedKeys.push_back("extra");
    EXPECT_EQ(keysOf(after), expectedKeys);
    EXPECT_EQ(after["_id"], before["_id"]);
    EXPECT_EQ(after["remarks"], "counter 2");
    EXPECT_EQ(after["createdAt"], before["createdAt"]);
    EXPECT_EQ(after["updatedAt"], "2026-12-15T12:05:00.000Z");
}

TEST_F(StoreFixture, SoftDeleteKeepsTheRecordWithStatusZero)
{
    const std::string id = store.all("SingleValue").front()["_id"];
    store.update("SingleValue", id, Json{{"status", 0}}, "");
    // findById() still returns a deleted record. Leaving deleted records out is up to the filter,
    // as the `status` 1 condition in the next check does.
    EXPECT_EQ((*store.findById("SingleValue", id))["status"], 0);
    EXPECT_TRUE(
        store.find("SingleValue", Json{{"$and", {{{"_id", id}}, {{"status", 1}}}}}).empty());
    // The store refuses 5 as a status, so an update cannot leave a record that is neither live nor
    // deleted.
    EXPECT_THROW(store.update("SingleValue", id, Json{{"status", 5}}, ""), ApiError);
}

TEST_F(StoreFixture, UpdateOfAMissingRecordIsNotFound)
{
    // Caught by hand instead of with EXPECT_THROW because both the status and the text matter.
    // FAIL() covers the case that nothing is thrown.
    try {
        store.update("SingleValue", "000000000000000000000000", Json{{"status", 0}}, "");
        FAIL();
    } catch (const ApiError &error) {
        EXPECT_EQ(error.status(), 404);
        EXPECT_STREQ(error.what(), "NotFoundError: Record Not Found");
    }
}

TEST_F(StoreFixture, ReferencesAreStoredByIdAndAnsweredWhole)
{
    // A reference into the store, so the checks on it see the stored form: the product type is an
    // id string there and becomes an object in the answer alone.
    const Json &stored = store.all("ProductModel").front();
    ASSERT_TRUE(stored["productType"].is_string());
    const Json answered = store.answerForm("ProductModel", stored);
    ASSERT_TRUE(answered["productType"].is_object());
    // The model's product type is the eight-key layout, without "useInPreOwned".
    EXPECT_FALSE(answered["productType"].contains("useInPreOwned"));
    EXPECT_EQ(answered["productType"]["_id"], stored["productType"]);
    EXPECT_EQ(answered["brand"]["valueType"], "brand");

    // Filling in goes two levels deep: the unit's product is whole, and so are that product's type
    // and brand. The colours listed on the product stay ids.
    const Json unit = store.answerForm("PurchaseStock", store.all("PurchaseStock").front());
    EXPECT_TRUE(unit["product"]["productType"].is_object());
    EXPECT_TRUE(unit["product"]["brand"].is_object());
    EXPECT_TRUE(unit["product"]["pcolors"].front().is_string());
}

// `where` is JSON text parsed by the test, so a case reads like the filter a client sends.
// `matches` counts records of the demo seed; adding units or staff there can change it.
struct ReferenceFilterCase
{
    const char *name;
    const char *model;
    const char *where;
    std::size_t matches;
};

// Deriving from StoreFixture gives every case the loaded demo store.
class ReferenceFilters : public StoreFixture,
                         public ::testing::WithParamInterface<ReferenceFilterCase>
{};

TEST_P(ReferenceFilters, MatchStoredIdsAndReferencedRecords)
{
    EXPECT_EQ(store.find(GetParam().model, Json::parse(GetParam().where)).size(),
              GetParam().matches);
}

// A reference can be matched in two ways: by its bare id, or by a dotted path into the record it
// points to, also across two references. "ByIdBesideAPathIntoIt" mixes both in one `$and`.
// "SecretsAreMatchedBlank" expects no match because a filter sees the password blank, so a query
// cannot be used to probe the stored hash.
INSTANTIATE_TEST_SUITE_P(
    Store, ReferenceFilters,
    ::testing::Values(
        ReferenceFilterCase{"ReferenceById", "AdminStaff",
                            R"({"accessLevel": "6ad3391000000000a11ce003"})", 1},
        ReferenceFilterCase{"IntoTheReferencedRecord", "PurchaseStock",
                            R"({"product.modelName": "Nova 12"})", 9},
        ReferenceFilterCase{"TwoLevelsIn", "PurchaseStock",
                            R"({"product.brand.valueName": {"$regex": "^nova$", "$options": "i"}})",
                            12},
        ReferenceFilterCase{
            "ByIdBesideAPathIntoIt", "PurchaseStock",
            R"({"$and": [{"product": "6adf25cc00000000a11ce015"}, {"pcolor.valueName": "Black"}]})",
            3},
        ReferenceFilterCase{"ReferencedId", "PurchaseStock",
                            R"({"pcolor._id": "6ad5ea2000000000a11ce009"})", 11},
        ReferenceFilterCase{"NumericTextIntoTheRecord", "PurchaseStock",
                            R"({"product.minQty": {"$gte": "1"}, "currentStatus": "soldOut"})", 7},
        ReferenceFilterCase{"SecretsAreMatchedBlank", "AdminStaff",
                            R"({"staffPassword": {"$regex": "^pbkdf2"}})", 0}),
    [](const ::testing::TestParamInfo<ReferenceFilterCase> &info) {
        // Becomes part of the test's name, where gtest takes letters, digits and underscores; the
        // case names therefore have no spaces.
        return std::string(info.param.name);
    });

TEST_F(StoreFixture, NewStaffGetsHashedPasswordPopulatedLevelAndDefaults)
{
    const std::string level = store.all("AccessLevel").back()["_id"];
    const Json fields = Json::parse(R"({"profileImage": "", "accessLevel": ")" + level +
                                    R"(", "staffName": "Nila", "staffContact": "9000000001",
                                        "staffPassword": "secret99"})");
    // The last argument names the field to hash before it is stored; "secret99" itself must not
    // end up in the record.
    const Json record = store.insert("AdminStaff", fields, "staffPassword");
    EXPECT_TRUE(verifyPassword("secret99", record["staffPassword"]));
    // `otp` was not sent; the store adds it as a default.
    EXPECT_TRUE(record.contains("otp"));
    const Json answered = store.answerForm("AdminStaff", record);
    // The stored hash stays in the store, and the answer carries an empty text in its place.
    EXPECT_EQ(answered["staffPassword"], "");
    EXPECT_EQ(answered["accessLevel"]["_id"], level);

    // A blank password on an edit keeps the stored one.
    const Json edited =
        store.update("AdminStaff", record["_id"],
                     Json{{"staffName", "Nila R"}, {"staffPassword", ""}}, "staffPassword");
    // The old password still verifies, so the blank was neither hashed nor stored.
    EXPECT_TRUE(verifyPassword("secret99", edited["staffPassword"]));
}

TEST_F(StoreFixture, SecondLiveStaffWithTheSameContactIsRefused)
{
    // Takes its contact from a seeded staff member, so the insert below is bound to clash.
    const Json first = store.all("AdminStaff").front();
    try {
        store.insert("AdminStaff", Json{{"staffContact", first["staffContact"]}}, "");
        FAIL();
    } catch (const ApiError &error) {
        EXPECT_STREQ(error.what(), "ValidationError: Contact Already Exists");
    }
}

TEST_F(StoreFixture, NewAccessLevelGetsEmptyRights)
{
    const Json level = store.insert("AccessLevel", Json{{"accessName", "Cashier"}}, "");
    // Both maps are there from the start, as empty objects rather than missing keys.
    EXPECT_EQ(level["pageControls"], Json::object());
    EXPECT_EQ(level["activityControls"], Json::object());
}

TEST(StoreSeed, RefusesBrokenSeeds)
{
    // Each seed breaks one rule: an id of the wrong length, the same id twice, references to
    // records the seed does not hold, a password that is not a hash, and a model name with
    // characters that are not allowed.
    const char *broken[] = {
        R"({"SingleValue": [{"_id": "short"}]})",
        R"({"SingleValue": [{"_id": "aaaaaaaaaaaaaaaaaaaaaaaa"}, {"_id": "aaaaaaaaaaaaaaaaaaaaaaaa"}]})",
        R"({"ProductModel": [{"_id": "aaaaaaaaaaaaaaaaaaaaaaaa", "productType": "bbbbbbbbbbbbbbbbbbbbbbbb", "brand": "cccccccccccccccccccccccc"}]})",
        R"({"AdminStaff": [{"_id": "aaaaaaaaaaaaaaaaaaaaaaaa", "staffPassword": "plain text"}]})",
        R"({"bad model!": []})",
    };
    for (const char *seed : broken) {
        // A new store for each seed, so that records left by one failed load cannot affect the
        // next.
        DocumentStore store(systemClock());
        EXPECT_THROW(store.load(Json::parse(seed)), std::runtime_error) << seed;
    }
}

TEST(StoreSeed, DemoShopTimesMoveToToday)
{
    const Json file = demoShopFile();
    // Three days after the seed's own day. floor() cuts the noon to a whole day, because the seed
    // is moved by days and not by hours.
    const auto today = std::chrono::floor<std::chrono::days>(seedNoon()) + std::chrono::days{3};
    const ShopSeed moved = readShopSeed(file, today);
    const Json &unit = file["collections"]["PurchaseStock"].front();
    const Json &movedUnit = moved.collections["PurchaseStock"].front();
    EXPECT_EQ(movedUnit["purchaseDate"], shiftedByDays(unit["purchaseDate"], 3));
    EXPECT_EQ(movedUnit["createdAt"], shiftedByDays(unit["createdAt"], 3));
    const Json &member = file["collections"]["MemberInfo"].front();
    // A date of birth is a fact about the member and must not move with the shop's dates.
    EXPECT_EQ(moved.collections["MemberInfo"].front()["memberDob"], member["memberDob"]);
}

TEST(DateTimeText, WritesTheRecordForm)
{
    using namespace std::chrono;
    const auto when =
        sys_days{year{2024} / 3 / 5} + hours{10} + minutes{20} + seconds{30} + milliseconds{123};
    EXPECT_EQ(recordTimeText(when), "2024-03-05T10:20:30.123Z");
    EXPECT_TRUE(isRecordTimeText("2024-03-05T10:20:30.123Z"));
    // Has the right form but names a day that does not exist, so the check must go by the calendar
    // and not by the pattern alone.
    EXPECT_FALSE(isRecordTimeText("2024-02-30T10:20:30.123Z"));
    // 2024 is a leap year: 28 February plus two days passes the 29th and lands on 1 March, with
    // the time of day unchanged.
    EXPECT_EQ(shiftedByDays("2024-02-28T23:00:00.000Z", 2), "2024-03-01T23:00:00.000Z");
}

} // namespace
