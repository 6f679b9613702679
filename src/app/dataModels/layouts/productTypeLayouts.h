/*
 * Describes a product type's JSON in several key orders over one set of members. The base struct
 * holds the values, and each derived layout supplies the fields() table that sets which keys are
 * read and in what order they are written. Keys are found in any order on reading, so the choice
 * of layout shows in the written order and in whether the flag is required.
 */
#pragma once

#include "app/dataModels/core/record.h"

// The product-type layout recurs in three key orders: without "useInPreOwned", and with it
// first or last. The catalogue record itself has it after "profileImage".
namespace kovanta::records::layouts {

struct ProductTypeData
{
    std::string id;
    std::string typeName;
    std::string hsn;
    // A whole number only: 18 is read, 18.0 is refused.
    std::int64_t gstPercent = 0;
    std::string profileImage;
    std::int64_t status = 0;
    DateTime createdAt;
    DateTime updatedAt;
};

// Eight keys, no "useInPreOwned" (a key of that name, if sent, is ignored).
struct ProductTypeWithoutFlag : ProductTypeData, Record<ProductTypeWithoutFlag>
{
    // These pointers belong to ProductTypeData, the class that declares the members, which is why
    // readField takes the target type separately from the owner.
    static constexpr auto fields()
    {
        using T = ProductTypeWithoutFlag;
        return std::tuple{field("_id", &T::id),
                          field("typeName", &T::typeName),
                          field("hsn", &T::hsn),
                          field("gstPercent", &T::gstPercent),
                          field("profileImage", &T::profileImage),
                          field("status", &T::status),
                          field("createdAt", &T::createdAt),
                          field("updatedAt", &T::updatedAt)};
    }
};

enum class FlagAt { afterProfileImage, first, last };

template <FlagAt place>
struct ProductTypeWithFlag : ProductTypeData, Record<ProductTypeWithFlag<place>>
{
    bool useInPreOwned = false;

    static constexpr auto fields()
    {
        using T = ProductTypeWithFlag;
        // Kept as a one-key tuple so that it can be joined in at any place.
        const auto flag = std::tuple{field("useInPreOwned", &T::useInPreOwned)};
        const auto head = std::tuple{field("_id", &T::id), field("typeName", &T::typeName),
                                     field("hsn", &T::hsn), field("gstPercent", &T::gstPercent),
                                     field("profileImage", &T::profileImage)};
        const auto tail = std::tuple{field("status", &T::status), field("createdAt", &T::createdAt),
                                     field("updatedAt", &T::updatedAt)};
        if constexpr (place == FlagAt::first) {
            return std::tuple_cat(flag, head, tail);
        } else if constexpr (place == FlagAt::last) {
            return std::tuple_cat(head, tail, flag);
        } else {
            // Here the flag is the sixth key, between "profileImage" and "status".
            return std::tuple_cat(head, flag, tail);
        }
    }
};

} // namespace kovanta::records::layouts
