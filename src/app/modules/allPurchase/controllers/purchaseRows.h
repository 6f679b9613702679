#pragma once

#include "app/dataModels/purchaseInvoice.h"
#include "app/dataModels/stockProduct.h"

#include <QVariantMap>

// The texts of the purchase page's rows; the rows only lay these out.

// A saved bill: "billId", "serverDate" ("invDate" for the date block), "name",
// "contact", "invoice", "quantity" ("2 PC"), "netAmount" ("₹29,500.00").
QVariantMap purchaseBillRow(const kovanta::records::PurchaseInvoice &bill);
// A temporary unit: "unitId", "serverDate" (its "purchaseDate"), "title" (the model
// name), "brandColour" ("Nova | Black | "), "currentStatus" (its status word), "sku",
// "trueValue" (in rupees).
QVariantMap tempUnitRow(const kovanta::records::StockProduct &unit);
