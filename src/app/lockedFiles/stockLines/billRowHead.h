#pragma once

#include <QString>
#include <QVariantMap>

namespace kovanta::records::saleInvoice {
struct SaleInvoice;
}
namespace kovanta::records::otherSale {
struct OtherSale;
}

// What the row of a saved bill shows above its lines, whatever was sold (stock units or
// other goods). Rows only lay these out.
struct BillRowHead
{
    QString billId;
    QString day;   // "05"
    QString month; // "Mar"
    QString year;  // "2024"
    bool gstMark = false;
    QString name;
    QString contact;
    QString email;
    QString invoice;   // "invNumberDisplay"
    QString quantity;  // "2 PC"
    QString netAmount; // "₹29,998.00"
    QString finance;   // the finance company's name; empty for none
};

void fillBillRowHead(BillRowHead &head, const kovanta::records::saleInvoice::SaleInvoice &bill);
void fillBillRowHead(BillRowHead &head, const kovanta::records::otherSale::OtherSale &bill);
// The head as a map for QML, with the keys above ("billId", "day", ...).
QVariantMap billRowHeadMap(const BillRowHead &head);
