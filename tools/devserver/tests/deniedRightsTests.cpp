// A right the owner takes away holds at once for a staff login already signed in: the server
// reads the login's access level at every request, refuses the reads of the pages it denies
// and the adds, edits and deletes it denies, and leaves the start-up loading and the actions
// that need no right alone.
#include "commandBodies.h"
#include "refusedWrites.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;
namespace s = kovanta::devserver::testing::seeded;

namespace {

// Ids of records in the demo seed: the access level that setSalesDesk() saves over, the staff
// record the start-up loading reads, and a stock unit the tests edit. They are literals, so
// changed ids in the seed break the tests that send them.
const char *const salesDesk = "6ad3391000000000a11ce003";
const char *const ravi = "6ad3401800000000a11ce005";
const char *const tempUnit = "6b1d617000000000a11ce01d";

// Gives the whole refusal text for one right. Because the right's title is part of it, a case can
// tell a refusal by the expected right from a 403 given for another one.
std::string forbidden(const std::string &right)
{
    return "ForbiddenError: Your Access Level Does Not Allow " + right;
}

// The label is a parameter beside the model because one model is read for different purposes:
// MemberInfo goes out as "Customer Info" for the Accounts list and as "Member Profile" for the
// sale cart's look-up.
Json listQuery(const char *model, const char *message, Json where)
{
    return {{"useModel", model},
            {"useMessage", message},
            {"useWhere", std::move(where)},
            {"useLimit", 25},
            {"usePage", 1}};
}

// The braces nest on purpose: `$and` must hold a list of two one-key objects, not one object with
// two keys.
Json ofType(const char *type)
{
    return {{"$and", {{{"memberType", type}}, {{"status", 1}}}}};
}

// The start-up loading's reads, as the app sends them.
std::vector<std::pair<std::string, Json>> startUpReads()
{
    // The three SingleValue reads differ in `valueType` alone; the lambda keeps their filters
    // alike and limited to live entries.
    const auto values = [](const char *type) {
        return Json{{"$and", {{{"valueType", type}}, {{"status", 1}}}}};
    };
    // Three single requests, then one request that bundles five list reads. The tests replay them
    // under a level with rights taken away, so a right wrongly tied to one of these reads shows up
    // as a failed start.
    return {
        {"common/getSoftwareVersion", Json::object()},
        {"common/getOne", {{"useModel", "AdminStaff"}, {"useWhere", {{"_id", ravi}}}}},
        {"common/getOne",
         {{"useModel", "BusinessInfo"},
          {"useWhere", {{"status", 1}}},
          {"useMessage", "Business Info"}}},
        {"common/getMultipleAll",
         {{"useData",
           {{{"useModel", "ProductType"}, {"useWhere", {{"status", 1}}}, {"useSort", "typeName"}},
            {{"useModel", "SingleValue"}, {"useWhere", values("color")}, {"useSort", "valueName"}},
            {{"useModel", "SingleValue"}, {"useWhere", values("brand")}, {"useSort", "valueName"}},
            {{"useModel", "SingleValue"},
             {"useWhere", values("finance")},
             {"useSort", "valueName"}},
            {{"useModel", "PaymentMethod"},
             {"useWhere", {{"status", 1}}},
             {"useSort", "methodName"}}}}}},
    };
}

// Every test gets a shop of its own with two signed-in users. Both tokens are fetched while the
// fixture is built, before a test body changes a right, so the later refusals fall on a login that
// was made while the rights still held.
struct DeniedRights : ::testing::Test
{
    // `shop` must stay declared above the two tokens: members are initialised in order of
    // declaration, and both initialisers call it.
    TestShop shop;
    std::string owner = shop.signInDemo();
    std::string sales = shop.signIn("9876500011", "sales123");

    // The owner's save of the Sales Desk level on the login controls page.
    void setSalesDesk(const Json &pages, const Json &activities)
    {
        // Goes through the same command the app uses, with the owner's token. The two maps replace
        // the saved ones: a page left out of `pages` counts as allowed again, which is how the
        // first test gives Accounts back.
        const auto saved =
            shop.put("common/updateOne",
                     {{"useModel", "AccessLevel"},
                      {"useUpdateWhere", salesDesk},
                      {"useData", {{"pageControls", pages}, {"activityControls", activities}}}},
                     owner);
        ASSERT_EQ(saved.status, 200) << saved.body.dump();
    }
    // One helper serves reads and updates because send() is given the command without an HTTP
    // method. The check is not fatal, so one refused command does not hide the outcome of those
    // after it.
    void expectAnswered(const std::string &command, const Json &body, const std::string &token,
                        const std::string &what)
    {
        const auto answer = shop.send(command, body, token);
        EXPECT_EQ(answer.status, 200) << what << ": " << answer.body.dump();
    }
};

// Deleting stays denied even here; a test that saves this set can add and edit but must not expect
// a delete to pass.
const Json allActivities = {{"add_data", true}, {"edit_data", true}, {"delete_data", false}};

} // namespace

TEST_F(DeniedRights, AccountsAndAddingTakenAwayAreRefusedAtTheNextRequest)
{
    // Without a token the refusals below would say nothing about access levels, so the test stops
    // here.
    ASSERT_NE(sales, "");
    const Json accounts = listQuery("MemberInfo", "Customer Info", ofType("Customer"));
    // The baseline: the very same query is answered now and refused after the save, so the change
    // of level is the one thing that can explain the refusal.
    expectAnswered("common/getAll", accounts, sales, "Accounts before the change");
    // `registerEnquiry` is the key behind the page titled "Accounts" in the refusals. Editing
    // stays granted so that the edit near the end can show that the activity rights are checked
    // apart from each other.
    setSalesDesk({{"registerEnquiry", false}, {"loginControls", false}},
                 {{"add_data", false}, {"edit_data", true}, {"delete_data", false}});
    // A member's ledger and documents have no title of their own here; they are expected to be
    // refused as part of Accounts.
    const Json ledger = listQuery("MemberTransaction", "Ledger Entry",
                                  {{"$and", {{{"memberId", s::meera}}, {{"status", 1}}}}});
    // A row holds a label, the command, its body, the expected status and the expected message.
    // Reads come first and must name the page, adds follow and must name "Add Data". The bundled
    // read carries the same Accounts query inside `useData`, so wrapping a denied read must not
    // change the answer.
    expectRefused(shop, sales,
                  {
                      {"Accounts list", "common/getAll", accounts, 403, forbidden("Accounts")},
                      {"member ledger", "common/getAll", ledger, 403, forbidden("Accounts")},
                      {"member documents", "common/getAll",
                       listQuery("MemberMedia", "Member Document", {{"memberId", s::meera}}), 403,
                       forbidden("Accounts")},
                      {"Accounts in a multiple read",
                       "common/getMultipleAll",
                       {{"useData", {accounts}}},
                       403,
                       forbidden("Accounts")},
                      {"new customer", "custom/saveNewMember",
                       with(newMemberBody("9000044444"), {"memberType"}, "Customer"), 403,
                       forbidden("Add Data")},
                      {"new ledger entry",
                       "common/insertOne",
                       {{"useModel", "MemberTransaction"},
                        {"useData", {{"memberId", s::meera}, {"transAmount", "100"}}}},
                       403,
                       forbidden("Add Data")},
                      {"purchase", "custom/savePurchase", purchaseBody({"NV12DENY01"}), 403,
                       forbidden("Add Data")},
                      {"temporary purchase", "custom/saveTempPurchase",
                       tempPurchaseBody({"NV12DENY02"}), 403, forbidden("Add Data")},
                      {"new colour",
                       "common/insertOne",
                       {{"useModel", "SingleValue"},
                        {"useData", {{"valueType", "color"}, {"valueName", "Jade"}}}},
                       403,
                       forbidden("Add Data")},
                  });
    // The start-up loading, the owner, and what the other pages and carts need still work.
    for (const auto &[command, body] : startUpReads())
        expectAnswered(command, body, sales, command);
    // The same query under the owner's token: the denial belongs to the access level, not to the
    // page.
    expectAnswered("common/getAll", accounts, owner, "the owner's Accounts");
    // MemberInfo is also the model behind the refused Accounts list, so the server cannot refuse
    // by model name. A look-up of one customer by contact has to pass, or the Sales Desk could not
    // fill a sale.
    expectAnswered(
        "common/getOne",
        {{"useModel", "MemberInfo"},
         {"useMessage", "Member Profile"},
         {"useWhere",
          {{"$and", {{{"memberContact", "9847012345"}}, {{"memberType", "Customer"}}}}}}},
        sales, "the sale cart's customer look-up");
    // This is even the same command and model as the refused list; the member type asked for is
    // "Barter" instead of "Customer", and no label is sent.
    expectAnswered(
        "common/getAll",
        {{"useModel", "MemberInfo"}, {"useWhere", ofType("Barter")}, {"useSort", "memberName"}},
        sales, "the exchange firms of All Exchange");
    // A sale creates a bill, yet it passes with `add_data` off, unlike the purchase refused above.
    expectAnswered("custom/saveSale", saleBody({s::freeUnit}), sales, "a sale");
    // `edit_data` was left on, so this update passes while the adds are refused.
    expectAnswered("common/updateOne",
                   {{"useModel", "PurchaseStock"},
                    {"useUpdateWhere", tempUnit},
                    {"useData", {{"sku", "356938035649998"}}}},
                   sales, "an edit");
    // Given back, the rights hold again at once.
    setSalesDesk({{"loginControls", false}}, allActivities);
    // The second save does not mention `registerEnquiry`, and the ledger that belongs to Accounts
    // is readable again.
    expectAnswered("common/getAll", ledger, sales, "the ledger given back");
    // Uses the contact whose add was refused above, now with `add_data` granted.
    expectAnswered("custom/saveNewMember", newMemberBody("9000044444"), sales,
                   "the add given back");
}

TEST_F(DeniedRights, EditAndDeleteAreRefusedWhereTheFormsNeedThem)
{
    // Adding stays granted on purpose. A unit added to an existing bill is refused below all the
    // same, which shows that it counts as an edit of the bill and not as an add.
    setSalesDesk({{"loginControls", false}},
                 {{"add_data", true}, {"edit_data", false}, {"delete_data", false}});
    // Base body for two rows: sent as it stands it is an edit; with `status` 0 and `isDelete` set
    // it is a delete.
    const Json tempEdit = {{"useModel", "PurchaseStock"},
                           {"useUpdateWhere", tempUnit},
                           {"useData", {{"sku", "356938035649998"}}}};
    // The command alone does not decide the right. "common/updateOne" must name "Edit Data" for a
    // changed field and "Delete Data" for the soft delete, although both rights are off.
    // "custom/saveSecondSale" needs the edit right when `isEditing` is true; the same body without
    // that key is answered at the end of this test.
    expectRefused(
        shop, sales,
        {
            {"temporary unit edited", "common/updateOne", tempEdit, 403, forbidden("Edit Data")},
            {"temporary unit deleted", "common/updateOne",
             with(with(tempEdit, {"useData"}, {{"status", 0}}), {"isDelete"}, true), 403,
             forbidden("Delete Data")},
            {"sale bill's date",
             "common/updateOne",
             {{"useModel", "SaleInvoice"},
              {"useUpdateWhere", s::financeBill},
              {"useData", {{"invDate", "2026-12-14"}}}},
             403,
             forbidden("Edit Data")},
            {"unit added to a sale bill", "custom/addSaleLater",
             addSaleLaterBody(s::freeUnit, s::financeBill), 403, forbidden("Edit Data")},
            {"purchase bill corrected", "custom/modifyPurchase", editPurchaseBody(s::chargedBill),
             403, forbidden("Edit Data")},
            {"unit added to a purchase bill", "custom/modifyPurchase",
             addPurchaseUnitBody(s::chargedBill, "NV12DENY03"), 403, forbidden("Edit Data")},
            {"pre-owned unit corrected", "custom/updateSecondPurchase",
             with(preOwnedPurchaseBody("9847012345", "Meera N"), {"stockId"}, s::preOwnedUnit), 403,
             forbidden("Edit Data")},
            {"pre-owned sale corrected", "custom/saveSecondSale",
             with(preOwnedSaleBody(s::preOwnedUnit, "9847012345", "Meera N"), {"isEditing"}, true),
             403, forbidden("Edit Data")},
        });
    // Taking a line out, cancelling, paying, returning a hold and marking an upload need none.
    expectAnswered("custom/modifyPurchase",
                   {{"actionType", "deleteSingle"},
                    {"invId", s::chargedBill},
                    {"stockId", s::chargedUnit},
                    {"skipMiddleWare", true}},
                   sales, "a purchase line taken out");
    // Returning a held unit changes existing records but is an action of its own, so `edit_data`
    // does not stop it.
    expectAnswered("custom/returnOnHold", returnHoldBody(s::hold, s::heldUnit), sales,
                   "hold return");
    // Json::array keeps the single payment a list of one, the form the command's body takes.
    expectAnswered("custom/savePayment", paymentBody(Json::array({paymentEntry(26499.0)})), sales,
                   "pending payment");
    // Same command and model as the refused unit edit. What sets it apart is that `useData` holds
    // just `isUploaded`, so the server has to look at the fields sent to tell a mark from an edit.
    expectAnswered("common/updateOne",
                   {{"useModel", "PurchaseStock"},
                    {"useUpdateWhere", "6af9912800000000a11ce01e"},
                    {"useData", {{"isUploaded", true}}}},
                   sales, "upload mark");
    // The body of the refused correction without `isEditing`: a new sale needs neither the edit
    // nor the delete right.
    expectAnswered("custom/saveSecondSale",
                   preOwnedSaleBody(s::preOwnedUnit, "9847012345", "Meera N"), sales,
                   "a new pre-owned sale");
}

TEST_F(DeniedRights, AMenuDeniedWithItsParentRefusesItsPagesReadsByTheirTitle)
{
    // Three keys are denied, yet the refusals below name four pages. A page can therefore be
    // refused through a denied menu above it, and the message still gives the page's own title.
    // Adding and editing are granted, so no refusal here can come from an activity right.
    setSalesDesk({{"loginControls", false}, {"basicReports", false}, {"currentStock", false}},
                 allActivities);
    // The upload checklist is asked for with an empty body, which the command otherwise answers
    // with 400 for lack of its keys. Expecting 403 fixes the order: the right is checked before
    // the body.
    expectRefused(
        shop, sales,
        {
            {"holds of Hold & Pending", "common/getAll",
             listQuery("OnHold", "Hold Info", {{"status", 1}}), 403, forbidden("Hold & Pending")},
            {"upload checklist", "custom/getUploadSale", Json::object(), 403,
             forbidden("Sale Report")},
            {"current stock", "custom/getCurrentStock", Json::object(), 403,
             forbidden("Current Stock")},
            {"stock audits", "common/getAll",
             listQuery("StockAudit", "Audit Info", {{"status", 1}}), 403,
             forbidden("Current Stock")},
            {"staff list", "common/getAll", listQuery("AdminStaff", "Staff", {{"status", 1}}), 403,
             forbidden("Login Controls")},
        });
    // Sale bills are still listed on the Sale page; the catalogue stays open to every page.
    expectAnswered("common/getAll", listQuery("SaleInvoice", "Sale Info", {{"status", 1}}), sales,
                   "sale bills");
    // Models are needed by many forms, so this list must pass even with the stock and report pages
    // denied.
    expectAnswered("common/getAll", listQuery("ProductModel", "Model Info", {{"status", 1}}), sales,
                   "models");
}
