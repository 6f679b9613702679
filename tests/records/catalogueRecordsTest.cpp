/*
 * Checks four readers that take a list of records, each against a fixture of its own. A row edits
 * one key or gives a whole text, then states what is written back or the path of the refusal. That
 * path spells out nested keys and list places, as in pcolors[1].
 */
#include "app/dataModels/paymentMethods.h"
#include "app/dataModels/productModel.h"
#include "app/dataModels/productType.h"
#include "app/dataModels/singleValue.h"
#include "support/recordTable.h"

namespace {

using namespace kovanta::records;
using namespace kovanta::records::testing;

// An empty list is a valid answer, while null and a lone object are refused at the empty path,
// which stands for the text as a whole.
KOVANTA_RECORD_TABLE(SingleValue, listRecord("singleValue.json", &singleValueFromJson),
                     drop("/remarks").refusedAt("remarks"),
                     set("/status", Json(1.0)).refusedAt("status"),
                     setNull("/valueName").refusedAt("valueName"),
                     set("/createdAt", "yesterday").refusedAt("createdAt"),
                     wholeText("[]").accepted(), wholeText("null").refusedAt(""),
                     wholeText("{}").refusedAt(""));

KOVANTA_RECORD_TABLE(ProductType, listRecord("productType.json", &productTypeFromJson),
                     drop("/useInPreOwned").refusedAt("useInPreOwned"),
                     set("/useInPreOwned", 1).refusedAt("useInPreOwned"),
                     set("/gstPercent", Json(18.0)).refusedAt("gstPercent"),
                     set("/hsn", 8517).refusedAt("hsn"));

// A price is a real, so 1500 is taken and written as 1500.0, but minQty is a whole number and
// refuses 2.0.
KOVANTA_RECORD_TABLE(
    ProductModel, listRecord("productModel.json", &productModelFromJson),
    set("/dealerPrice", 1500).writes(Json(1500.0)),
    set("/sellingPrice", "14999").refusedAt("sellingPrice"), drop("/pcolors").refusedAt("pcolors"),
    setNull("/pcolors").refusedAt("pcolors"), set("/pcolors", Json::array()).writes(Json::array()),
    set("/pcolors/1", 7).refusedAt("pcolors[1]"), set("/minQty", Json(2.0)).refusedAt("minQty"),
    // the nested type has no "useInPreOwned": one sent is ignored
    set("/productType/useInPreOwned", true).leftOut(),
    drop("/productType/gstPercent").refusedAt("productType.gstPercent"),
    drop("/brand/valueType").refusedAt("brand.valueType"), setNull("/brand").refusedAt("brand"));

KOVANTA_RECORD_TABLE(PaymentMethods, listRecord("paymentMethods.json", &paymentMethodsFromJson),
                     drop("/methodName").refusedAt("methodName"),
                     set("/status", "1").refusedAt("status"),
                     setNull("/updatedAt").refusedAt("updatedAt"));

} // namespace
