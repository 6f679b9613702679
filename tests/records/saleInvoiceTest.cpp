/*
 * Checks the reader of a list of sale invoices, the record that nests deepest among these tables.
 * The rows edit keys at several depths, and the expected path must name each step down to the
 * failing key, as in stock[1].product.brand.valueName.
 */
#include "app/dataModels/saleInvoice.h"
#include "support/recordTable.h"

namespace {

using namespace kovanta::records;
using namespace kovanta::records::testing;

// A missing transaction is written as null, but one that is present must be complete. An entry of
// paymentLogs may itself be null, although the list is required.
KOVANTA_RECORD_TABLE(
    SaleInvoice, listRecord("saleInvoice.json", &saleInvoiceFromJson),
    drop("/financeCompany").writes(nullptr), setNull("/financeCompany").writes(nullptr),
    drop("/transaction").writes(nullptr),
    drop("/transaction/memberId").refusedAt("transaction.memberId"),
    set("/invNumber", "12").refusedAt("invNumber"),
    set("/invNumber", Json(12.0)).refusedAt("invNumber"),
    set("/finalNetAmount", 1500).writes(Json(1500.0)),
    set("/finalSubTotal", Json(1499.5)).writes(Json(1499.5)),
    set("/paymentLogs", Json::array()).writes(Json::array()),
    drop("/paymentLogs").refusedAt("paymentLogs"), set("/paymentLogs/1", nullptr).writes(nullptr),
    set("/stock", Json::array()).writes(Json::array()), setNull("/stock").refusedAt("stock"),
    drop("/stock/1/hideSku").refusedAt("stock[1].hideSku"),
    drop("/stock/0/saleDate").refusedAt("stock[0].saleDate"),
    set("/stock/1/product/brand/valueName", 3).refusedAt("stock[1].product.brand.valueName"),
    drop("/stock/0/product/productType/useInPreOwned")
        .refusedAt("stock[0].product.productType.useInPreOwned"),
    drop("/memberId/memberAnniversary").refusedAt("memberId.memberAnniversary"),
    setNull("/memberId").refusedAt("memberId"),
    set("/isPaymentReceived", 1).refusedAt("isPaymentReceived"));

} // namespace
