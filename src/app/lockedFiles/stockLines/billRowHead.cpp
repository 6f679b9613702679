/*
 * Turns either kind of bill record into the ready-made texts of its row, then packs them as a map
 * for QML. The public overloads only pick the record type; one template does the work, so both
 * kinds of row are formatted alike. It sets every field of the head, so a reused head keeps
 * nothing from an earlier bill.
 */
#include "billRowHead.h"

#include "app/dataModels/otherSale.h"
#include "app/dataModels/saleInvoice.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"
#include "app/lockedFiles/utils/stdText.h"

namespace {
// Both kinds of bill keep these under the same names.
template <class Bill> void fillFrom(BillRowHead &head, const Bill &bill)
{
    head.billId = textOf(bill.id);
    // The date is made into text once, and day, month and year are each taken from that text. A
    // part that cannot be produced is left empty.
    const QString date = textOf(bill.invDate.toString());
    head.day = myNowOnlyDateForUser(date).value_or(QString());
    head.month = myNowOnlyMonthForUser(date).value_or(QString());
    head.year = myNowOnlyYearForUser(date).value_or(QString());
    head.gstMark = bill.isGstBilling;
    head.name = textOf(bill.memberId.memberName);
    head.contact = textOf(bill.memberId.memberContact);
    head.email = textOf(bill.memberId.memberEmail);
    head.invoice = textOf(bill.invNumberDisplay);
    head.quantity = QString::number(bill.finalQty) + QStringLiteral(" PC");
    // The amount becomes decimal text before the Indian price format is applied; no result leaves
    // the field empty.
    head.netAmount = indianPriceFormat(decimalText(bill.finalNetAmount)).value_or(QString());
    // The finance company is optional, so it is tested before its name is read.
    head.finance = bill.financeCompany ? textOf(bill.financeCompany->valueName) : QString();
}
} // namespace

// The header only forward-declares the record types, so the template stays here, where their full
// definitions are included.
void fillBillRowHead(BillRowHead &head, const kovanta::records::saleInvoice::SaleInvoice &bill)
{
    fillFrom(head, bill);
}

void fillBillRowHead(BillRowHead &head, const kovanta::records::otherSale::OtherSale &bill)
{
    fillFrom(head, bill);
}

QVariantMap billRowHeadMap(const BillRowHead &head)
{
    // The keys are plain strings that the compiler does not tie to the struct, so a field added to
    // BillRowHead reaches QML only when it is added here too.
    return {
        {QStringLiteral("billId"), head.billId},       {QStringLiteral("day"), head.day},
        {QStringLiteral("month"), head.month},         {QStringLiteral("year"), head.year},
        {QStringLiteral("gstMark"), head.gstMark},     {QStringLiteral("name"), head.name},
        {QStringLiteral("contact"), head.contact},     {QStringLiteral("email"), head.email},
        {QStringLiteral("invoice"), head.invoice},     {QStringLiteral("quantity"), head.quantity},
        {QStringLiteral("netAmount"), head.netAmount}, {QStringLiteral("finance"), head.finance}};
}
