/*
 * Stock records are read from changed fixtures to pin down which number kinds, missing keys and
 * nulls their readers refuse. The cases also fix how accepted values look once written back.
 */
#include "app/dataModels/currentStock.h"
#include "app/dataModels/stockAudit.h"
#include "app/dataModels/stockProduct.h"
#include "support/recordTable.h"

namespace {

using namespace kovanta::records;
using namespace kovanta::records::testing;

// Prices are floating: 1000 is written as 1000.0, and the dumps "1000" and "1000.0" differ.
// "gstPercent" goes the other way and refuses 18.0.
KOVANTA_RECORD_TABLE(StockProduct, listRecord("stockProduct.json", &stockProductFromJson),
                     set("/basicPrice", 1000).writes(Json(1000.0)),
                     set("/gstPercent", Json(18.0)).refusedAt("gstPercent"),
                     drop("/saleDate").refusedAt("saleDate"),
                     setNull("/saleDiscount").refusedAt("saleDiscount"),
                     // only sale bills' units carry "hideSku"
                     set("/hideSku", true).leftOut(),
                     set("/product/pcolors", Json::array({1})).refusedAt("product.pcolors[0]"),
                     drop("/product/productType/hsn").refusedAt("product.productType.hsn"),
                     set("/pcolor/valueName", 5).refusedAt("pcolor.valueName"),
                     set("/isDemo", 0).refusedAt("isDemo"));

// "nowStock" may be empty but not absent. The case on "/nowStock/1" needs a fixture with at least
// two entries.
KOVANTA_RECORD_TABLE(CurrentStock, listRecord("currentStock.json", &currentStockFromJson),
                     set("/nowStock", Json::array()).writes(Json::array()),
                     drop("/nowStock").refusedAt("nowStock"),
                     drop("/nowStock/1/pcolorId").refusedAt("nowStock[1].pcolorId"),
                     set("/nowStock/0/trueValue", 12420).writes(Json(12420.0)),
                     set("/minQty", Json(2.5)).refusedAt("minQty"));

// An empty date string and null remarks are both refused, so neither counts as a blank value.
KOVANTA_RECORD_TABLE(StockAudit, listRecord("stockAudit.json", &stockAuditFromJson),
                     drop("/isComplete").refusedAt("isComplete"),
                     set("/auditDate", "").refusedAt("auditDate"),
                     setNull("/auditRemarks").refusedAt("auditRemarks"));

} // namespace
