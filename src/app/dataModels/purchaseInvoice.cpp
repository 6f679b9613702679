/*
 * Reads JSON text as a list of purchase bills and holds the one explicit instantiation of Record
 * for PurchaseInvoice.
 */
#include "app/dataModels/purchaseInvoice.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::purchaseInvoice::PurchaseInvoice>;

namespace kovanta::records::purchaseInvoice {

RecordResult<std::vector<PurchaseInvoice>> purchaseInvoiceFromJson(std::string_view text)
{
    return readRecordList<PurchaseInvoice>(text);
}

} // namespace kovanta::records::purchaseInvoice
