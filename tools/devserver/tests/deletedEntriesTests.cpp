// A unit is never stored under a catalogue entry deleted meanwhile (another window deleted the
// model while this one held its unit in a cart): the refusal names the entry.
#include "commandBodies.h"
#include "refusedWrites.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;
namespace s = kovanta::devserver::testing::seeded;

namespace {

// A seeded unit of a temporary purchase, which the generic update can edit directly.
const char *const tempUnit = "6b1d617000000000a11ce01d";

// The shortest body of a generic write: the model, the record's id and the fields to change, with
// no message or filter.
Json update(const char *model, const std::string &id, Json fields)
{
    return {{"useModel", model}, {"useUpdateWhere", id}, {"useData", std::move(fields)}};
}

// Holds the steps for making deleted catalogue entries through the same commands as the pages use,
// so the tests meet them in the state a real deletion leaves. The token needs the shop above it.
struct DeletedEntries : ::testing::Test
{
    TestShop shop;
    std::string token = shop.signInDemo();

    // A catalogue entry made on its page, then deleted there while nothing uses it.
    std::string deleted(const char *model, const Json &fields)
    {
        const auto made =
            shop.post("common/insertOne", {{"useModel", model}, {"useData", fields}}, token);
        EXPECT_EQ(made.status, 200) << made.body.dump();
        const std::string id = made.body["data"]["_id"];
        // The deletion is a write of status 0, so the record stays with its id and its name. That
        // is how a later refusal can still say "Model Ghost 1".
        const auto gone =
            shop.put("common/updateOne",
                     with(update(model, id, {{"status", 0}}), {"isDelete"}, true), token);
        EXPECT_EQ(gone.status, 200) << gone.body.dump();
        return id;
    }
    // The type, brand and colour are live ones, so the model itself is the one deleted entry a
    // refusal can name.
    std::string deletedModel()
    {
        return deleted("ProductModel", {{"productType", s::phoneType},
                                        {"brand", s::novaBrand},
                                        {"pcolors", {s::black}},
                                        {"modelName", "Ghost 1"},
                                        {"modelNumber", "G-1"},
                                        {"dealerPrice", "9000"},
                                        {"sellingPrice", "9999"},
                                        {"minQty", 1}});
    }
    // Brands and colours are both SingleValue records, told apart by valueType, which also decides
    // the word in the refusal: "color" gives "Color Ghost Grey", "brand" gives "Brand Ghost
    // Brand".
    std::string deletedValue(const char *type, const char *name)
    {
        return deleted("SingleValue", {{"valueType", type}, {"valueName", name}, {"remarks", ""}});
    }
    // Marked for use with pre-owned goods, because the test buys a pre-owned unit of this type.
    std::string deletedType()
    {
        return deleted("ProductType", {{"typeName", "Ghost Type"},
                                       {"hsn", "8517"},
                                       {"gstPercent", 18},
                                       {"useInPreOwned", true}});
    }
};

} // namespace

// Each row bends one key of an otherwise valid body to a deleted entry, so the refusal can be laid
// to that key. A new command that stores units or changes their model or colour needs a row here.
TEST_F(DeletedEntries, AUnitOfADeletedModelOrColourIsRefusedOnEveryPathThatStoresOne)
{
    const std::string ghost = deletedModel();
    const std::string grey = deletedValue("color", "Ghost Grey");
    const std::string model = "ValidationError: Model Ghost 1 Has Been Deleted";
    const std::string colour = "ValidationError: Color Ghost Grey Has Been Deleted";
    const Json preOwned = with(preOwnedPurchaseBody("9847012345", "Meera N"), {"sku"}, "GH0ST1");
    // In the first row just the second cart line is bad, so a check that stopped at the first line
    // would let it through. The deleted brand in the last row is made while this table is being
    // built, before any row is sent.
    expectRefused(
        shop, token,
        {
            {"purchase", "custom/savePurchase",
             with(purchaseBody({"GHOST000001", "GHOST000002"}), {"finalCart", 1, "product"}, ghost),
             400, model},
            {"temporary purchase", "custom/saveTempPurchase",
             with(tempPurchaseBody({"GHOST000003"}), {"finalCart", 0, "product"}, ghost), 400,
             model},
            {"unit added to a saved bill", "custom/modifyPurchase",
             with(addPurchaseUnitBody(s::chargedBill, "GHOST000004"), {"product"}, ghost), 400,
             model},
            {"temporary unit edited", "common/updateOne",
             update("PurchaseStock", tempUnit, {{"product", ghost}}), 400, model},
            {"purchase in a deleted colour", "custom/savePurchase",
             with(purchaseBody({"GHOST000005"}), {"finalCart", 0, "pcolor"}, grey), 400, colour},
            {"unit recoloured", "common/updateOne",
             update("PurchaseStock", s::freeUnit, {{"pcolor", grey}}), 400, colour},
            {"model listed under a deleted brand",
             "common/insertOne",
             {{"useModel", "ProductModel"},
              {"useData",
               {{"productType", s::phoneType},
                {"brand", deletedValue("brand", "Ghost Brand")},
                {"modelName", "Ghost 2"}}}},
             400,
             "ValidationError: Brand Ghost Brand Has Been Deleted"},
        });
    // What the app sends for the live catalogue still goes through.
    const auto bought = shop.post("custom/savePurchase", purchaseBody({"GHOST000001"}), token);
    // The sku is that of the good line in the refused purchase above, used again here for a bill
    // that is accepted.
    EXPECT_EQ(bought.status, 200) << bought.body.dump();
}

// A pre-owned unit has no catalogue model to stand for it, so its own brand and type ids have to
// be checked.
TEST_F(DeletedEntries, APreOwnedUnitOfADeletedBrandOrTypeIsRefused)
{
    // The valid base of all the rows; each changes its brand or its type, and the one for the
    // correction also adds the stockId of a stored unit.
    const Json bought = with(preOwnedPurchaseBody("9847012345", "Meera N"), {"sku"}, "GH0ST1");
    const std::string brand = deletedValue("brand", "Ghost Brand");
    const std::string type = deletedType();
    expectRefused(shop, token,
                  {
                      {"bought under a deleted brand", "custom/saveSecondPurchase",
                       with(bought, {"brand"}, brand), 400,
                       "ValidationError: Brand Ghost Brand Has Been Deleted"},
                      {"corrected to a deleted brand", "custom/updateSecondPurchase",
                       with(with(bought, {"brand"}, brand), {"stockId"}, s::preOwnedUnit), 400,
                       "ValidationError: Brand Ghost Brand Has Been Deleted"},
                      {"bought as a deleted type", "custom/saveSecondPurchase",
                       with(bought, {"productType"}, type), 400,
                       "ValidationError: Product Type Ghost Type Has Been Deleted"},
                  });
    // Sent last and unbent: its success shows that the rows above failed for the changed key and
    // not for something else in the body.
    EXPECT_EQ(shop.post("custom/saveSecondPurchase", bought, token).status, 200);
}

// A plain TEST, as the fixture would build its shop from the unchanged seed.
TEST(DeletedEntriesOfAModel, AModelStandsForItsBrandAndType)
{
    // The seed has to be altered before the shop is built from it.
    ShopSeed seed = demoShopSeed();
    for (Json &value : seed.collections["SingleValue"]) {
        if (value["_id"] == s::novaBrand)
            value["status"] = 0; // a brand deleted while its model stayed
    }
    TestShop shop(seed);
    const std::string token = shop.signInDemo();
    // The purchase line holds just the model's id and a colour, so the brand in this refusal can
    // only be found by way of the model.
    expectRefused(shop, token,
                  {{"purchase of a Nova 12", "custom/savePurchase", purchaseBody({"NV12GONE01"}),
                    400, "ValidationError: Brand Nova Has Been Deleted"}});
}
