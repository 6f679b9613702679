// Written values are stored as their fields' kinds, on insert and on update alike.

#include "core/apiError.h"
#include "core/documentStore.h"
#include "testShop.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

// Seeded records the references below name.
constexpr const char *mobilePhoneType = "6ad499cc00000000a11ce007";
// Used in the lists of colours, once beside an unknown id, so that the unknown one is what gets
// the list refused.
constexpr const char *blackColour = "6ad5ea2000000000a11ce009";
// Serves two ways: as a valid brand, and as a productType, where it must be refused. An id that
// exists is not enough; it has to belong to the model the field refers to.
constexpr const char *novaBrand = "6ad5f83000000000a11ce00c";

// One value written to one field of one model. The same row is tried on insert and on update, so a
// conversion that holds for one of them alone fails.
struct ConversionCase
{
    const char *name;
    const char *model;
    const char *field;
    // Kept as JSON text so that a row can tell the number 18 from 18.0 and from the text "18",
    // which is what the conversions are about.
    std::string written;  // JSON
    // A value starting with "ValidationError: " marks the row as a refusal; anything else is
    // parsed as JSON.
    std::string expected; // JSON of the stored value, or the error message
};

// Runs the store directly, without the server's commands in between, so a row shows what the store
// does by itself.
class ConversionTable : public ::testing::TestWithParam<ConversionCase>
{
protected:
    // The store's clock reads this member through the captured pointer, so time stands still at
    // the seed's noon unless a test changes it. It is declared before the store that reads it.
    std::chrono::system_clock::time_point now = seedNoon();
    DocumentStore store{[this] { return now; }};

    // The seed has to be loaded first, because references are checked against stored records.
    void SetUp() override { store.load(demoShopSeed().collections); }

    // The stored value, or the refusal's message.
    std::string outcome(const std::function<Json()> &write, const char *field)
    {
        // The write is passed as a function so that a refusal is thrown inside this try. The
        // result is compared as dumped text, since Json would treat 1500 and 1500.0 as equal. An
        // exception of another type is not caught and fails the test.
        try {
            return write()[field].dump();
        } catch (const ApiError &error) {
            // Whatever the field, a refused value is the caller's error and must carry status 400.
            EXPECT_EQ(error.status(), 400);
            return error.what();
        }
    }
};

TEST_P(ConversionTable, InsertAndUpdateStoreTheFieldsKind)
{
    const auto &row = GetParam();
    // A single field is written, so the outcome cannot be blamed on another value in the record.
    const Json fields = {{row.field, Json::parse(row.written)}};
    const bool refused = row.expected.starts_with("ValidationError: ");
    // Parsing and dumping again evens out the spacing: {"sale": false} in a row becomes
    // {"sale":false}, the form in which the stored value is dumped.
    const std::string expected = refused ? row.expected : Json::parse(row.expected).dump();

    EXPECT_EQ(outcome([&] { return store.insert(row.model, fields, ""); }, row.field), expected);

    // The update needs a record to work on, and an empty object is enough: the store fills in the
    // model's fields as blanks. Leaving a field out is thus accepted here even where writing null
    // to it is refused.
    const Json before = store.insert(row.model, Json::object(), "");
    const std::string id = before["_id"];
    EXPECT_EQ(outcome([&] { return store.update(row.model, id, fields, ""); }, row.field),
              expected);
    // A refused update must not be half done. Comparing the whole dump covers the other fields and
    // their order as well as the one written.
    if (refused)
        EXPECT_EQ(store.findById(row.model, id)->dump(), before.dump());
}

// Turns a bare id into JSON text with its quotes, the form that the written and expected columns
// need.
std::string quoted(const char *text)
{
    return Json(text).dump();
}

// Whole numbers take padded text and exponents ("1e1" is 10) but no fraction. Amounts are stricter
// with text, refusing "1e3", and also refuse negative values, though -0.0 is stored as 0.0. A date
// without a zone keeps its digits and gains a Z. References accept an id or a record with an _id
// and are stored as the id alone; blank or null is stored as null where the reference is optional
// and refused for product. Lists convert their items in the same way, and one unknown id refuses
// the list. A key the model does not know is kept as written.
INSTANTIATE_TEST_SUITE_P(
    Fields, ConversionTable,
    ::testing::Values(
        ConversionCase{"WholeFromText", "ProductType", "gstPercent", R"("18")", "18"},
        ConversionCase{"WholeFromPaddedText", "ProductType", "gstPercent", R"(" 12 ")", "12"},
        ConversionCase{"WholeFromWholeReal", "ProductType", "gstPercent", "18.0", "18"},
        ConversionCase{"WholeFromExponent", "ProductType", "gstPercent", R"("1e1")", "10"},
        ConversionCase{"WholeKeptWhole", "ProductType", "gstPercent", "5", "5"},
        ConversionCase{"WholeFractionRefused", "ProductType", "gstPercent", R"("18.5")",
                       "ValidationError: Invalid Number"},
        ConversionCase{"WholeRealFractionRefused", "ProductModel", "minQty", "2.5",
                       "ValidationError: Invalid Number"},
        ConversionCase{"WholeWordRefused", "ProductType", "gstPercent", R"("abc")",
                       "ValidationError: Invalid Number"},
        ConversionCase{"WholeBlankRefused", "ProductType", "gstPercent", R"("")",
                       "ValidationError: Invalid Number"},
        ConversionCase{"WholeNanRefused", "ProductType", "gstPercent", R"("nan")",
                       "ValidationError: Invalid Number"},
        ConversionCase{"WholeInfinityRefused", "ProductType", "gstPercent", R"("inf")",
                       "ValidationError: Invalid Number"},
        ConversionCase{"WholeHexRefused", "ProductType", "gstPercent", R"("0x10")",
                       "ValidationError: Invalid Number"},
        ConversionCase{"WholeFlagRefused", "ProductType", "gstPercent", "true",
                       "ValidationError: Invalid Number"},
        ConversionCase{"WholeNullRefused", "BusinessInfo", "smsLimit", "null",
                       "ValidationError: Invalid Number"},
        ConversionCase{"AmountFromText", "ProductModel", "dealerPrice", R"("1500")", "1500.0"},
        ConversionCase{"AmountFromWhole", "ProductModel", "dealerPrice", "1500", "1500.0"},
        ConversionCase{"AmountFromFractionText", "ProductModel", "sellingPrice", R"("12.25")",
                       "12.25"},
        ConversionCase{"AmountNegativeZeroIsZero", "MemberTransaction", "transAmount", "-0.0",
                       "0.0"},
        ConversionCase{"AmountNegativeTextRefused", "MemberTransaction", "transAmount",
                       R"("-40.5")", "ValidationError: transAmount Cannot Be Negative"},
        ConversionCase{"AmountNegativeRefused", "PurchaseStock", "saleDiscount", "-0.01",
                       "ValidationError: saleDiscount Cannot Be Negative"},
        ConversionCase{"AmountDoubleSignRefused", "ProductModel", "dealerPrice", R"("+-5")",
                       "ValidationError: dealerPrice is Invalid"},
        ConversionCase{"AmountTrailingWordRefused", "ProductModel", "dealerPrice", R"("15 rs")",
                       "ValidationError: dealerPrice is Invalid"},
        ConversionCase{"AmountHexRefused", "PurchaseInvoice", "invDiscount", R"("0x10")",
                       "ValidationError: invDiscount is Invalid"},
        ConversionCase{"AmountExponentTextRefused", "SaleInvoice", "finalNetAmount", R"("1e3")",
                       "ValidationError: finalNetAmount is Invalid"},
        ConversionCase{"AmountInfinityRefused", "SecondStock", "costPrice", R"("Infinity")",
                       "ValidationError: costPrice is Invalid"},
        ConversionCase{"AmountNullRefused", "OtherSale", "finalSubTotal", "null",
                       "ValidationError: finalSubTotal is Required"},
        ConversionCase{"DateFromDay", "MemberInfo", "memberDob", R"("1991-04-12")",
                       R"("1991-04-12T00:00:00.000Z")"},
        ConversionCase{"DateRecordTimeKept", "PurchaseStock", "purchaseDate",
                       R"("2024-03-05T10:20:30.123Z")", R"("2024-03-05T10:20:30.123Z")"},
        ConversionCase{"DateWithoutZoneIsServerTime", "PurchaseStock", "saleDate",
                       R"("2024-03-05T10:20:30.123")", R"("2024-03-05T10:20:30.123Z")"},
        ConversionCase{"DateImpossibleDayRefused", "MemberInfo", "memberDob", R"("1991-02-30")",
                       "ValidationError: Invalid Date"},
        ConversionCase{"DateWordRefused", "StockAudit", "auditDate", R"("tomorrow")",
                       "ValidationError: Invalid Date"},
        ConversionCase{"DateNullRefused", "MemberInfo", "memberAnniversary", "null",
                       "ValidationError: Invalid Date"},
        ConversionCase{"FlagFromText", "MemberInfo", "isNotInterested", R"("true")", "true"},
        ConversionCase{"FlagKept", "StockAudit", "isComplete", "false", "false"},
        ConversionCase{"FlagWordRefused", "MemberInfo", "isNotInterested", R"("yes")",
                       "ValidationError: Invalid Boolean"},
        ConversionCase{"FlagNumberRefused", "ProductType", "useInPreOwned", "1",
                       "ValidationError: Invalid Boolean"},
        ConversionCase{"TextFromWhole", "MemberInfo", "memberContact", "9876543210",
                       R"("9876543210")"},
        ConversionCase{"TextFromReal", "PurchaseInvoice", "invNumber", "12.5", R"("12.5")"},
        ConversionCase{"TextFromObjectRefused", "MemberInfo", "memberName", "{}",
                       "ValidationError: Invalid Text"},
        ConversionCase{"MapKept", "AccessLevel", "pageControls", R"({"sale": false})",
                       R"({"sale": false})"},
        ConversionCase{"MapFromListRefused", "AccessLevel", "activityControls", "[]",
                       "ValidationError: Invalid Object"},
        ConversionCase{"TextListOfNumbers", "SecondStock", "proofMedia", R"(["a.jpg", 5])",
                       R"(["a.jpg", "5"])"},
        ConversionCase{"ListRefusesText", "SaleInvoice", "paymentLogs", R"("none")",
                       "ValidationError: Invalid List"},
        ConversionCase{"ReferenceById", "ProductModel", "productType", quoted(mobilePhoneType),
                       quoted(mobilePhoneType)},
        ConversionCase{"ReferenceByWholeRecord", "ProductModel", "brand",
                       std::string(R"({"_id": ")") + novaBrand + R"(", "valueName": "x"})",
                       quoted(novaBrand)},
        ConversionCase{"ReferenceUnknownRefused", "ProductModel", "productType",
                       R"("000000000000000000000000")",
                       "ValidationError: Invalid Reference productType"},
        ConversionCase{"ReferenceToAnotherModelRefused", "ProductModel", "productType",
                       quoted(novaBrand), "ValidationError: Invalid Reference productType"},
        ConversionCase{"ReferenceNullRefused", "PurchaseStock", "product", "null",
                       "ValidationError: Invalid Reference product"},
        ConversionCase{"OptionalReferenceBlank", "SaleInvoice", "financeCompany", R"("")", "null"},
        ConversionCase{"OptionalReferenceNull", "MemberTransaction", "transPaymentMethod", "null",
                       "null"},
        ConversionCase{"IdListChecked", "ProductModel", "pcolors",
                       std::string(R"([")") + blackColour + R"(", "000000000000000000000000"])",
                       "ValidationError: Invalid Reference pcolors"},
        ConversionCase{"IdListKeptAsIds", "ProductModel", "pcolors",
                       std::string(R"([{"_id": ")") + blackColour + R"("}])",
                       std::string(R"([")") + blackColour + R"("])"},
        ConversionCase{"RecordListOfIdsAndRecords", "SaleInvoice", "stock",
                       R"(["6af990b000000000a11ce018", {"_id": "6af990b000000000a11ce018"}])",
                       R"(["6af990b000000000a11ce018", "6af990b000000000a11ce018"])"},
        ConversionCase{"RecordListOfTextRefused", "PurchaseInvoice", "stock",
                       R"("6af990b000000000a11ce018")", "ValidationError: Invalid List"},
        ConversionCase{"KeyOutsideTheTableKept", "ProductType", "note", R"("12")", R"("12")"}),
    [](const ::testing::TestParamInfo<ConversionCase> &info) {
        // The row's name becomes part of the test's name, so it must be unique and made of
        // letters, digits or underscores.
        return std::string(info.param.name);
    });

// Lists the keys in the order the record holds them. The order tests below rest on Json keeping
// that order instead of sorting the keys.
std::vector<std::string> keysOf(const Json &record)
{
    std::vector<std::string> keys;
    for (const auto &item : record.items())
        keys.push_back(item.key());
    return keys;
}

TEST(ModelSchema, InsertTakesTheModelsFieldOrderWithOtherKeysAfter)
{
    // No seed is loaded: field order comes from the model alone, and these records refer to
    // nothing.
    DocumentStore store(systemClock());
    // The keys are shuffled on purpose, with one the model does not know in front and _id near the
    // end. The result must follow the model's order, add the two time stamps that were not given,
    // and move the unknown key from first place to last.
    const Json written = Json::parse(R"({"extra": 1, "remarks": "", "profileImage": "",
        "valueName": "Teal", "status": 0, "_id": "x", "valueType": "color"})");
    EXPECT_EQ(keysOf(store.insert("SingleValue", written, "")),
              (std::vector<std::string>{"_id", "valueType", "valueName", "remarks", "profileImage",
                                        "status", "createdAt", "updatedAt", "extra"}));
    // Server-set keys have their places even where the model puts them early.
    EXPECT_EQ(keysOf(store.insert("PurchaseStock", Json{{"sku", "1"}, {"isUploaded", false}}, ""))
                  .front(),
              "isUploaded");
    // The fields it was not given are there too, blank, in their places.
    const auto member = keysOf(store.insert("MemberInfo", Json{{"memberName", "A"}}, ""));
    // One given key grows to the full 23. The first five have places of their own and the rest run
    // alphabetically from isNotInterested to updatedAt, so a field added to the model has to be
    // added here in its place too.
    EXPECT_EQ(member, (std::vector<std::string>{"_id",
                                                "memberContact",
                                                "memberType",
                                                "status",
                                                "createdAt",
                                                "isNotInterested",
                                                "memberAdditionalContact",
                                                "memberAddress",
                                                "memberAnniversary",
                                                "memberBloodGp",
                                                "memberCity",
                                                "memberCountry",
                                                "memberDob",
                                                "memberEmail",
                                                "memberGst",
                                                "memberMarital",
                                                "memberName",
                                                "memberOccupation",
                                                "memberPassword",
                                                "memberQuery",
                                                "memberState",
                                                "profileImage",
                                                "updatedAt"}));
}

TEST(ModelSchema, EveryReferenceNamesAModelWithAFieldTable)
{
    // The list is written out by hand, so a model that is added later is not checked until its
    // name is put here.
    for (const char *model :
         {"SingleValue", "ProductType", "PaymentMethod", "ProductModel", "PurchaseStock",
          "StockAudit", "MemberInfo", "MemberTransaction", "MemberMedia", "AccessLevel",
          "AdminStaff", "BusinessInfo", "SaleInvoice", "PurchaseInvoice", "OtherSale", "Barter",
          "OnHold", "SecondStock"}) {
        const auto &schema = schemaOf(model);
        // Stops the test on an empty table, because front() below needs at least one field.
        ASSERT_FALSE(schema.fields.empty()) << model;
        // A table starts with _id, with PurchaseStock as the one exception: its records start with
        // isUploaded, as the test above shows.
        EXPECT_EQ(schema.fields.front().name == "_id" || model == std::string("PurchaseStock"),
                  true)
            << model;
        for (const auto &field : schema.fields) {
            // Single references and lists of ids both name the model they point to. If that name
            // leads to a schema without fields, for example after a spelling mistake, the failure
            // names the model and field at fault.
            if (field.isReference() || field.kind == FieldKind::idList)
                EXPECT_FALSE(schemaOf(field.model).fields.empty()) << model << "." << field.name;
        }
    }
}

// Follows one conversion error from the store out to the client, where the earlier tests stopped
// at the exception.
TEST(ModelSchema, NumericTextIsRefusedOverHttpWithTheMessageForm)
{
    TestShop shop;
    const std::string token = shop.signInDemo();
    // The type has a name, so the percentage is what is wrong. "12%" starts with a number but must
    // not be read as 12.
    const auto answer = shop.post(
        "common/insertOne",
        {{"useModel", "ProductType"}, {"useData", {{"typeName", "Tablet"}, {"gstPercent", "12%"}}}},
        token);
    EXPECT_EQ(answer.status, 400);
    // Comparing the whole body shows that the message is the only key in the answer, and that it
    // keeps the error's name and the separator the app cuts at.
    EXPECT_EQ(answer.body.dump(), R"({"message":"ValidationError: Invalid Number"})");
}

} // namespace
