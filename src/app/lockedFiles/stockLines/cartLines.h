#pragma once

#include "app/dataModels/productModel.h"
#include "app/dataModels/stockProduct.h"

#include <cstdint>
#include <string>

// The lines of the cart page, one kind per billing flow. They live in the host's cart until a
// save turns them into bill lines; every amount is already rounded to 3 decimals.

// One stock unit in a sale cart.
struct SaleCart
{
    kovanta::records::StockProduct product; // the unit found by its SKU
    std::int64_t gstPercent = 0;            // of the unit's product type
    double saleBasicPrice = 0;              // the typed price less its GST part
    double saleGstAmount = 0;               // the GST part of the typed price
    double saleDiscount = 0;                // as typed (0 when left empty)
    double sellingPrice = 0;                // the typed price less the discount
    bool hideSku = false;                   // the SKU is shown masked and sent so
};

// One new unit in a purchase cart.
struct PurchaseCart
{
    kovanta::records::ProductModel product; // the unit's model
    std::string pcolor;                     // "_id" of its colour
    std::string sku;
    std::int64_t gstPercent = 0; // of the model's product type
    double basicPrice = 0;
    double gstAmount = 0;
    double costPrice = 0;
};

// One typed line of an other-sale cart (goods that are not stock units).
struct OtherSaleCart
{
    std::string otherProduct;
    std::string otherDescription;
    std::string otherHsnCode;
    std::string otherSku;
    std::int64_t gstPercent = 0; // picked on the item form
    double saleBasicPrice = 0;
    double saleGstAmount = 0;
    double saleDiscount = 0;
    double sellingPrice = 0;
};

// The SKU a line is known by in its cart (no two lines of a cart share one).
inline const std::string &lineSku(const SaleCart &line)
{
    return line.product.sku;
}
inline const std::string &lineSku(const PurchaseCart &line)
{
    return line.sku;
}
inline const std::string &lineSku(const OtherSaleCart &line)
{
    return line.otherSku;
}
