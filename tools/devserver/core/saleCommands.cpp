// "custom/saveSale": a sale bill, a hold or an exchange out of in-stock units.
#include "apiError.h"
#include "moneyRules.h"
#include "recordValues.h"
#include "shopBackend.h"

#include <algorithm>

namespace kovanta::devserver {

namespace {

// Besides choosing the records saveSale adds, the type is stored as the units' "currentStatus", so
// a new type here is also a new stock status.
bool isBillType(const std::string &type)
{
    return type == "soldOut" || type == "onHold" || type == "exchangedOut";
}

// "356938099000002 Is No Longer In Stock"; several SKUs joined by ", " and "Are".
std::string noLongerInStock(const std::vector<std::string> &skus)
{
    // The list must hold at least one SKU, which saveSale checks before calling.
    std::string named;
    for (const std::string &sku : skus)
        named += (named.empty() ? "" : ", ") + sku;
    return named + (skus.size() == 1 ? " Is" : " Are") + " No Longer In Stock";
}

} // namespace

// Checks the whole cart and the bill's figures first, then writes in this order: the member when
// the party is new, the bill, and for each unit its sale figures and its hold or exchange records.
// A refused cart thus leaves the store as it was.
Json ShopBackend::saveSale(const Json &body, const Session *)
{
    const Json &lines = valueAt(body, "finalCart");
    if (!lines.is_array() || lines.empty())
        throw validationError("finalCart is Required");
    const std::string billType = textAt(body, "billType");
    if (!isBillType(billType))
        throw validationError("Invalid billType");
    const std::string memberType = textAt(body, "memberType");
    if (memberType.empty())
        throw validationError("memberType is Required");
    const std::string contact = textAt(body, "memberContact");
    if (contact.empty())
        throw validationError("memberContact is Required");
    const std::string invDate = textAt(body, "invDate");
    if (invDate.empty())
        throw validationError("invDate is Required");

    // Every unit must still be in stock, and only once on the bill. Units sold, held or
    // deleted since they were put in the cart are named, so the cashier knows which to take out.
    std::vector<std::string> unitIds;
    std::vector<std::string> goneSkus;
    std::vector<SaleLineAmounts> amounts;
    for (const auto &line : lines) {
        const std::string id = line.is_object() ? textAt(line, "productId") : "";
        const Json *unit = id.empty() ? nullptr : m_store.findById("PurchaseStock", id);
        // A line without a usable id, an unknown unit and a unit listed twice are refused at once,
        // even when gone SKUs were already collected.
        if (unit == nullptr || std::find(unitIds.begin(), unitIds.end(), id) != unitIds.end())
            throw validationError("Stock Not Available");
        if ((*unit)["status"] != 1 || (*unit)["currentStatus"] != "inStock")
            goneSkus.push_back(textAt(*unit, "sku"));
        // unitIds and amounts grow together, so the same index means the same cart line when the
        // units are written. A gone unit is added too, so a second line with its id is still
        // caught as a duplicate.
        unitIds.push_back(id);
        amounts.push_back(saleLineAmounts(line));
    }
    if (!goneSkus.empty())
        throw validationError(noLongerInStock(goneSkus));
    // The bill's sums are the lines': none of them below zero.
    Json billAmounts = Json::object();
    for (const char *key :
         {"finalBasicPrice", "finalGstAmount", "finalSubTotal", "finalNetAmount", "invDiscount"})
        billAmounts[key] = amountAt(body, key);
    checkSaleBillFigures(body, lines);

    // This may insert a member, so it comes after the checks.
    const std::string memberId = billParty(body, memberType);

    std::int64_t number = 0;
    // The next number is one above the highest stored: 3 and 7 give 8, and no bills give 1. The
    // loop looks at no status, and bills whose number is no integer are passed over.
    for (const auto &bill : m_store.all("SaleInvoice")) {
        const Json &stored = valueAt(bill, "invNumber");
        if (stored.is_number_integer())
            number = std::max(number, stored.get<std::int64_t>());
    }
    ++number;
    const Json &finance = valueAt(body, "financeCompany");
    // The bill is handed unit ids alone; the amounts of each line go to its unit below.
    Json bill = {{"memberId", memberId},
                 {"finalQty", valueAt(body, "finalQty")},
                 {"finalBasicPrice", billAmounts["finalBasicPrice"]},
                 {"finalGstAmount", billAmounts["finalGstAmount"]},
                 {"finalSubTotal", billAmounts["finalSubTotal"]},
                 {"finalNetAmount", billAmounts["finalNetAmount"]},
                 {"finalRoundOff", textAt(body, "finalRoundOff")},
                 {"invDate", invDate},
                 {"invNumber", number},
                 {"invNumberDisplay", textAt(body, "regPrefix") + std::to_string(number)},
                 {"invDiscount", billAmounts["invDiscount"]},
                 {"gstType", textAt(body, "gstType")},
                 {"stock", unitIds},
                 {"invModified", false},
                 {"isGstBilling", valueAt(body, "isGstBilling") == true},
                 {"billingSession", ""},
                 {"isPaymentReceived", false},
                 {"paymentLogs", Json::array()},
                 {"financeCompany",
                  finance.is_string() && !finance.get_ref<const std::string &>().empty() ? finance
                                                                                         : Json()}};
    // The stored bill is kept because its "_id" is the answer and its "invNumberDisplay" goes into
    // the exchange entries.
    const Json saved = m_store.insert("SaleInvoice", bill, "");
    const std::string billId = saved["_id"].get<std::string>();

    for (std::size_t i = 0; i < unitIds.size(); ++i) {
        // Leaving "inStock" is what makes a later sale of the unit fail the check above. The sale
        // amounts come from the cart line at the same index, so each unit carries its own.
        m_store.update("PurchaseStock", unitIds[i],
                       {{"currentStatus", billType},
                        {"saleDate", invDate},
                        {"saleBasicPrice", amounts[i].saleBasicPrice},
                        {"saleGstAmount", amounts[i].saleGstAmount},
                        {"saleDiscount", amounts[i].saleDiscount},
                        {"sellingPrice", amounts[i].sellingPrice}},
                       "");
        // A sold unit needs no further record. A hold or an exchange adds its own per unit: two
        // units exchanged give two ledger entries and two "Barter" records.
        if (billType == "onHold") {
            m_store.insert("OnHold",
                           {{"memberId", memberId}, {"holdDate", invDate}, {"stock", unitIds[i]}},
                           "");
        } else if (billType == "exchangedOut") {
            // The exchange lists show the unit with the ledger entry of its value.
            const Json entry = m_store.insert(
                "MemberTransaction",
                {{"memberId", memberId},
                 {"transDate", invDate},
                 {"transAmount", amounts[i].sellingPrice},
                 {"transDescription", "Invoice #  " + saved["invNumberDisplay"].get<std::string>()},
                 {"transType", "Debit"},
                 {"transSource", "Barter"},
                 {"entryType", "Goods"},
                 {"profileImage", ""}},
                "");
            // Inserted after the ledger entry, whose "_id" it points to.
            m_store.insert("Barter",
                           {{"memberId", memberId},
                            {"barterDate", invDate},
                            {"barterType", "OUT"},
                            {"transaction", entry["_id"]},
                            {"stock", unitIds[i]}},
                           "");
        }
    }
    Json data;
    data["_id"] = billId;
    Json answer;
    answer["message"] = "Sale Info Saved Successfully";
    answer["data"] = std::move(data);
    return answer;
}

// Finds the bill's member, or makes one, and returns its id. Contact and type must both match: a
// contact known as one type gets a second member when billed as another. A member that is found is
// used as stored; the name, email and address of the body are then not written.
std::string ShopBackend::billParty(const Json &body, const std::string &memberType)
{
    const std::string contact = textAt(body, "memberContact");
    const Json partyWhere = {
        {"$and", {{{"memberContact", contact}}, {{"memberType", memberType}}, {{"status", 1}}}}};
    // Soft-deleted members do not match "status" 1, so their contact gets a new record; with
    // several matches the first is taken.
    const auto parties = m_store.find("MemberInfo", partyWhere);
    if (!parties.empty())
        return parties.front()["_id"].get<std::string>();
    // The store puts the keys in the member record's order.
    const Json member = {{"memberContact", contact},
                         {"memberType", memberType},
                         {"memberName", textAt(body, "memberName")},
                         {"memberEmail", textAt(body, "memberEmail")},
                         {"memberGst", textAt(body, "memberGst")},
                         {"memberAddress", textAt(body, "memberAddress")},
                         {"memberCity", textAt(body, "memberCity")},
                         {"memberState", textAt(body, "memberState")}};
    return m_store.insert("MemberInfo", member, "")["_id"].get<std::string>();
}

} // namespace kovanta::devserver
