/*
 * Builds small stock, model and colour records for the cart tests. The ids and names are fixed
 * because tests compare the shown texts with them; GST is 18 % unless a test passes another rate.
 */
#pragma once

#include "app/dataModels/productModel.h"
#include "app/dataModels/stockProduct.h"

#include <cstdint>
#include <string>

// Stock units and models as the cart tests need them: only the keys the cart reads are set.
inline kovanta::records::StockProduct stockUnit(const std::string &id, const std::string &sku,
                                                std::int64_t gstPercent = 18)
{
    kovanta::records::StockProduct unit;
    unit.id = id;
    unit.sku = sku;
    unit.currentStatus = "inStock";
    unit.pcolor.id = "c1";
    unit.pcolor.valueName = "Black";
    unit.product.id = "m1";
    unit.product.modelName = "Galaxy S24";
    unit.product.brand.valueName = "Samsung";
    unit.product.productType.gstPercent = gstPercent;
    return unit;
}

inline kovanta::records::ProductModel productModel(std::int64_t gstPercent = 18)
{
    kovanta::records::ProductModel model;
    model.id = "m7";
    model.modelName = "iPhone 15";
    model.brand.valueName = "Apple";
    model.productType.gstPercent = gstPercent;
    return model;
}

// Purchase rows find a colour's name by its id, so the id has to equal the one given to the cart
// line.
inline kovanta::records::SingleValue colour(const std::string &id, const std::string &name)
{
    kovanta::records::SingleValue value;
    value.id = id;
    value.valueType = "color";
    value.valueName = name;
    return value;
}
