/*
 * Keeps a stock unit's members once, in a base template, and has three derived templates list them
 * in key orders of their own. Each derived type passes itself to Record, which can so reach that
 * type's static fields(). Apart from hideSku the data sits in StockData, so code written against a
 * StockData<Product> reference serves all three orders. The Product parameter lets each kind of
 * record nest the product layout it carries.
 */
#pragma once

#include "app/dataModels/core/record.h"
#include "app/dataModels/singleValue.h"

// The stock-unit layout: the same keys in three orders.
//   A: StockProduct, and the units of purchase bills;
//   B: the units of sale bills, the only order with "hideSku";
//   C: the units of exchanges and holds.
// Every key is required in every order, the sale fields included.
namespace kovanta::records::layouts {

// Has no fields() of its own, because the key order belongs to the derived types. A member added
// here enters no layout until each of the three tuples below names it as well, and the compiler
// does not report one left out. The order of the members here has no bearing on the key order. The
// numbers and flags have initializers, so a default-built unit holds 0 and false, not
// indeterminate values.
template <class Product> struct StockData
{
    bool isUploaded = false;
    std::string id;
    std::string purchaseSource; // "Vendor", "Barter" or "Temp"
    std::int64_t status = 0;
    double basicPrice = 0;
    double costPrice = 0;
    DateTime createdAt;
    std::string currentStatus; // "inStock", "soldOut", "onHold", "exchangedOut", "returned"
    double gstAmount = 0;
    std::int64_t gstPercent = 0;
    bool isDemo = false;
    SingleValue pcolor;
    Product product;
    DateTime purchaseDate;
    // The sale members are plain values, not std::optional, so a 0 here cannot tell an unsold unit
    // from one sold for nothing.
    double saleBasicPrice = 0;
    DateTime saleDate;
    double saleDiscount = 0;
    double saleGstAmount = 0;
    double sellingPrice = 0;
    std::string sku;
    double trueValue = 0; // cost price with its share of the bill's charges and discount
    DateTime updatedAt;
};

// This type is still incomplete where it is named as Record's argument, so Record can use its
// members inside function bodies but not in its own data layout.
template <class Product> struct StockOrderA : StockData<Product>, Record<StockOrderA<Product>>
{
    // The order of the tuple is the key order, so moving an entry changes the layout.
    static constexpr auto fields()
    {
        using T = StockOrderA;
        // Since isUploaded is inherited, &T::isUploaded is a pointer to a member of
        // StockData<Product>, not of StockOrderA. field() and whatever applies its result must
        // therefore accept a member pointer whose class is a base of the record.
        return std::tuple{field("isUploaded", &T::isUploaded),
                          field("_id", &T::id),
                          field("purchaseSource", &T::purchaseSource),
                          field("status", &T::status),
                          field("basicPrice", &T::basicPrice),
                          field("costPrice", &T::costPrice),
                          field("createdAt", &T::createdAt),
                          field("currentStatus", &T::currentStatus),
                          field("gstAmount", &T::gstAmount),
                          field("gstPercent", &T::gstPercent),
                          field("isDemo", &T::isDemo),
                          field("pcolor", &T::pcolor),
                          field("product", &T::product),
                          field("purchaseDate", &T::purchaseDate),
                          field("saleBasicPrice", &T::saleBasicPrice),
                          field("saleDate", &T::saleDate),
                          field("saleDiscount", &T::saleDiscount),
                          field("saleGstAmount", &T::saleGstAmount),
                          field("sellingPrice", &T::sellingPrice),
                          field("sku", &T::sku),
                          field("trueValue", &T::trueValue),
                          field("updatedAt", &T::updatedAt)};
    }
};

// Differs from order A in two places: isUploaded moves from the front to just after isDemo, and
// hideSku follows it.
template <class Product> struct StockOrderB : StockData<Product>, Record<StockOrderB<Product>>
{
    // Declared here and not in StockData, so units in orders A and C have no such member to set by
    // mistake.
    bool hideSku = false; // the sale line's "Hide SKU" choice

    static constexpr auto fields()
    {
        using T = StockOrderB;
        return std::tuple{field("_id", &T::id),
                          field("purchaseSource", &T::purchaseSource),
                          field("status", &T::status),
                          field("basicPrice", &T::basicPrice),
                          field("costPrice", &T::costPrice),
                          field("createdAt", &T::createdAt),
                          field("currentStatus", &T::currentStatus),
                          field("gstAmount", &T::gstAmount),
                          field("gstPercent", &T::gstPercent),
                          field("isDemo", &T::isDemo),
                          field("isUploaded", &T::isUploaded),
                          field("hideSku", &T::hideSku),
                          field("pcolor", &T::pcolor),
                          field("product", &T::product),
                          field("purchaseDate", &T::purchaseDate),
                          field("saleBasicPrice", &T::saleBasicPrice),
                          field("saleDate", &T::saleDate),
                          field("saleDiscount", &T::saleDiscount),
                          field("saleGstAmount", &T::saleGstAmount),
                          field("sellingPrice", &T::sellingPrice),
                          field("sku", &T::sku),
                          field("trueValue", &T::trueValue),
                          field("updatedAt", &T::updatedAt)};
    }
};

// Holds the same 22 keys as order A, in another sequence: purchase date first, product details
// before amounts, and saleDate at the very end, after updatedAt.
template <class Product> struct StockOrderC : StockData<Product>, Record<StockOrderC<Product>>
{
    static constexpr auto fields()
    {
        using T = StockOrderC;
        return std::tuple{field("purchaseDate", &T::purchaseDate),
                          field("isUploaded", &T::isUploaded),
                          field("_id", &T::id),
                          field("purchaseSource", &T::purchaseSource),
                          field("product", &T::product),
                          field("pcolor", &T::pcolor),
                          field("sku", &T::sku),
                          field("gstPercent", &T::gstPercent),
                          field("basicPrice", &T::basicPrice),
                          field("gstAmount", &T::gstAmount),
                          field("costPrice", &T::costPrice),
                          field("trueValue", &T::trueValue),
                          field("isDemo", &T::isDemo),
                          field("currentStatus", &T::currentStatus),
                          field("saleBasicPrice", &T::saleBasicPrice),
                          field("saleGstAmount", &T::saleGstAmount),
                          field("saleDiscount", &T::saleDiscount),
                          field("sellingPrice", &T::sellingPrice),
                          field("status", &T::status),
                          field("createdAt", &T::createdAt),
                          field("updatedAt", &T::updatedAt),
                          field("saleDate", &T::saleDate)};
    }
};

} // namespace kovanta::records::layouts
