#pragma once

#include "app/dataModels/saleInvoice.h"
#include "billRowHead.h"

#include <QString>
#include <QVariantMap>
#include <vector>

// The texts of a saved sale bill as its list rows show it (the sale list's two tabs, the
// pending bills of Hold & Pending). Rows only lay these out.
struct SaleBillLineTexts
{
    QString stockId;     // the unit's "_id"
    QString title;       // the model name
    QString imageName;   // the model's picture; empty: a text avatar of the title
    QString sku;         // as stored (a tap copies it)
    QString brandColour; // "Samsung | Blue"
    QString amounts;     // "12711.02 + 2287.98[18%] - 0.0 = 14999.0"
    // "Delete Item", or "Cancel Invoice" for a bill's only line; empty: no delete button.
    QString deleteTooltip;
    QString info; // "Samsung | Galaxy A15 | Blue | 18%" (after "sku | ")
};

struct SaleBillRowTexts : BillRowHead
{
    QString serverDate; // "invDate" as the server sent it
    QString totals;     // "25422.04 + 4575.96 - 0.0 = 29998.0" ("... = 29998.0" for pending)
    bool showsPaymentInfo = false;
    bool editable = false; // "Add New" and "Edit" of a saved bill
    std::vector<SaleBillLineTexts> lines;
};

// Where the bill is listed: the sale list corrects saved bills (line deletes, "Add New",
// "Edit", "Payment Info" once paid); a pending bill only opens its payment form.
enum class SaleBillRowUse { saleList, pending };

SaleBillRowTexts saleBillRowTexts(const kovanta::records::SaleInvoice &bill,
                                  SaleBillRowUse use = SaleBillRowUse::saleList);
// The same as a map for QML: the head's keys, the rest, and "lines" a list of maps with the
// line keys above.
QVariantMap saleBillRowMap(const SaleBillRowTexts &row);
