#pragma once

#include "app/dataModels/purchaseInvoice.h"
#include "app/dataModels/stockProduct.h"

#include <QVariantMap>

// The texts of the purchase page's rows; the rows only lay these out.

// A saved bill: "billId", "serverDate" ("invDate" for the date block), "name",
// "contact", "invoice", "quantity" ("2 PC"), "netAmount" ("₹29,500.00").
QVariantMap purchaseBillRow(const kovanta::records::PurchaseInvoice &bill);
// The body of a saved bill: "billId", "totals" ("25000.0 + 4500.0 = 29500.0"), "allInStock"
// and "lines", one map a unit line with "stockId", "title" (the model name), "imageName"
// (the model's picture, empty for none), "sku", "brandColour" ("Nova | Black | "),
// "currentStatus", "amounts" ("12500.0 + 2250.0[18%] = 14750.0") and "deleteTooltip".
QVariantMap purchaseBillBody(const kovanta::records::PurchaseInvoice &bill);
// Every unit of the bill is still in stock (a bill without units counts as such).
bool allUnitsInStock(const kovanta::records::PurchaseInvoice &bill);
// The delete button of a unit line: "Cancel Invoice" when it would leave the bill empty,
// else "Delete Item"; empty (no button) for a unit that has left the stock.
QString purchaseLineDeleteTooltip(std::size_t lineCount, bool allInStock,
                                  const std::string &currentStatus);
// A temporary unit: "unitId", "serverDate" (its "purchaseDate"), "title" (the model
// name), "brandColour" ("Nova | Black | "), "currentStatus" (its status word), "sku",
// "trueValue" (in rupees).
QVariantMap tempUnitRow(const kovanta::records::StockProduct &unit);
