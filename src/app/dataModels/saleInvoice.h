/*
 * Holds a sale bill as plain values and maps JSON keys to them. The fields() tuple pairs each key
 * with a member, and saleInvoiceFromJson returns a list of such records in a RecordResult. Member
 * and stock units are nested by value, through aliases that pick this record's own key layout.
 * Here ProductType has its flag first and Stock follows order B, so both are different types from
 * their namesakes in the purchaseInvoice namespace.
 */
#pragma once

#include "app/dataModels/layouts/productLayouts.h"
#include "app/dataModels/layouts/productTypeLayouts.h"
#include "app/dataModels/layouts/stockLayouts.h"
#include "app/dataModels/memberInfo.h"
#include "app/dataModels/memberTransaction.h"

namespace kovanta::records::saleInvoice {

using MemberId = MemberInfo;
using FinanceCompany = SingleValue;
using ProductType = layouts::ProductTypeWithFlag<layouts::FlagAt::first>;
using Product = layouts::Product<ProductType, layouts::PcolorsAt::fourth>;
using Stock = layouts::StockOrderB<Product>; // with "hideSku"
using Transaction = memberTransaction::Transaction;

// A saved sale bill, hold or exchange out.
struct SaleInvoice : Record<SaleInvoice>
{
    std::string id;
    MemberId memberId;
    std::int64_t finalQty = 0;
    double finalBasicPrice = 0;
    double finalGstAmount = 0;
    double finalSubTotal = 0;
    double finalNetAmount = 0;
    std::string finalRoundOff; // "+" before a positive round-off
    DateTime invDate;
    // An integer here, while PurchaseInvoice keeps its bill number as text, so code written for
    // one does not fit the other.
    std::int64_t invNumber = 0;
    std::string invNumberDisplay;
    double invDiscount = 0;
    std::string gstType; // "IGST", "SGST" or "UGST"
    std::vector<Stock> stock;
    bool invModified = false;
    bool isGstBilling = false;
    std::string billingSession;
    bool isPaymentReceived = false;
    // Kept as raw JSON values because the key of an entry can itself be a method id, which no
    // fixed fields() list could name beforehand.
    std::vector<JsonValue> paymentLogs; // {"second": x}, {"credit": y}, {methodId: z}
    std::int64_t status = 0;
    DateTime createdAt;
    DateTime updatedAt;
    // May be empty, unlike memberId above, so test for a value before reading it.
    std::optional<FinanceCompany> financeCompany;
    // PurchaseInvoice holds its transaction directly; code shared with it has to allow for a sale
    // bill that has none.
    std::optional<Transaction> transaction;

    // Inside a member function's body the class counts as complete, so pointers to its members can
    // be taken here.
    static constexpr auto fields()
    {
        using T = SaleInvoice;
        // The tuple's type follows from these entries, so adding, removing or reordering one
        // changes the return type without further edits.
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
                          field("invNumberDisplay", &T::invNumberDisplay),
                          field("invDiscount", &T::invDiscount),
                          field("gstType", &T::gstType),
                          field("stock", &T::stock),
                          field("invModified", &T::invModified),
                          field("isGstBilling", &T::isGstBilling),
                          field("billingSession", &T::billingSession),
                          field("isPaymentReceived", &T::isPaymentReceived),
                          field("paymentLogs", &T::paymentLogs),
                          field("status", &T::status),
                          field("createdAt", &T::createdAt),
                          field("updatedAt", &T::updatedAt),
                          field("financeCompany", &T::financeCompany),
                          field("transaction", &T::transaction)};
    }
};

RecordResult<std::vector<SaleInvoice>> saleInvoiceFromJson(std::string_view text);

} // namespace kovanta::records::saleInvoice

namespace kovanta::records {
using saleInvoice::SaleInvoice;
using saleInvoice::saleInvoiceFromJson;
} // namespace kovanta::records
