// A cancelled bill, a deleted other-sale bill or unit stays as it was left: a generic write to
// it is refused, and no answer calls a write a deletion that did not delete.
#include "commandBodies.h"
#include "refusedWrites.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;
namespace s = kovanta::devserver::testing::seeded;

namespace {

const char *const otherBill = "6b0aa01500000000a11ce0b1"; // KDM-O4
const char *const tempUnit = "6b1d617000000000a11ce01d";

// The sale list's bill edit and the shared soft delete as the app sends them.
Json write(const char *model, const char *message, const std::string &id, Json fields)
{
    return {{"useModel", model},
            {"useMessage", message},
            {"useWhere", {{"status", 1}}},
            {"useUpdateWhere", id},
            {"useData", std::move(fields)}};
}

Json deletion(const char *model, const char *message, const std::string &id)
{
    return with(write(model, message, id, {{"status", 0}}), {"isDelete"}, true);
}

struct CancelledRecords : ::testing::Test
{
    TestShop shop;
    std::string token = shop.signInDemo();

    void gone(const std::string &command, const Json &body)
    {
        const auto answer = shop.send(command, body, token);
        ASSERT_EQ(answer.status, 200) << answer.body.dump();
    }
};

} // namespace

TEST_F(CancelledRecords, AGenericWriteToACancelledOrDeletedRecordIsRefused)
{
    gone("custom/cancelInvoice", cancelSaleBody(s::holdBill, {s::heldUnit}));
    gone("common/updateOne", deletion("OtherSale", "Other Sale Info", otherBill));
    gone("common/updateOne", deletion("PurchaseStock", "Temp Purchase Info", tempUnit));
    expectRefused(
        shop, token,
        {
            {"cancelled bill's date", "common/updateOne",
             write("SaleInvoice", "Sale Info", s::holdBill, {{"invDate", "2026-12-01"}}), 400,
             "ValidationError: Sale Invoice Is Cancelled"},
            {"cancelled bill's finance", "common/updateOne",
             write("SaleInvoice", "Sale Info", s::holdBill, {{"isGstBilling", true}}), 400,
             "ValidationError: Sale Invoice Is Cancelled"},
            {"deleted other sale restored", "common/updateOne",
             write("OtherSale", "Other Sale Info", otherBill, {{"status", 1}}), 400,
             "ValidationError: Other Sale Invoice Is Deleted"},
            {"deleted unit edited", "common/updateOne",
             write("PurchaseStock", "Temp Purchase Info", tempUnit, {{"sku", "TMP0000001"}}), 400,
             "ValidationError: Stock Is Deleted"},
        });
}

TEST_F(CancelledRecords, EachAnswerSaysWhatItsWriteDid)
{
    const auto edited = shop.put(
        "common/updateOne",
        write("SaleInvoice", "Sale Info", s::financeBill, {{"invDate", "2026-12-14"}}), token);
    ASSERT_EQ(edited.status, 200) << edited.body.dump();
    EXPECT_EQ(edited.body["message"], "Sale Info Updated Successfully");
    // A flag of deletion on a write that deletes nothing does not make it one.
    const auto flagged = shop.put(
        "common/updateOne",
        with(write("SaleInvoice", "Sale Info", s::financeBill, {{"invDate", "2026-12-13"}}),
             {"isDelete"}, true),
        token);
    ASSERT_EQ(flagged.status, 200) << flagged.body.dump();
    EXPECT_EQ(flagged.body["message"], "Sale Info Updated Successfully");
    const auto deleted =
        shop.put("common/updateOne", deletion("OtherSale", "Other Sale Info", otherBill), token);
    ASSERT_EQ(deleted.status, 200) << deleted.body.dump();
    EXPECT_EQ(deleted.body["message"], "Other Sale Info Deleted Successfully");
    // A retried deletion, its first answer lost, changes nothing and says so as before.
    const auto retried =
        shop.put("common/updateOne", deletion("OtherSale", "Other Sale Info", otherBill), token);
    ASSERT_EQ(retried.status, 200) << retried.body.dump();
    EXPECT_EQ(retried.body["message"], "Other Sale Info Deleted Successfully");
}
