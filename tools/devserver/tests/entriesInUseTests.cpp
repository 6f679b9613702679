// Deletes of catalogue entries that live units, bills or ledger entries still use.
#include "testShop.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

// Holds bare pointers, so text that is not a literal must outlive the entry.
struct Entry
{
    const char *model;
    const char *id;
    const char *label; // the list's "useMessage"
};

// The soft delete the list pages send: the last list query with the delete keys.
Json softDelete(const Entry &entry)
{
    // A delete is an update that sets `status` to 0. The record is picked by `useUpdateWhere`;
    // `useWhere` is just the list's filter for live records and does not narrow the delete.
    return {{"useModel", entry.model},
            {"useMessage", entry.label},
            {"useWhere", {{"$and", {{{"status", 1}}}}}},
            {"useLimit", 25},
            {"usePage", 1},
            {"useData", {{"status", 0}}},
            {"useUpdateWhere", entry.id},
            {"skipMiddleWare", true},
            {"isDelete", true}};
}

// `message` leaves out the "ValidationError: " prefix, which the test puts in front.
struct InUseCase
{
    const char *name;
    Entry entry;
    const char *message;
};

// Each case has its own shop. `shop` comes before `token` because the sign-in needs it.
struct EntriesInUse : ::testing::Test, ::testing::WithParamInterface<InUseCase>
{
    TestShop shop;
    std::string token = shop.signInDemo();
};

} // namespace

TEST_P(EntriesInUse, AreNotDeletedAndTheRefusalSaysWhatUsesThem)
{
    // A snapshot of the whole store. Comparing it afterwards catches any trace of a refused
    // delete, such as a new `updatedAt`, on the entry or elsewhere.
    const Json before = shop.backend.storeContents();
    const auto answer = shop.put("common/updateOne", softDelete(GetParam().entry), token);
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(answer.body["message"], std::string("ValidationError: ") + GetParam().message);
    EXPECT_EQ(shop.backend.storeContents(), before);
}

// The refusal names the entry and counts its users by kind, with singular and plural words and an
// "and" before the last kind; kinds without a use are left out. Use can be indirect: a unit points
// to its product, so the 3 units of Zenith Tab 10 also count against the brand Zenith. The 11
// units counted for Black are those the store tests find through `pcolor._id`.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, EntriesInUse,
    ::testing::Values(
        InUseCase{"BrandOfModelsAndUnits",
                  {"SingleValue", "6ad5f8a800000000a11ce00e", "Brand"},
                  "Cannot Delete Zenith, Still Used by 3 Units, 1 Pre-Owned Unit and 1 Model"},
        InUseCase{"ModelOfUnits",
                  {"ProductModel", "6adf26f800000000a11ce016", "Model"},
                  "Cannot Delete Zenith Tab 10, Still Used by 3 Units"},
        InUseCase{"PaymentMethodOfALedgerEntry",
                  {"PaymentMethod", "6ad73bdc00000000a11ce012", "Payment Method"},
                  "Cannot Delete Cash, Still Used by 1 Ledger Entry"},
        InUseCase{
            "FinanceCompanyOfBills",
            {"SingleValue", "6ad6064000000000a11ce00f", "Finance Company Info"},
            "Cannot Delete Easy EMI Finance, Still Used by 1 Sale Bill and 1 Other Sale Bill"},
        InUseCase{"ColourOfUnitsAndModels",
                  {"SingleValue", "6ad5ea2000000000a11ce009", "Colour"},
                  "Cannot Delete Black, Still Used by 11 Units and 3 Models"},
        InUseCase{"ProductTypeOfModels",
                  {"ProductType", "6ad498a000000000a11ce006", "Product Type"},
                  "Cannot Delete Accessory, Still Used by 3 Units and 1 Model"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EntriesNoLongerUsed, AreDeleted)
{
    TestShop shop;
    const std::string token = shop.signInDemo();
    // Unused from the start.
    for (const Entry &entry :
         {Entry{"SingleValue", "6ad6067c00000000a11ce010", "Finance Company Info"},
          Entry{"PaymentMethod", "6ad73ba000000000a11ce011", "Payment Method"}}) {
        // These two are a finance company and a payment method, the same kinds as two refused
        // cases above, so it is the use and not the kind that blocks a delete.
        const auto answer = shop.put("common/updateOne", softDelete(entry), token);
        EXPECT_EQ(answer.status, 200) << entry.id << ": " << answer.body.dump();
    }
    // A new brand is used once a model names it, and free again once that model is deleted.
    const auto insert = [&](const Json &body) {
        // Returns the new record's id, which the later steps use as a reference and as the record
        // to delete.
        const auto answer = shop.post("common/insertOne", body, token);
        EXPECT_EQ(answer.status, 200) << answer.body.dump();
        return answer.body["data"]["_id"].get<std::string>();
    };
    // Kept in a named string because the Entry built from it below stores a pointer to its text.
    const std::string brandId =
        insert({{"useModel", "SingleValue"},
                {"useData", {{"valueType", "brand"}, {"valueName", "Lumen"}}}});
    const std::string modelId = insert({{"useModel", "ProductModel"},
                                        {"useData",
                                         {{"productType", "6ad498a000000000a11ce006"},
                                          {"brand", brandId},
                                          {"pcolors", Json::array()},
                                          {"modelName", "Lumen 1"}}}});
    // Both entries point into `brandId` and `modelId`, which live to the end of the test.
    const Entry brand{"SingleValue", brandId.c_str(), "Brand"};
    const Entry model{"ProductModel", modelId.c_str(), "Model"};
    // One model is enough to block the brand, even with no unit in stock.
    const auto refused = shop.put("common/updateOne", softDelete(brand), token);
    EXPECT_EQ(refused.body["message"],
              "ValidationError: Cannot Delete Lumen, Still Used by 1 Model");
    // The model stays in the store with `status` 0 and still names the brand. The next delete can
    // pass because deleted records do not count as users.
    EXPECT_EQ(shop.put("common/updateOne", softDelete(model), token).status, 200);
    const auto deleted = shop.put("common/updateOne", softDelete(brand), token);
    EXPECT_EQ(deleted.status, 200) << deleted.body.dump();
    // The word "Brand" comes from the entry's `useMessage` label.
    EXPECT_EQ(deleted.body["message"], "Brand Deleted Successfully");
}
