// Corrections of saved sale bills and the settling of pending ones: "custom/returnOnHold",
// "custom/addSaleLater", "custom/deleteSaleSingle", "custom/cancelInvoice" and
// "custom/savePayment".
#include "apiError.h"
#include "memberEntries.h"
#include "moneyRounding.h"
#include "moneyRules.h"
#include "recordValues.h"
#include "shopBackend.h"

#include <algorithm>

namespace kovanta::devserver {

namespace {

// The five commands here answer with a message alone; none of them returns a "data" member.
Json message(const std::string &text)
{
    return {{"message", text}};
}

// The GST percent a sale cart splits the unit's price at: its model's product type's, or the
// unit's own when the catalogue no longer holds them.
std::int64_t cartGstPercent(const DocumentStore &store, const Json &unit)
{
    // When the model is unknown, the type lookup is skipped and stays null, so one test on type
    // covers both a missing model and a missing product type.
    const Json *model = store.findById("ProductModel", textAt(unit, "product"));
    const Json *type =
        model ? store.findById("ProductType", textAt(*model, "productType")) : nullptr;
    return std::int64_t(numberAt(type ? *type : unit, "gstPercent"));
}

} // namespace

// The bill's quantity, sums, net amount and round-off from its units' sale amounts, counted
// as a first save counts its cart: each unit's amounts as its cart line had them, unrounded.
Json ShopBackend::billTotalsOf(const std::vector<std::string> &unitIds) const
{
    // Callers must store a unit's sale amounts before asking for totals, because the figures are
    // read from the unit records and not from the request. An id without a record adds nothing to
    // the sums.
    std::vector<SaleLineAmounts> lines;
    for (const auto &id : unitIds) {
        if (const Json *unit = m_store.findById("PurchaseStock", id)) {
            // The order is basic price, GST, discount, selling price. Swapping two of them would
            // still compile and would give wrong totals.
            const SaleLineAmounts kept{
                numberAt(*unit, "saleBasicPrice"), numberAt(*unit, "saleGstAmount"),
                numberAt(*unit, "saleDiscount"), numberAt(*unit, "sellingPrice")};
            lines.push_back(money::saleCartLineOf(kept, cartGstPercent(m_store, *unit)));
        }
    }
    const money::SaleBillSums sums = money::saleBillSums(lines);
    // The unit list is returned with the totals so that one update writes both, and a bill never
    // holds the new list beside the old sums.
    return {{"stock", unitIds},
            {"finalQty", std::int64_t(unitIds.size())},
            {"finalBasicPrice", sums.basicPrice},
            {"finalGstAmount", sums.gstAmount},
            {"finalSubTotal", sums.subTotal},
            {"invDiscount", sums.discount},
            {"finalNetAmount", sums.netAmount},
            {"finalRoundOff", roundOffText(sums.netAmount, sums.subTotal)}};
}

// A unit leaves a bill: back in stock, its holds closed.
void ShopBackend::restock(const std::string &unitId)
{
    // Returning quietly lets cancelInvoice go on with the bill's other units when one id has no
    // record.
    if (m_store.findById("PurchaseStock", unitId) == nullptr)
        return;
    m_store.update("PurchaseStock", unitId, {{"currentStatus", "inStock"}}, "");
    for (const auto &hold : m_store.find("OnHold", {{"stock", unitId}, {"status", 1}}))
        m_store.update("OnHold", hold["_id"].get<std::string>(), {{"status", 0}}, "");
}

// Takes the unit off each live bill that lists it. A bill of units A and B that loses A is
// totalled again for B alone; a bill that held only A is closed with status 0 instead of being
// saved with no units.
void ShopBackend::dropFromSaleBill(const std::string &unitId)
{
    for (const auto &bill : m_store.find("SaleInvoice", {{"stock", unitId}, {"status", 1}})) {
        std::vector<std::string> lines = idsOf(valueAt(bill, "stock"));
        // Unlike an erase of one found position, this removes the id wherever it occurs in the
        // list.
        lines.erase(std::remove(lines.begin(), lines.end(), unitId), lines.end());
        m_store.update("SaleInvoice", textAt(bill, "_id"),
                       lines.empty() ? Json{{"status", 0}} : billTotalsOf(lines), "");
    }
}

// Finds the bill named by "invId" or refuses the request. The result refers to the record findById
// points at, so callers copy the bill's id and unit list before their first write to the store.
const Json &ShopBackend::liveBill(const Json &body)
{
    const Json *bill = m_store.findById("SaleInvoice", textAt(body, "invId"));
    if (!isLive(bill))
        throw validationError("Sale Invoice Not Found");
    return *bill;
}

// Both the hold and its unit are checked before the first write. The unit named in the request
// must be the one the hold was made for, otherwise closing one hold could put a different unit
// back in stock.
Json ShopBackend::returnOnHold(const Json &body, const Session *)
{
    const std::string holdId = textAt(body, "useId");
    const Json *hold = m_store.findById("OnHold", holdId);
    if (!isLive(hold))
        throw validationError("OnHold Not Found");
    const std::string unitId = textAt(body, "stockId");
    if (unitId.empty() || valueAt(*hold, "stock") != unitId)
        throw validationError("Stock Not On Hold");
    m_store.update("OnHold", holdId, {{"status", 0}}, "");
    m_store.update("PurchaseStock", unitId, {{"currentStatus", "inStock"}}, "");
    // The unit may also stand on a live sale bill. Without this step it would be in stock and
    // still count in that bill's totals.
    dropFromSaleBill(unitId);
    return message("Stock Returned Successfully");
}

// Adds one more unit to a bill that is already saved. The unit must be live and "inStock", so one
// that is sold or on hold is refused.
Json ShopBackend::addSaleLater(const Json &body, const Session *)
{
    const std::string billId = textAt(body, "useUpdateWhere");
    const Json *bill = m_store.findById("SaleInvoice", billId);
    if (!isLive(bill))
        throw validationError("Sale Invoice Not Found");
    const std::string unitId = textAt(body, "productId");
    const Json *unit = unitId.empty() ? nullptr : m_store.findById("PurchaseStock", unitId);
    if (!isLive(unit) || valueAt(*unit, "currentStatus") != "inStock")
        throw validationError("Stock Not Available");
    const SaleLineAmounts amounts = saleLineAmounts(body);
    // The list and the date are copied out of the bill now, before the updates below write to the
    // store.
    std::vector<std::string> lines = idsOf(valueAt(*bill, "stock"));
    const std::string invDate = textAt(*bill, "invDate");
    const std::string status = textAt(body, "currentStatus");
    // This write must come before billTotalsOf, which reads the amounts back from the unit. The
    // sale date is the bill's own, not today's. A request without a status sells the unit as
    // "soldOut", and hideSku is set only by a literal true.
    m_store.update("PurchaseStock", unitId,
                   {{"currentStatus", status.empty() ? "soldOut" : status},
                    {"saleDate", invDate},
                    {"saleBasicPrice", amounts.saleBasicPrice},
                    {"saleGstAmount", amounts.saleGstAmount},
                    {"saleDiscount", amounts.saleDiscount},
                    {"sellingPrice", amounts.sellingPrice},
                    {"hideSku", valueAt(body, "hideSku") == true}},
                   "");
    lines.push_back(unitId);
    m_store.update("SaleInvoice", billId, billTotalsOf(lines), "");
    return message("Sale Item Saved Successfully");
}

// Removes one unit and keeps the bill. With units A and B, deleting A leaves B and its totals; a
// bill with one unit left is refused, since only cancelInvoice may end a bill on request.
Json ShopBackend::deleteSaleSingle(const Json &body, const Session *)
{
    const Json &bill = liveBill(body);
    const std::string billId = textAt(bill, "_id");
    std::vector<std::string> lines = idsOf(valueAt(bill, "stock"));
    const std::string unitId = textAt(body, "stockId");
    const auto found = std::find(lines.begin(), lines.end(), unitId);
    if (found == lines.end())
        throw validationError("Stock Not In Invoice");
    if (lines.size() == 1)
        throw validationError("Cancel The Invoice Instead");
    lines.erase(found);
    // The totals that follow are built from the shortened list, so the unit going back into stock
    // no longer counts in them.
    restock(unitId);
    m_store.update("SaleInvoice", billId, billTotalsOf(lines), "");
    return message("Sale Item Deleted Successfully");
}

// The ids in "stockIds" serve only as a check: one that is not on the bill refuses the whole
// request before anything is written.
Json ShopBackend::cancelInvoice(const Json &body, const Session *)
{
    const Json &bill = liveBill(body);
    const std::string billId = textAt(bill, "_id");
    const std::vector<std::string> lines = idsOf(valueAt(bill, "stock"));
    for (const auto &id : idsOf(valueAt(body, "stockIds"))) {
        if (std::find(lines.begin(), lines.end(), id) == lines.end())
            throw validationError("Stock Not In Invoice");
    }
    // Every unit of the bill goes back, whichever were named.
    for (const auto &id : lines)
        restock(id);
    // Only the status is written, so the cancelled bill is closed by its status and not removed.
    m_store.update("SaleInvoice", billId, {{"status", 0}}, "");
    return message("Sale Invoice Cancelled Successfully");
}

// Settles a pending bill in two stages: everything is checked and prepared first, then the ledger
// entries and the bill are written.
Json ShopBackend::savePayment(const Json &body, const Session *)
{
    const Json &bill = liveBill(body);
    // A second settlement would store the ledger entries twice, so a paid bill is refused.
    if (valueAt(bill, "isPaymentReceived") == true)
        throw validationError("Payment Already Received");
    const std::string billId = textAt(bill, "_id");
    const Json &info = valueAt(body, "invInfo");
    if (!info.is_object())
        throw validationError("invInfo is Required");
    const Json &entries = valueAt(body, "paymentLogs");
    // A request without paymentLogs is accepted and simply adds no ledger entries.
    if (!entries.is_null() && !entries.is_array())
        throw validationError("paymentLogs Must Be a List");
    // Every entry is a ledger record with its amount, checked before the first is stored.
    std::vector<Json> ledger;
    if (entries.is_array()) {
        for (const auto &entry : entries) {
            if (!entry.is_object())
                throw validationError("paymentLogs Entry Must Be an Object");
            refuseEntryWithoutMember(m_store, "MemberTransaction", entry, /*isNew=*/true);
            // The entry is copied with the fields it came with; only the amount, as amountAt reads
            // it, and the profile image are replaced.
            Json record = entry;
            record["transAmount"] = amountAt(entry, "transAmount");
            record["profileImage"] = "";
            ledger.push_back(std::move(record));
        }
    }
    // The settled bill: its sub-total less the additional discount, and the net amount that
    // follows, checked against the bill before anything is written.
    checkSettledFigures(bill, info);
    Json written = Json::object();
    // Only these keys are taken from the request. Anything else in invInfo, such as a unit list,
    // is ignored and cannot change the bill.
    for (const char *key : {"invDiscount", "finalSubTotal", "finalNetAmount", "finalRoundOff",
                            "isPaymentReceived", "paymentLogs"}) {
        if (info.contains(key))
            written[key] = info[key];
    }
    // The three amounts are replaced by what amountAt makes of them, while finalRoundOff stays as
    // sent. A key that was not sent is not added, so the bill's value stands.
    for (const char *key : {"invDiscount", "finalSubTotal", "finalNetAmount"}) {
        if (written.contains(key))
            written[key] = amountAt(info, key);
    }
    // Set after the copy above, so a false sent in invInfo cannot leave a settled bill pending.
    written["isPaymentReceived"] = true;
    for (const Json &record : ledger)
        m_store.insert("MemberTransaction", record, "");
    m_store.update("SaleInvoice", billId, written, "");
    return message("Payment Info Saved Successfully");
}

} // namespace kovanta::devserver
