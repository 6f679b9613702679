/*
 * Reads JSON text as a list of PaymentMethods and instantiates the Record base for that type,
 * which a program may do once.
 */
#include "app/dataModels/paymentMethods.h"

#include "app/dataModels/core/recordCodec.h"

template struct kovanta::records::Record<kovanta::records::paymentMethods::PaymentMethods>;

namespace kovanta::records::paymentMethods {

RecordResult<std::vector<PaymentMethods>> paymentMethodsFromJson(std::string_view text)
{
    return readRecordList<PaymentMethods>(text);
}

} // namespace kovanta::records::paymentMethods
