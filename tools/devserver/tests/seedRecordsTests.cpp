// Every demo collection, as seeded and as answered, reads with the app's record readers and
// writes back unchanged: the demo data follows the records key for key, in order. Records
// saved from form values (numbers as text, days, references by id) answer in the same
// layouts, for every model the readers know.

#include "testShop.h"

#include "core/modelSchemas.h"

#include "app/dataModels/accessControls.h"
#include "app/dataModels/barterInfo.h"
#include "app/dataModels/businessInfo.h"
#include "app/dataModels/memberInfo.h"
#include "app/dataModels/memberMedia.h"
#include "app/dataModels/memberTransaction.h"
#include "app/dataModels/onHold.h"
#include "app/dataModels/otherSale.h"
#include "app/dataModels/paymentMethods.h"
#include "app/dataModels/productModel.h"
#include "app/dataModels/productType.h"
#include "app/dataModels/purchaseInvoice.h"
#include "app/dataModels/saleInvoice.h"
#include "app/dataModels/secondStock.h"
#include "app/dataModels/singleStaffInfo.h"
#include "app/dataModels/singleValue.h"
#include "app/dataModels/staffInfo.h"
#include "app/dataModels/stockAudit.h"
#include "app/dataModels/stockProduct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;
namespace records = kovanta::records;

namespace {

// Reads a JSON list with a record reader and gives each record written back, or the error.
using ListRoundTrip = std::function<std::string(const Json &list, Json &written)>;

// Hides the record type of each reader behind one signature, so readers of different types fit in
// one table. The reader must take JSON text and give a result that tests false on error and
// otherwise holds a range of records with toJson(). On an error the caller's "written" stays
// untouched.
template <class Reader> ListRoundTrip roundTrip(Reader reader)
{
    return [reader](const Json &list, Json &written) -> std::string {
        const auto result = reader(list.dump());
        if (!result)
            return result.error().describe();
        // Starting from an array matters for an empty list: it is written back as "[]", where an
        // untouched Json value would dump as "null" and look like a difference.
        written = Json::array();
        for (const auto &record : result.value())
            written.push_back(record.toJson());
        return "";
    };
}

struct Collection
{
    // The model name as the server and the seed spell it; lookups compare it exactly, including
    // case.
    const char *model;
    ListRoundTrip read;
};

const std::vector<Collection> &collections()
{
    // Built once on the first call and shared by the tests. A model added to the schema needs a
    // row here, or the test that compares the two counts fails.
    static const std::vector<Collection> table = {
        {"BusinessInfo", roundTrip([](std::string_view text) {
             // One record per answer; the seed's list holds the one shop.
             const Json list = Json::parse(text);
             std::vector<records::BusinessInfo> shops;
             for (const auto &shop : list) {
                 // This reader takes a single object, so the list is read shop by shop and the
                 // results are gathered in the list-shaped result that roundTrip expects. The
                 // first shop that fails ends the reading with its error.
                 auto read = records::businessInfoFromJson(shop.dump());
                 if (!read)
                     return records::RecordResult<std::vector<records::BusinessInfo>>(read.error());
                 shops.push_back(read.value());
             }
             return records::RecordResult<std::vector<records::BusinessInfo>>(shops);
         })},
        {"AccessLevel", roundTrip(records::accessControlsFromJson)},
        {"AdminStaff", roundTrip(records::staffInfoFromJson)},
        {"ProductType", roundTrip(records::productTypeFromJson)},
        {"SingleValue", roundTrip(records::singleValueFromJson)},
        {"PaymentMethod", roundTrip(records::paymentMethodsFromJson)},
        {"ProductModel", roundTrip(records::productModelFromJson)},
        {"MemberInfo", roundTrip(records::memberInfoFromJson)},
        {"PurchaseStock", roundTrip(records::stockProductFromJson)},
        {"StockAudit", roundTrip(records::stockAuditFromJson)},
        {"MemberTransaction", roundTrip(records::memberTransactionFromJson)},
        {"MemberMedia", roundTrip(records::memberMediaFromJson)},
        {"SaleInvoice", roundTrip(records::saleInvoiceFromJson)},
        {"PurchaseInvoice", roundTrip(records::purchaseInvoiceFromJson)},
        {"OtherSale", roundTrip(records::otherSaleFromJson)},
        {"Barter", roundTrip(records::barterInfoFromJson)},
        {"OnHold", roundTrip(records::onHoldFromJson)},
        {"SecondStock", roundTrip(records::secondStockFromJson)},
    };
    return table;
}

const Collection &collectionOf(const std::string &model)
{
    // An unknown model throws instead of giving an empty reader, so a collection without a row
    // cannot pass unnoticed. The returned reference stays valid because the table is static.
    const auto &table = collections();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const Collection &c) { return c.model == model; });
    if (found == table.end())
        throw std::runtime_error("no reader for " + model);
    return *found;
}

// Reads the answered records and expects them written back unchanged.
void expectReadsBack(const std::string &model, const Json &answered)
{
    Json written;
    EXPECT_EQ(collectionOf(model).read(answered, written), "") << model;
    // Comparing the dumped text is stricter than comparing the values: 1 and 1.0 are equal as Json
    // numbers but differ as text, and so do objects whose keys are written in another order.
    EXPECT_EQ(written.dump(), answered.dump()) << model;
}

TEST(SeedRecords, EverySeededCollectionIsKnownHere)
{
    // Kept in a named value because the loop below, like those in the other tests, walks
    // references into it.
    const Json seeded = demoShopSeed().collections;
    for (const auto &[model, list] : seeded.items()) {
        EXPECT_NO_THROW(collectionOf(model)) << model;
        // An empty list would read and write back without exercising its reader, so a seeded
        // collection must hold at least one record.
        EXPECT_FALSE(list.empty()) << model;
    }
}

TEST(SeedRecords, SeedFileReadsAndWritesBackUnchanged)
{
    const Json seeded = demoShopSeed().collections;
    for (const auto &[model, list] : seeded.items())
        expectReadsBack(model, list);
}

// A record as a form sends it: keys in another order, numbers as text, references by id.
Json formValuesOf(const Json &answered)
{
    Json form = Json::object();
    // The pairs are copies, so the values can be rewritten below while the answered record stays
    // as it was.
    std::vector<std::pair<std::string, Json>> items;
    for (const auto &[key, value] : answered.items())
        items.emplace_back(key, value);
    // With the keys sent backwards, an answer in the right layout shows that the order does not
    // come from the form.
    std::reverse(items.begin(), items.end());
    for (auto &[key, value] : items) {
        // The id and the two timestamps are left out, so the form does not carry over the identity
        // of the record it was made from.
        if (key == "_id" || key == "createdAt" || key == "updatedAt")
            continue;
        // A whole record such as {"_id": "x", "name": "y"} becomes just "x". Otherwise numbers
        // become their text, 18 as "18" and 14750.5 as "14750.5", apart from "status", which stays
        // a number. Lists are not opened, so records inside them are sent whole.
        if (value.is_object() && value.contains("_id"))
            value = value["_id"];
        else if (value.is_number() && key != "status")
            value = value.is_number_integer() ? value.dump() : Json(value.get<double>()).dump();
        else if (key == "sku" || key == "staffContact" || key == "memberContact")
            value = "new " + value.get<std::string>(); // unique among live records
        // Assigned one by one in the reversed order, which is what gives the form its key order.
        form[key] = value;
    }
    return form;
}

TEST(SeedRecords, SeededRecordsSavedFromFormValuesReadBack)
{
    // One store serves all the models, so the records saved for one collection are still there
    // when the next is handled. That is why the unique fields get a changed text in the form.
    TestStore shop;
    const Json seeded = demoShopSeed().collections;
    for (const auto &[model, list] : seeded.items()) {
        Json saved = Json::array();
        // The answers are collected in one array, since the readers take a list and the comparison
        // covers the whole of it.
        for (const auto &record : shop.answered(model))
            saved.push_back(shop.saved(model, formValuesOf(record)));
        expectReadsBack(model, saved);
    }
}

// Form values for the models the seed does not hold yet, saved in this order; "@name"
// stands for the id of a seeded or earlier saved record.
struct SavedRecord
{
    const char *model;
    // Becomes "@" plus this text once the record is saved. It should be unique in the table, as a
    // second record of the same name would take over the reference.
    const char *name;
    const char *useData;
};

const std::vector<SavedRecord> &unseededRecords()
{
    // Row order matters: a row may refer only to seeded records or to rows above it. "@payment" is
    // used by "sale" and "preOwned", and "@debit" by "purchase" and "exchange", so both
    // transactions come first. The rows mix the shapes a form may send: numbers as text and as
    // numbers, days with and without a time, references as a plain id or as an object with "_id".
    // Amounts agree within a row: in "sale", 25000 + 4500 gives 29500.
    static const std::vector<SavedRecord> table = {
        {"MemberTransaction", "payment",
         R"({"memberId": "@customer", "transDate": "2026-12-14", "transAmount": "2500",
             "transDescription": "Advance", "transType": "Credit", "transSource": "Payment",
             "transPaymentMethod": "@card", "entryType": "Goods", "profileImage": ""})"},
        {"MemberTransaction", "debit",
         R"({"memberId": "@customer", "transDate": "2026-12-14T10:00:00.000Z",
             "transAmount": 800, "transDescription": "", "transType": "Debit",
             "transSource": "sale", "transPaymentMethod": null, "entryType": "Goods",
             "profileImage": ""})"},
        {"MemberMedia", "document",
         R"({"memberId": "@customer", "mediaDate": "2026-12-01", "profileImage": "a.jpg",
             "remarks": "ID", "entryType": "proof"})"},
        {"StockAudit", "audit",
         R"({"auditDate": "2026-12-10", "auditBrand": "@nova", "auditRemarks": "",
             "isComplete": "false"})"},
        {"SaleInvoice", "sale",
         R"({"memberId": "@customer", "finalQty": "2", "finalBasicPrice": "25000",
             "finalGstAmount": "4500", "finalSubTotal": "29500", "finalNetAmount": "29500",
             "finalRoundOff": "0", "invDate": "2026-12-15", "invNumber": "7",
             "invNumberDisplay": "S-7", "invDiscount": "0", "gstType": "SGST",
             "stock": ["@unit", {"_id": "@otherUnit"}], "invModified": false,
             "isGstBilling": true, "billingSession": "", "isPaymentReceived": false,
             "paymentLogs": [{"credit": 29500}], "financeCompany": "@finance",
             "transaction": "@payment"})"},
        {"SaleInvoice", "cashSale",
         R"({"memberId": "@customer", "finalQty": 1, "finalBasicPrice": 100,
             "finalGstAmount": 18, "finalSubTotal": 118, "finalNetAmount": 118,
             "finalRoundOff": "0", "invDate": "2026-12-15", "invNumber": 8,
             "invNumberDisplay": "S-8", "invDiscount": 0, "gstType": "IGST", "stock": [],
             "invModified": false, "isGstBilling": false, "billingSession": "",
             "isPaymentReceived": true, "paymentLogs": [], "financeCompany": ""})"},
        {"PurchaseInvoice", "purchase",
         R"({"memberId": "@vendor", "finalQty": "1", "finalBasicPrice": "12500",
             "finalGstAmount": "2250", "finalSubTotal": "14750", "finalNetAmount": "14800",
             "finalRoundOff": "+50", "invDate": "2026-12-12", "invNumber": "V-100",
             "invDiscount": "0", "invAddCharges": "50", "transaction": "@debit",
             "gstType": "IGST", "stock": ["@unit"], "invModified": false})"},
        {"OtherSale", "otherSale",
         R"({"memberId": "@customer", "finalQty": "1", "finalBasicPrice": "1271",
             "finalGstAmount": "229", "finalSubTotal": "1500", "finalNetAmount": "1500",
             "finalRoundOff": "0", "invDate": "2026-12-15", "invNumberDisplay": "O-1",
             "invDiscount": "0", "gstType": "SGST",
             "stock": [{"otherProduct": "Case", "otherDescription": "", "otherHsnCode": "3926",
                        "otherSku": "", "gstPercent": 18, "saleBasicPrice": 1271.0,
                        "saleGstAmount": 229.0, "saleDiscount": 0.0, "sellingPrice": 1500.0,
                        "currentStatus": "soldOut"}],
             "isGstBilling": true})"},
        {"Barter", "exchange",
         R"({"memberId": "@vendor", "barterDate": "2026-12-13", "barterType": "IN",
             "transaction": "@debit", "stock": "@unit"})"},
        {"OnHold", "hold",
         R"({"memberId": "@customer", "holdDate": "2026-12-14", "stock": "@otherUnit"})"},
        {"SecondStock", "preOwned",
         R"({"invNumber": "3", "invNumberDisplay": "P-3", "sku": "356000000000003",
             "costPrice": "6000", "validWarranty": "false", "warrantyDate": "2026-12-01",
             "purchaseRemarks": "", "currentStatus": "inStock", "purchaseDate": "2026-12-01",
             "purchaseMember": "@customer", "purchaseTransaction": "@payment",
             "saleDate": "2026-12-01", "sellingPrice": "0", "saleRemarks": "",
             "profileImage": "", "proofMedia": ["id.jpg"], "brand": "@nova",
             "modelName": "Nova 9", "productType": "@phone", "saleMember": "",
             "isPaymentReceived": false})"},
    };
    return table;
}

// Works on the text before it is parsed, so each id lands inside the quotes that held its name.
// The text is taken by value and changed in place.
std::string withIds(std::string text, const std::map<std::string, std::string> &ids)
{
    for (const auto &[name, id] : ids) {
        // The search resumes where the id was just put in, so an id must not contain the name it
        // replaces, or the loop would not end.
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at))
            text.replace(at, name.size(), id);
    }
    return text;
}

TEST(SeedRecords, RecordsOfEveryOtherModelSavedFromFormValuesReadBack)
{
    // The rows are saved into one store in table order; each answer supplies an id for later rows
    // and is kept by model for the checks afterwards.
    TestStore shop;
    const Json seeded = demoShopSeed().collections;
    // Takes the first seeded record whose key has the value. When the seed no longer holds one, it
    // throws with the value in the message, which is clearer than a later failure over a wrong
    // reference.
    const auto firstId = [&](const char *model, const char *key, const char *value) {
        for (const auto &record : seeded[model]) {
            if (record[key] == value)
                return record["_id"].get<std::string>();
        }
        throw std::runtime_error(std::string("seed lacks ") + value);
    };
    // Longer names first, so "@unit" does not replace the start of "@unitX".
    std::map<std::string, std::string, std::greater<>> ids = {
        {"@customer", firstId("MemberInfo", "memberType", "Customer")},
        {"@vendor", firstId("MemberInfo", "memberType", "Vendor")},
        {"@card", firstId("PaymentMethod", "methodName", "Card")},
        {"@nova", firstId("SingleValue", "valueName", "Nova")},
        {"@phone", firstId("ProductType", "typeName", "Mobile Phone")},
        {"@finance", firstId("SingleValue", "valueType", "finance")},
        {"@unit", seeded["PurchaseStock"][0]["_id"].get<std::string>()},
        {"@otherUnit", seeded["PurchaseStock"][1]["_id"].get<std::string>()},
    };
    // Grouped by model because two models, MemberTransaction and SaleInvoice, have two rows;
    // within a model the answers keep the table's order.
    std::map<std::string, Json> savedPerModel;
    for (const auto &record : unseededRecords()) {
        SCOPED_TRACE(record.name);
        const Json answer = shop.saved(
            record.model, Json::parse(withIds(record.useData, {ids.begin(), ids.end()})));
        // Registered only after the save, because the id is known from the answer. From here on
        // the following rows can refer to this record.
        ids[std::string("@") + record.name] = answer["_id"];
        // A model's entry starts as null, and push_back turns it into an array on the first
        // record.
        savedPerModel[record.model].push_back(answer);
    }
    for (const auto &[model, saved] : savedPerModel) {
        expectReadsBack(model, saved);
        // Listed after the seeded ones, the records answer as when they were saved.
        const Json docs = shop.answered(model);
        // Must hold before the subtraction below: with fewer documents than saved records, the
        // range would start before the beginning of the list.
        ASSERT_GE(docs.size(), saved.size()) << model;
        // Copies the tail of the list into a new array. With 5 documents and 2 saved records it
        // holds the last two, in the order they were saved.
        const Json newest(docs.end() - std::ptrdiff_t(saved.size()), docs.end());
        EXPECT_EQ(newest.dump(), saved.dump()) << model;
    }

    // A sale bill's units answer whole in the bill's layout, and its filter reaches them.
    const Json &sale = savedPerModel["SaleInvoice"][0];
    EXPECT_EQ(sale["stock"][0]["hideSku"], false);
    // Looks at the first key and not at its value, so this checks the order in which the nested
    // product type is answered.
    EXPECT_EQ(sale["stock"][0]["product"]["productType"].begin().key(), "useInPreOwned");
    EXPECT_EQ(sale["memberId"]["memberPassword"], "");
    // The second unit was sent as {"_id": ...} and the first as a bare id, so a sku here shows
    // that the object form was resolved as well.
    const Json sku = sale["stock"][1]["sku"];
    // The extra braces make "$and" an array of two objects, both of which a bill must satisfy. The
    // form gave the units by id alone, so a match on "stock.sku" depends on the filter reaching
    // through the reference into the unit.
    const auto bySku =
        shop.store.find("SaleInvoice", {{"$and", {{{"stock.sku", sku}}, {{"status", 1}}}}});
    ASSERT_EQ(bySku.size(), 1u);
    EXPECT_EQ(bySku[0]["_id"], sale["_id"]);
    // A purchase bill's unit has its model's colours last.
    EXPECT_EQ(savedPerModel["PurchaseInvoice"][0]["stock"][0]["product"].items().begin().key(),
              "_id");
}

// A new record given only the references no server could choose gets every other field
// of its model: the model's own default, else the blank of the field's kind; the readers
// take it.
TEST(SeedRecords, NewRecordsWithOmittedFieldsGetTheirDefaultsAndReadBack)
{
    TestStore shop;
    const Json seeded = shop.store.contents();
    const auto models = schemaModels();
    // The loop below throws for a model without a reader, and equal counts then leave no room for
    // a reader without a model, so the two lists cover the same names.
    EXPECT_EQ(models.size(), collections().size());
    for (const std::string &model : models) {
        const ModelSchema &schema = schemaOf(model);
        Json given = Json::object();
        for (const Field &field : schema.fields) {
            // Only references that are not optional are given, each pointing at the first seeded
            // record of the model it names. The seed must therefore hold at least one record of
            // every model that is required this way.
            if (field.kind == FieldKind::record && !field.optional)
                given[field.name] = seeded[field.model][0]["_id"];
        }
        SCOPED_TRACE(model);
        const Json answer = shop.saved(model, given);
        // The readers take lists, so the single answer is wrapped in an array.
        expectReadsBack(model, Json::array({answer}));

        const Json id = answer["_id"];
        // The stored form is compared below, not the answer, in which references may be filled in
        // as whole records. Taking the last record relies on new ones being appended, which the
        // next check confirms by id.
        const Json stored = shop.store.all(model).back();
        ASSERT_EQ(stored["_id"], id) << model;
        for (const Field &field : schema.fields) {
            ASSERT_TRUE(stored.contains(field.name)) << model << "." << field.name;
            // Given references have no default to compare with, and the id and status are left out
            // of the comparison; that they are present has already been checked.
            if (given.contains(field.name) || field.name == "_id" || field.name == "status")
                continue;
            // The schema's own default wins over the blank. The blank is worked out from the
            // record's own createdAt and not from the present time, so the comparison does not
            // depend on when the test runs. A field without a default must have a blank, as the
            // result is dereferenced.
            const Json expected = schema.defaults.contains(field.name)
                                      ? schema.defaults[field.name]
                                      : *blankValue(field, stored["createdAt"].get<std::string>());
            EXPECT_EQ(stored[field.name], expected) << model << "." << field.name;
        }
    }
    // The audit list's reader needs "isComplete"; the audit form never sends it.
    const Json docs = shop.answered("StockAudit");
    // Stops here on an empty list, because back() needs at least one element.
    ASSERT_FALSE(docs.empty());
    EXPECT_EQ(docs.back()["isComplete"], false);
    // Reads the whole list again, so the new audit is checked together with those already in the
    // store.
    expectReadsBack("StockAudit", docs);
}

TEST(SeedRecords, AnsweredListsReadAndWriteBackUnchanged)
{
    TestShop shop;
    const std::string token = shop.signInDemo();
    // Walks the reader table and not the seed, so each known model is requested through the
    // server, whether or not the seed has records for it.
    for (const auto &collection : collections()) {
        const auto answer = shop.post(
            "common/getAll", {{"useModel", collection.model}, {"useWhere", Json::object()}}, token);
        // Stops the test on a refused request, since the body is then not known to hold "data" and
        // "docs".
        ASSERT_EQ(answer.status, 200) << collection.model;
        // Refers into the answer's body, so it is valid only as long as "answer" lives, which is
        // this turn of the loop.
        const Json &docs = answer.body["data"]["docs"];
        Json written;
        EXPECT_EQ(collection.read(docs, written), "") << collection.model;
        EXPECT_EQ(written.dump(), docs.dump()) << collection.model;
    }
}

TEST(SeedRecords, CorrectedPurchaseBillsReadBack)
{
    TestShop shop;
    const std::string token = shop.signInDemo();
    const Json seeded = demoShopSeed().collections;
    // Returns a copy of the bill as seeded, so the bodies below keep their ids and units whatever
    // the corrections do to the shop's own data. An unknown number throws and names the bill.
    const auto bill = [&](const char *number) {
        for (const auto &record : seeded["PurchaseInvoice"]) {
            if (record["invNumber"] == number)
                return record;
        }
        throw std::runtime_error(std::string("seed lacks bill ") + number);
    };
    const Json charged = bill("MMD-2291");
    const Json discounted = bill("MMD-2292");
    const Json older = bill("MMD-2107");
    // Each correction goes to a different bill: one is edited, one gains a unit and one loses a
    // unit. The first unit of "older" serves twice, lending its product and colour to the added
    // unit and then being the one deleted. The added unit's amounts agree: 18 percent of 12500 is
    // 2250, and together they make 14750.
    const std::vector<Json> corrections = {
        {{"actionType", "editInvoice"},
         {"invId", charged["_id"]},
         {"stockId", ""},
         {"skipMiddleWare", true},
         {"invDate", "2026-12-14"},
         {"invNumber", "MMD-2291A"},
         {"invDiscount", "11.5"},
         {"invAddCharges", "0.0"}},
        {{"actionType", "addSingle"},
         {"product", older["stock"][0]["product"]["_id"]},
         {"pcolor", older["stock"][0]["pcolor"]["_id"]},
         {"sku", "NV12READ001"},
         {"gstPercent", 18},
         {"basicPrice", 12500.0},
         {"gstAmount", 2250.0},
         {"costPrice", 14750.0},
         {"purchaseSource", "Vendor"},
         {"invId", discounted["_id"]},
         {"stockId", ""},
         {"skipMiddleWare", true}},
        {{"actionType", "deleteSingle"},
         {"skipMiddleWare", true},
         {"invId", older["_id"]},
         {"stockId", older["stock"][0]["_id"]}},
    };
    // The corrections are posted in order to the same shop, so the lists read afterwards show the
    // state after all three. The first refusal ends the test and prints the server's answer.
    for (const Json &body : corrections) {
        const auto answer = shop.post("custom/modifyPurchase", body, token);
        ASSERT_EQ(answer.status, 200) << body["actionType"] << " " << answer.body.dump();
    }
    // The result is judged by reading the lists afresh, since records changed by a correction must
    // still have the layout the readers expect.
    for (const char *model : {"PurchaseInvoice", "PurchaseStock", "MemberTransaction"}) {
        const auto answer =
            shop.post("common/getAll", {{"useModel", model}, {"useWhere", Json::object()}}, token);
        ASSERT_EQ(answer.status, 200) << model;
        expectReadsBack(model, answer.body["data"]["docs"]);
    }
}

TEST(SeedRecords, SignedInStaffAndBusinessReadAsTheStartUpLoadingDoes)
{
    TestShop shop;
    const std::string token = shop.signInDemo();
    // The signed-in staff member's id is taken from the token, so the request below asks for
    // whoever signed in and not for a fixed id.
    const Json claims = claimsOf(token);
    const auto staff =
        shop.post("common/getOne",
                  {{"useModel", "AdminStaff"}, {"useWhere", {{"_id", claims["_id"]}}}}, token);
    // Here "data" is one object and not a list under "docs", so the reader for a single staff
    // record is used.
    const auto staffRecord = records::singleStaffInfoFromJson(staff.body["data"].dump());
    // Must come before the record's fields are used, as a failed result holds an error and no
    // record.
    ASSERT_TRUE(staffRecord) << staffRecord.error().describe();
    // The password field has to be present for the reader but is expected to come back blank.
    EXPECT_EQ(staffRecord->staffPassword, "");

    // No id is given: the filter asks for a business with status 1, and the contact compared at
    // the end ties the answer to the demo account.
    const auto business = shop.post("common/getOne",
                                    {{"useModel", "BusinessInfo"},
                                     {"useWhere", {{"status", 1}}},
                                     {"useMessage", "Business Info"}},
                                    token);
    const auto businessRecord = records::businessInfoFromJson(business.body["data"].dump());
    ASSERT_TRUE(businessRecord) << businessRecord.error().describe();
    EXPECT_EQ(businessRecord->businessContact, shop.backend.demoAccount().contact);
}

} // namespace
