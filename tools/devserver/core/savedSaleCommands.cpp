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

Json message(const std::string &text)
{
    return {{"message", text}};
}

} // namespace

// The bill's quantity, sums, net amount and round-off from its units' sale amounts.
Json ShopBackend::billTotalsOf(const std::vector<std::string> &unitIds) const
{
    double basic = 0, gst = 0, discount = 0, sub = 0;
    for (const auto &id : unitIds) {
        if (const Json *unit = m_store.findById("PurchaseStock", id)) {
            basic += numberAt(*unit, "saleBasicPrice");
            gst += numberAt(*unit, "saleGstAmount");
            discount += numberAt(*unit, "saleDiscount");
            sub += numberAt(*unit, "sellingPrice");
        }
    }
    const double total = roundTo(sub, 2);
    const double net = roundTo(total, 0);
    return {{"stock", unitIds},
            {"finalQty", std::int64_t(unitIds.size())},
            {"finalBasicPrice", roundTo(basic, 2)},
            {"finalGstAmount", roundTo(gst, 2)},
            {"finalSubTotal", total},
            {"invDiscount", roundTo(discount, 2)},
            {"finalNetAmount", net},
            {"finalRoundOff", roundOffText(net, total)}};
}

// A unit leaves a bill: back in stock, its holds closed.
void ShopBackend::restock(const std::string &unitId)
{
    if (m_store.findById("PurchaseStock", unitId) == nullptr)
        return;
    m_store.update("PurchaseStock", unitId, {{"currentStatus", "inStock"}}, "");
    for (const auto &hold : m_store.find("OnHold", {{"stock", unitId}, {"status", 1}}))
        m_store.update("OnHold", hold["_id"].get<std::string>(), {{"status", 0}}, "");
}

void ShopBackend::dropFromSaleBill(const std::string &unitId)
{
    for (const auto &bill : m_store.find("SaleInvoice", {{"stock", unitId}, {"status", 1}})) {
        std::vector<std::string> lines = idsOf(valueAt(bill, "stock"));
        lines.erase(std::remove(lines.begin(), lines.end(), unitId), lines.end());
        m_store.update("SaleInvoice", textAt(bill, "_id"),
                       lines.empty() ? Json{{"status", 0}} : billTotalsOf(lines), "");
    }
}

const Json &ShopBackend::liveBill(const Json &body)
{
    const Json *bill = m_store.findById("SaleInvoice", textAt(body, "invId"));
    if (!isLive(bill))
        throw validationError("Sale Invoice Not Found");
    return *bill;
}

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
    dropFromSaleBill(unitId);
    return message("Stock Returned Successfully");
}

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
    std::vector<std::string> lines = idsOf(valueAt(*bill, "stock"));
    const std::string invDate = textAt(*bill, "invDate");
    const std::string status = textAt(body, "currentStatus");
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
    restock(unitId);
    m_store.update("SaleInvoice", billId, billTotalsOf(lines), "");
    return message("Sale Item Deleted Successfully");
}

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
    m_store.update("SaleInvoice", billId, {{"status", 0}}, "");
    return message("Sale Invoice Cancelled Successfully");
}

Json ShopBackend::savePayment(const Json &body, const Session *)
{
    const Json &bill = liveBill(body);
    if (valueAt(bill, "isPaymentReceived") == true)
        throw validationError("Payment Already Received");
    const std::string billId = textAt(bill, "_id");
    const Json &info = valueAt(body, "invInfo");
    if (!info.is_object())
        throw validationError("invInfo is Required");
    const Json &entries = valueAt(body, "paymentLogs");
    if (!entries.is_null() && !entries.is_array())
        throw validationError("paymentLogs Must Be a List");
    // Every entry is a ledger record with its amount, checked before the first is stored.
    std::vector<Json> ledger;
    if (entries.is_array()) {
        for (const auto &entry : entries) {
            if (!entry.is_object())
                throw validationError("paymentLogs Entry Must Be an Object");
            refuseEntryWithoutMember(m_store, "MemberTransaction", entry, /*isNew=*/true);
            Json record = entry;
            record["transAmount"] = amountAt(entry, "transAmount");
            record["profileImage"] = "";
            ledger.push_back(std::move(record));
        }
    }
    // The settled bill: its sub-total less the additional discount, and the net amount, not
    // below zero.
    Json written = Json::object();
    for (const char *key : {"invDiscount", "finalSubTotal", "finalNetAmount", "finalRoundOff",
                            "isPaymentReceived", "paymentLogs"}) {
        if (info.contains(key))
            written[key] = info[key];
    }
    for (const char *key : {"invDiscount", "finalSubTotal", "finalNetAmount"}) {
        if (written.contains(key))
            written[key] = amountAt(info, key);
    }
    written["isPaymentReceived"] = true;
    for (const Json &record : ledger)
        m_store.insert("MemberTransaction", record, "");
    m_store.update("SaleInvoice", billId, written, "");
    return message("Payment Info Saved Successfully");
}

} // namespace kovanta::devserver
