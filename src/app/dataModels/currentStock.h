#pragma once

#include "app/dataModels/core/partsRunner.h"
#include "app/dataModels/core/record.h"

namespace kovanta::records::currentStock {

// One in-stock unit of a model's group.
struct NowStock : Record<NowStock>
{
    std::string id;
    std::string pcolorId;
    std::string pcolor; // the colour's name
    std::string sku;
    double trueValue = 0;
    bool isDemo = false;
    DateTime purchaseDate;

    static constexpr auto fields()
    {
        using T = NowStock;
        return std::tuple{field("_id", &T::id),
                          field("pcolorId", &T::pcolorId),
                          field("pcolor", &T::pcolor),
                          field("sku", &T::sku),
                          field("trueValue", &T::trueValue),
                          field("isDemo", &T::isDemo),
                          field("purchaseDate", &T::purchaseDate)};
    }
};

// One model's group of in-stock units, as "custom/getCurrentStock" computes it (no id,
// status or dates of its own).
struct CurrentStock : Record<CurrentStock>
{
    std::string productType; // the type's name
    std::string brand;       // the brand's name
    std::string modelName;
    std::string modelNumber;
    std::int64_t minQty = 0;
    std::vector<NowStock> nowStock;

    static constexpr auto fields()
    {
        using T = CurrentStock;
        return std::tuple{
            field("productType", &T::productType), field("brand", &T::brand),
            field("modelName", &T::modelName),     field("modelNumber", &T::modelNumber),
            field("minQty", &T::minQty),           field("nowStock", &T::nowStock)};
    }
};

RecordResult<std::vector<CurrentStock>> currentStockFromJson(std::string_view text);
// The groups of a "custom/getCurrentStock" answer's "data", read straight from the answer's
// text (long lists of them or of their units in parts on parallel's threads), and its other
// keys into `rest`; false when the tree must be read instead (see readPlainAnswerList).
bool currentStockFromPlainAnswer(std::string_view text, std::vector<CurrentStock> &groups,
                                 nlohmann::ordered_json &rest, const PartsRunner &parallel);

} // namespace kovanta::records::currentStock

namespace kovanta::records {
using currentStock::CurrentStock;
using currentStock::currentStockFromJson;
using currentStock::currentStockFromPlainAnswer;
} // namespace kovanta::records
