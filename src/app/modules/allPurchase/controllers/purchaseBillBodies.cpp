/*
 * Builds the JSON bodies for four corrections of a saved bill: editing it, cancelling it, deleting
 * one unit and adding one. The functions only turn their arguments into JSON and keep no state.
 * Json is the ordered kind, so keys stay in the order written here, and moving a pair changes the
 * body.
 */
#include "purchaseBillBodies.h"

#include "app/lockedFiles/stockLines/cartLines.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
} // namespace

Json invoiceEditBody(const QString &billId, const InvoiceEditTexts &texts)
{
    // The amounts go as text like the rest: a typed discount of 50 is sent as "50", not as a
    // number.
    return {{"actionType", "editInvoice"},
            {"invId", billId.toStdString()},
            {"stockId", ""},
            {"skipMiddleWare", true},
            {"invDate", texts.invDate.toStdString()},
            {"invNumber", texts.invNumber.toStdString()},
            {"invDiscount", texts.invDiscount.toStdString()},
            {"invAddCharges", texts.invAddCharges.toStdString()}};
}

Json invoiceCancelBody(const QString &billId, const std::vector<std::string> &stockIds,
                       const std::string &transactionId)
{
    // The ids become a JSON array in the order given; an empty vector goes as [].
    return {{"skipMiddleWare", true},
            {"invId", billId.toStdString()},
            {"stockIds", stockIds},
            {"transactionId", transactionId}};
}

Json lineDeleteBody(const QString &billId, const QString &stockId)
{
    return {{"actionType", "deleteSingle"},
            {"skipMiddleWare", true},
            {"invId", billId.toStdString()},
            {"stockId", stockId.toStdString()}};
}

Json addUnitBody(const QString &billId, const PurchaseCart &unit)
{
    // Of the product only its id is sent. The price parts are copied from the cart line and not
    // worked out here, so they must be filled in before the call.
    return {{"actionType", "addSingle"},
            {"product", unit.product.id},
            {"pcolor", unit.pcolor},
            {"sku", unit.sku},
            {"gstPercent", unit.gstPercent},
            {"basicPrice", unit.basicPrice},
            {"gstAmount", unit.gstAmount},
            {"costPrice", unit.costPrice},
            {"purchaseSource", "Vendor"},
            {"invId", billId.toStdString()},
            {"stockId", ""},
            {"skipMiddleWare", true}};
}
