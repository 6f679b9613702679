#pragma once

#include "app/dataModels/core/record.h"
#include "app/dataModels/singleValue.h"

// The thirteen-key product (model) layout, nested as "product" in stock units. Its product
// type differs per record file; "pcolors" is fourth everywhere except beside purchase bills,
// where it comes last.
namespace kovanta::records::layouts {

template <class ProductType> struct ProductData
{
    std::string id;
    ProductType productType;
    SingleValue brand;
    std::vector<std::string> pcolors; // ids of the colour records
    std::string modelName;
    std::string modelNumber;
    double dealerPrice = 0;
    double sellingPrice = 0;
    std::int64_t minQty = 0;
    std::string profileImage;
    std::int64_t status = 0;
    DateTime createdAt;
    DateTime updatedAt;
};

enum class PcolorsAt { fourth, last };

template <class ProductType, PcolorsAt place>
struct Product : ProductData<ProductType>, Record<Product<ProductType, place>>
{
    static constexpr auto fields()
    {
        using T = Product;
        const auto head = std::tuple{field("_id", &T::id), field("productType", &T::productType),
                                     field("brand", &T::brand)};
        const auto pcolors = std::tuple{field("pcolors", &T::pcolors)};
        const auto rest = std::tuple{
            field("modelName", &T::modelName),     field("modelNumber", &T::modelNumber),
            field("dealerPrice", &T::dealerPrice), field("sellingPrice", &T::sellingPrice),
            field("minQty", &T::minQty),           field("profileImage", &T::profileImage),
            field("status", &T::status),           field("createdAt", &T::createdAt),
            field("updatedAt", &T::updatedAt)};
        if constexpr (place == PcolorsAt::fourth) {
            return std::tuple_cat(head, pcolors, rest);
        } else {
            return std::tuple_cat(head, rest, pcolors);
        }
    }
};

} // namespace kovanta::records::layouts
