#pragma once

#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

struct PurchaseCart;

// The bodies of the saved-bill corrections, in the order the server reads their keys.

// The four typed texts of the bill edit form; the date as "y-MM-dd".
struct InvoiceEditTexts
{
    QString invDate;
    QString invNumber;
    QString invDiscount;
    QString invAddCharges;
};
// "custom/modifyPurchase" "editInvoice": the texts as typed.
nlohmann::ordered_json invoiceEditBody(const QString &billId, const InvoiceEditTexts &texts);
// "custom/cancelPurchaseInvoice": the units in the bill's order and the bill's ledger entry.
nlohmann::ordered_json invoiceCancelBody(const QString &billId,
                                         const std::vector<std::string> &stockIds,
                                         const std::string &transactionId);
// "custom/modifyPurchase" "deleteSingle": one unit out of a bill of several.
nlohmann::ordered_json lineDeleteBody(const QString &billId, const QString &stockId);
// "custom/modifyPurchase" "addSingle": a unit bought later on the bill, its price already
// split; always from a vendor, since a bill names no party type.
nlohmann::ordered_json addUnitBody(const QString &billId, const PurchaseCart &unit);
