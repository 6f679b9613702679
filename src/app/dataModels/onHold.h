/*
 * Joins a member, a hold date and one stock unit into a record. The aliases pick the product type,
 * product layout and unit order from the shared layouts, so changing one of them changes the JSON
 * shape of a hold.
 */
#pragma once

#include "app/dataModels/core/record.h"
#include "app/dataModels/layouts/productLayouts.h"
#include "app/dataModels/layouts/productTypeLayouts.h"
#include "app/dataModels/layouts/stockLayouts.h"
#include "app/dataModels/memberInfo.h"
#include "app/dataModels/singleValue.h"

namespace kovanta::records::onHold {

using MemberId = MemberInfo;
using Pcolor = SingleValue;
using ProductType = layouts::ProductTypeWithoutFlag;
using Product = layouts::Product<ProductType, layouts::PcolorsAt::fourth>;
using Stock = layouts::StockOrderC<Product>;

// One unit set aside for a customer.
struct OnHold : Record<OnHold>
{
    std::string id; // sent as "useId" when the unit is returned to stock
    // The whole member, not an id, despite the key's name.
    MemberId memberId;
    DateTime holdDate;
    Stock stock; // exactly one unit, an object
    // The hold's own status; the nested unit carries a separate one, along with its own dates.
    std::int64_t status = 0;
    DateTime createdAt;
    DateTime updatedAt;

    static constexpr auto fields()
    {
        using T = OnHold;
        // "stock" expands to the unit's keys in order C.
        return std::tuple{field("_id", &T::id),
                          field("memberId", &T::memberId),
                          field("holdDate", &T::holdDate),
                          field("stock", &T::stock),
                          field("status", &T::status),
                          field("createdAt", &T::createdAt),
                          field("updatedAt", &T::updatedAt)};
    }
};

RecordResult<std::vector<OnHold>> onHoldFromJson(std::string_view text);

} // namespace kovanta::records::onHold

namespace kovanta::records {
using onHold::OnHold;
using onHold::onHoldFromJson;
} // namespace kovanta::records
