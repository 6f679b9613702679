/*
 * Describes a bill as two records: hand-typed lines, and the bill that nests them together with a
 * whole member. The using-declarations at the end lift the bill and its reader into
 * kovanta::records but not Stock, a name that the onHold namespace uses as well for a different
 * type. Code outside has to write otherSale::Stock for a line of this bill.
 */
#pragma once

#include "app/dataModels/core/record.h"
#include "app/dataModels/memberInfo.h"
#include "app/dataModels/singleValue.h"

#include <optional>

namespace kovanta::records::otherSale {

using MemberId = MemberInfo;
using FinanceCompany = SingleValue;

// One hand-typed line of goods that are not stock units.
struct Stock : Record<Stock>
{
    // The line has no id and no nested product, so these texts are what identifies the goods.
    std::string otherProduct;
    std::string otherDescription;
    std::string otherHsnCode;
    std::string otherSku;
    std::int64_t gstPercent = 0;
    // This amount and the next three have the names that the saleBillSums template reads, so it
    // accepts a vector of these lines; renaming one would stop that from compiling.
    double saleBasicPrice = 0;
    double saleGstAmount = 0;
    double saleDiscount = 0;
    double sellingPrice = 0;
    std::string currentStatus; // the bill writes "soldOut"

    static constexpr auto fields()
    {
        using T = Stock;
        return std::tuple{field("otherProduct", &T::otherProduct),
                          field("otherDescription", &T::otherDescription),
                          field("otherHsnCode", &T::otherHsnCode),
                          field("otherSku", &T::otherSku),
                          field("gstPercent", &T::gstPercent),
                          field("saleBasicPrice", &T::saleBasicPrice),
                          field("saleGstAmount", &T::saleGstAmount),
                          field("saleDiscount", &T::saleDiscount),
                          field("sellingPrice", &T::sellingPrice),
                          field("currentStatus", &T::currentStatus)};
    }
};

// A saved bill of other goods. Its totals are real numbers: the bill is saved with
// two-decimal amounts, so a whole-number reading would refuse every list holding one.
struct OtherSale : Record<OtherSale>
{
    std::string id;
    MemberId memberId;
    // A count, so it stays an integer while the amounts below are doubles.
    std::int64_t finalQty = 0;
    double finalBasicPrice = 0;
    double finalGstAmount = 0;
    double finalSubTotal = 0;
    double finalNetAmount = 0;
    // Kept as text, unlike the totals around it, so it has to be parsed before any arithmetic.
    std::string finalRoundOff;
    DateTime invDate;
    std::string invNumberDisplay;
    double invDiscount = 0;
    std::string gstType;
    // The one field marked defaultWhenMissing() below. An empty vector therefore does not show
    // whether the JSON had an empty list or no list at all.
    std::vector<Stock> stock; // missing or null: no lines
    bool isGstBilling = false;
    std::int64_t status = 0;
    DateTime createdAt;
    DateTime updatedAt;
    // Empty when the bill names no finance company, so test it before reading the value.
    std::optional<FinanceCompany> financeCompany;

    static constexpr auto fields()
    {
        using T = OtherSale;
        // The order here is the key order, which differs from the usual id-to-updatedAt run in one
        // way: "financeCompany" comes after "updatedAt".
        return std::tuple{field("_id", &T::id),
                          field("memberId", &T::memberId),
                          field("finalQty", &T::finalQty),
                          field("finalBasicPrice", &T::finalBasicPrice),
                          field("finalGstAmount", &T::finalGstAmount),
                          field("finalSubTotal", &T::finalSubTotal),
                          field("finalNetAmount", &T::finalNetAmount),
                          field("finalRoundOff", &T::finalRoundOff),
                          field("invDate", &T::invDate),
                          field("invNumberDisplay", &T::invNumberDisplay),
                          field("invDiscount", &T::invDiscount),
                          field("gstType", &T::gstType),
                          field("stock", &T::stock).defaultWhenMissing(),
                          field("isGstBilling", &T::isGstBilling),
                          field("status", &T::status),
                          field("createdAt", &T::createdAt),
                          field("updatedAt", &T::updatedAt),
                          field("financeCompany", &T::financeCompany)};
    }
};

// The JSON literal null (a search with no match) gives an empty list.
RecordResult<std::vector<OtherSale>> otherSaleFromJson(std::string_view text);

} // namespace kovanta::records::otherSale

namespace kovanta::records {
using otherSale::OtherSale;
using otherSale::otherSaleFromJson;
} // namespace kovanta::records
