// The sale cart finds a SKU whatever its letter case, so no two units may hold SKUs that differ
// only in case: every path that stores or changes a SKU compares them so.
#include "commandBodies.h"
#include "refusedWrites.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;
namespace s = kovanta::devserver::testing::seeded;

namespace {

const char *const zenithUnit = "6b06ceec00000000a11ce01b"; // ZT10SN000451, in stock
const char *const tempUnit = "6b1d617000000000a11ce01d";

Json skuEdit(const std::string &unit, const std::string &sku)
{
    return {{"useModel", "PurchaseStock"},
            {"useMessage", "Temp Purchase Info"},
            {"useUpdateWhere", unit},
            {"useData", {{"sku", sku}}}};
}

struct SkuCase : ::testing::Test
{
    TestShop shop;
    std::string token = shop.signInDemo();
};

} // namespace

TEST_F(SkuCase, ASkuDifferingOnlyInCaseFromAStoredOneIsRefused)
{
    const auto exists = [](const char *sku) {
        return std::string("ValidationError: SKU ") + sku + " Already Exists";
    };
    expectRefused(
        shop, token,
        {
            {"purchase", "custom/savePurchase", purchaseBody({"zt10sn000451"}), 400,
             exists("zt10sn000451")},
            {"temporary purchase", "custom/saveTempPurchase", tempPurchaseBody({"Zt10Sn000451"}),
             400, exists("Zt10Sn000451")},
            {"unit added to a saved bill", "custom/modifyPurchase",
             addPurchaseUnitBody(s::chargedBill, "zt10sn000451"), 400, exists("zt10sn000451")},
            {"temporary unit edited", "common/updateOne", skuEdit(tempUnit, "zt10sn000451"), 400,
             exists("zt10sn000451")},
            {"unit in stock edited", "common/updateOne", skuEdit(s::freeUnit, "nb2sn00981"), 400,
             exists("nb2sn00981")},
            {"two lines of one purchase", "custom/savePurchase",
             purchaseBody({"NV12CASE01", "nv12case01"}), 400, exists("nv12case01")},
        });
}

TEST_F(SkuCase, OtherSkusAndAUnitsOwnSkuRecasedAreStored)
{
    const auto bought = shop.post("custom/savePurchase", purchaseBody({"zt10sn000452"}), token);
    EXPECT_EQ(bought.status, 200) << bought.body.dump();
    const auto recased = shop.put("common/updateOne", skuEdit(zenithUnit, "zt10sn000451"), token);
    ASSERT_EQ(recased.status, 200) << recased.body.dump();
    EXPECT_EQ(recased.body["data"]["sku"], "zt10sn000451");
    const auto moved = shop.put("common/updateOne", skuEdit(tempUnit, "356938035649999"), token);
    EXPECT_EQ(moved.status, 200) << moved.body.dump();
}
