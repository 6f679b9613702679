#pragma once

#include "app/dataModels/core/record.h"
#include "app/dataModels/layouts/productLayouts.h"
#include "app/dataModels/layouts/productTypeLayouts.h"
#include "app/dataModels/layouts/stockLayouts.h"
#include "app/dataModels/memberInfo.h"
#include "app/dataModels/memberTransaction.h"
#include "app/dataModels/singleValue.h"

namespace kovanta::records::purchaseInvoice {

using MemberId = MemberInfo;
using Pcolor = SingleValue;
using ProductType = layouts::ProductTypeWithoutFlag;
// Beside purchase bills a unit's model has "pcolors" last.
using Product = layouts::Product<ProductType, layouts::PcolorsAt::last>;
using Stock = layouts::StockOrderA<Product>;
using Transaction = memberTransaction::Transaction;

// A saved bill of units bought from a vendor or taken in from a barter firm.
struct PurchaseInvoice : Record<PurchaseInvoice>
{
    std::string id;
    MemberId memberId;
    std::int64_t finalQty = 0;
    double finalBasicPrice = 0;
    double finalGstAmount = 0;
    double finalSubTotal = 0;
    double finalNetAmount = 0; // whole rupees, held as a real number
    std::string finalRoundOff; // "+0.4" when above zero
    DateTime invDate;
    std::string invNumber; // the vendor's bill number as typed: text, unlike a sale bill's
    double invDiscount = 0;
    double invAddCharges = 0;
    Transaction transaction; // its "_id" is what a cancellation sends
    std::string gstType;     // "IGST", "SGST" or "UGST"
    std::vector<Stock> stock;
    bool invModified = false;
    std::int64_t status = 0;
    DateTime createdAt;
    DateTime updatedAt;

    static constexpr auto fields()
    {
        using T = PurchaseInvoice;
        return std::tuple{field("_id", &T::id),
                          field("memberId", &T::memberId),
                          field("finalQty", &T::finalQty),
                          field("finalBasicPrice", &T::finalBasicPrice),
                          field("finalGstAmount", &T::finalGstAmount),
                          field("finalSubTotal", &T::finalSubTotal),
                          field("finalNetAmount", &T::finalNetAmount),
                          field("finalRoundOff", &T::finalRoundOff),
                          field("invDate", &T::invDate),
                          field("invNumber", &T::invNumber),
                          field("invDiscount", &T::invDiscount),
                          field("invAddCharges", &T::invAddCharges),
                          field("transaction", &T::transaction),
                          field("gstType", &T::gstType),
                          field("stock", &T::stock),
                          field("invModified", &T::invModified),
                          field("status", &T::status),
                          field("createdAt", &T::createdAt),
                          field("updatedAt", &T::updatedAt)};
    }
};

RecordResult<std::vector<PurchaseInvoice>> purchaseInvoiceFromJson(std::string_view text);

} // namespace kovanta::records::purchaseInvoice

namespace kovanta::records {
using purchaseInvoice::PurchaseInvoice;
using purchaseInvoice::purchaseInvoiceFromJson;
} // namespace kovanta::records
