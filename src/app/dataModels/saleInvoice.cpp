/*
 * Reads JSON text as a list of sale bills and explicitly instantiates the Record base of
 * SaleInvoice.
 */
#include "app/dataModels/saleInvoice.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::saleInvoice::SaleInvoice>;

namespace kovanta::records::saleInvoice {

RecordResult<std::vector<SaleInvoice>> saleInvoiceFromJson(std::string_view text)
{
    return readRecordList<SaleInvoice>(text);
}

} // namespace kovanta::records::saleInvoice
