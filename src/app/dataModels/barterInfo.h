/*
 * Describes one barter exchange as a record: fields() pairs each JSON key with the member that
 * holds its value, and the Record base receives the type itself so that shared code can use that
 * table. The aliases above the struct fix which layouts of product type, product and stock are
 * nested here, so a change of JSON shape in those parts is made there.
 */
#pragma once

#include "app/dataModels/core/record.h"
#include "app/dataModels/layouts/productLayouts.h"
#include "app/dataModels/layouts/productTypeLayouts.h"
#include "app/dataModels/layouts/stockLayouts.h"
#include "app/dataModels/memberInfo.h"
#include "app/dataModels/memberTransaction.h"
#include "app/dataModels/singleValue.h"

namespace kovanta::records::barterInfo {

using MemberId = MemberInfo;
using Pcolor = SingleValue;
using ProductType = layouts::ProductTypeWithoutFlag;
using Product = layouts::Product<ProductType, layouts::PcolorsAt::fourth>;
using Stock = layouts::StockOrderC<Product>;
using Transaction = memberTransaction::Transaction;

// One unit taken in from ("IN") or given out to ("OUT") a barter firm.
struct BarterInfo : Record<BarterInfo>
{
    std::string id;
    // Held as a whole MemberInfo, although the key reads like a bare id.
    MemberId memberId;
    DateTime barterDate;
    std::string barterType;  // "IN" or "OUT"
    Transaction transaction; // sent back whole when the exchange is cancelled
    Stock stock;             // exactly one unit, an object
    std::int64_t status = 0;
    DateTime createdAt;
    DateTime updatedAt;

    // A new member needs an entry here too; without one it compiles but has no JSON key.
    static constexpr auto fields()
    {
        using T = BarterInfo;
        return std::tuple{field("_id", &T::id),
                          field("memberId", &T::memberId),
                          field("barterDate", &T::barterDate),
                          field("barterType", &T::barterType),
                          field("transaction", &T::transaction),
                          field("stock", &T::stock),
                          field("status", &T::status),
                          field("createdAt", &T::createdAt),
                          field("updatedAt", &T::updatedAt)};
    }
};

RecordResult<std::vector<BarterInfo>> barterInfoFromJson(std::string_view text);

} // namespace kovanta::records::barterInfo

namespace kovanta::records {
using barterInfo::BarterInfo;
using barterInfo::barterInfoFromJson;
} // namespace kovanta::records
