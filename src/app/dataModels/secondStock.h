/*
 * Keeps the purchase and the later sale of one used unit in a single record, read from JSON as a
 * list. The purchase side has its own date, member and remarks, and the sale side repeats them
 * under "sale" names. Parts that can be missing are std::optional; the rest are plain values.
 * ProductType places its flag last here, so it is a different type from productType::ProductType.
 */
#pragma once

#include "app/dataModels/core/record.h"
#include "app/dataModels/layouts/productTypeLayouts.h"
#include "app/dataModels/memberInfo.h"
#include "app/dataModels/memberTransaction.h"
#include "app/dataModels/singleValue.h"

#include <optional>

namespace kovanta::records::secondStock {

using Brand = SingleValue;
using ProductType = layouts::ProductTypeWithFlag<layouts::FlagAt::last>;
using EMember = MemberInfo;
using ETransaction = memberTransaction::Transaction;

// A used unit bought from a customer. It has no model record: brand, type and model name
// sit on the unit itself.
struct SecondStock : Record<SecondStock>
{
    std::string id;
    // The number and its display form are separate keys, and nothing in this record derives one
    // from the other.
    std::int64_t invNumber = 0;
    std::string invNumberDisplay;
    std::string sku;
    double costPrice = 0;
    bool validWarranty = false;
    DateTime warrantyDate; // required even without a warranty
    std::string purchaseRemarks;
    std::string currentStatus; // "inStock", "soldOut" or "onHold"
    DateTime purchaseDate;
    // Held directly, so there is a seller in each record, while the buyer in saleMember may be
    // missing.
    EMember purchaseMember;
    std::optional<ETransaction> purchaseTransaction; // sent whole as "transId" on an edit
    DateTime saleDate;                               // required even before the sale
    // Zero is also the value in a fresh record, so the price alone does not show that a unit is
    // unsold; currentStatus tells that.
    double sellingPrice = 0;
    std::string saleRemarks;
    std::string profileImage;
    std::vector<std::string> proofMedia; // file names of the seller's ID proofs
    std::int64_t status = 0;
    DateTime createdAt;
    DateTime updatedAt;
    Brand brand;
    std::string modelName;
    ProductType productType;
    // Empty when there is no buyer, so check for a value first. It shares its type with
    // purchaseMember, which lets the same code handle both.
    std::optional<EMember> saleMember;
    bool isPaymentReceived = false;

    // Being static, this needs no object: the keys and member pointers can be had from the type
    // alone, and then applied to a given SecondStock.
    static constexpr auto fields()
    {
        using T = SecondStock;
        // Each key matches its member's name except "_id". A member left out of this list is
        // absent from the tuple, and the compiler does not report it.
        return std::tuple{field("_id", &T::id),
                          field("invNumber", &T::invNumber),
                          field("invNumberDisplay", &T::invNumberDisplay),
                          field("sku", &T::sku),
                          field("costPrice", &T::costPrice),
                          field("validWarranty", &T::validWarranty),
                          field("warrantyDate", &T::warrantyDate),
                          field("purchaseRemarks", &T::purchaseRemarks),
                          field("currentStatus", &T::currentStatus),
                          field("purchaseDate", &T::purchaseDate),
                          field("purchaseMember", &T::purchaseMember),
                          field("purchaseTransaction", &T::purchaseTransaction),
                          field("saleDate", &T::saleDate),
                          field("sellingPrice", &T::sellingPrice),
                          field("saleRemarks", &T::saleRemarks),
                          field("profileImage", &T::profileImage),
                          field("proofMedia", &T::proofMedia),
                          field("status", &T::status),
                          field("createdAt", &T::createdAt),
                          field("updatedAt", &T::updatedAt),
                          field("brand", &T::brand),
                          field("modelName", &T::modelName),
                          field("productType", &T::productType),
                          field("saleMember", &T::saleMember),
                          field("isPaymentReceived", &T::isPaymentReceived)};
    }
};

RecordResult<std::vector<SecondStock>> secondStockFromJson(std::string_view text);

} // namespace kovanta::records::secondStock

namespace kovanta::records {
using secondStock::SecondStock;
using secondStock::secondStockFromJson;
} // namespace kovanta::records
