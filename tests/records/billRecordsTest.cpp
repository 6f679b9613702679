// Purchase bills, other-sale bills, exchanges, holds and pre-owned units.

#include "app/dataModels/barterInfo.h"
#include "app/dataModels/onHold.h"
#include "app/dataModels/otherSale.h"
#include "app/dataModels/purchaseInvoice.h"
#include "app/dataModels/secondStock.h"
#include "support/recordTable.h"

namespace {

using namespace kovanta::records::testing;
using kovanta::records::barterInfoFromJson;
using kovanta::records::onHoldFromJson;
using kovanta::records::otherSaleFromJson;
using kovanta::records::purchaseInvoiceFromJson;
using kovanta::records::secondStockFromJson;

// Each row changes one place of the fixture and states the outcome. Edits use JSON pointers,
// refusals the reader's own path: /stock/1/saleDate is reported as stock[1].saleDate, so the index
// and the nesting are tested too. Whole numbers widen but reals do not narrow: 26060 for
// finalNetAmount is written as 26060.0, while 2.0 for finalQty is refused. A transaction may be
// neither missing nor null, and stock may be empty but not null. Keys marked as left out are
// accepted in the input and must not appear in the written form.
KOVANTA_RECORD_TABLE(PurchaseInvoice, listRecord("purchaseInvoice.json", &purchaseInvoiceFromJson),
                     set("/invNumber", 7).refusedAt("invNumber"),
                     set("/invAddCharges", 0).writes(Json(0.0)),
                     set("/finalNetAmount", 26060).writes(Json(26060.0)),
                     set("/finalQty", Json(2.0)).refusedAt("finalQty"),
                     drop("/transaction").refusedAt("transaction"),
                     setNull("/transaction").refusedAt("transaction"),
                     set("/invModified", 0).refusedAt("invModified"),
                     setNull("/memberId/memberDob").refusedAt("memberId.memberDob"),
                     set("/stock", Json::array()).writes(Json::array()),
                     setNull("/stock").refusedAt("stock"),
                     drop("/stock/1/saleDate").refusedAt("stock[1].saleDate"),
                     set("/stock/0/gstPercent", Json(18.0)).refusedAt("stock[0].gstPercent"),
                     set("/stock/0/hideSku", true).leftOut(),
                     drop("/stock/1/product/pcolors").refusedAt("stock[1].product.pcolors"),
                     set("/stock/0/product/pcolors/0", 5).refusedAt("stock[0].product.pcolors[0]"),
                     set("/stock/0/product/productType/useInPreOwned", true).leftOut(),
                     set("/stock/0/pcolor/status", Json(1.0)).refusedAt("stock[0].pcolor.status"));

// The first rows replace the whole text: null and an empty list are accepted, a bare object is
// refused at the root, whose path is empty, and a null bill at [0]. Missing or null stock is
// written as an empty list, where a purchase invoice refuses null; an object in its place is still
// refused. The finance company is optional and written as null when absent, yet a wrong kind
// inside a present one is reported. Numbers in quotes, such as "999.5", are not converted.
KOVANTA_RECORD_TABLE(OtherSale, listRecord("otherSale.json", &otherSaleFromJson),
                     wholeText("null").accepted(), wholeText("[]").accepted(),
                     wholeText("{}").refusedAt(""), wholeText("[null]").refusedAt("[0]"),
                     drop("/stock").writes(Json::array()), setNull("/stock").writes(Json::array()),
                     set("/stock", Json::object()).refusedAt("stock"),
                     // the totals are real numbers: saved bills carry two-decimal amounts
                     set("/finalNetAmount", 1500).writes(Json(1500.0)),
                     set("/finalNetAmount", Json(1500.5)).writes(Json(1500.5)),
                     set("/invDiscount", 10).writes(Json(10.0)),
                     set("/finalSubTotal", "999.5").refusedAt("finalSubTotal"),
                     set("/finalBasicPrice", 1271).writes(Json(1271.0)),
                     set("/finalQty", Json(2.0)).refusedAt("finalQty"),
                     drop("/invNumberDisplay").refusedAt("invNumberDisplay"),
                     drop("/financeCompany").writes(nullptr),
                     setNull("/financeCompany").writes(nullptr),
                     set("/financeCompany/valueName", 5).refusedAt("financeCompany.valueName"),
                     drop("/stock/0/otherHsnCode").refusedAt("stock[0].otherHsnCode"),
                     set("/stock/1/gstPercent", Json(18.0)).refusedAt("stock[1].gstPercent"),
                     set("/stock/0/sellingPrice", 500).writes(Json(500.0)));

// Stock is a single object here, so its paths carry no index and an array in its place is refused,
// even one holding an object. A date with a time keeps its milliseconds and its Z, while a bare
// 2024-03-05 gains midnight and no zone: 2024-03-05T00:00:00.000. An object as the transaction's
// memberId is refused at that field itself, not at something inside it.
KOVANTA_RECORD_TABLE(
    BarterInfo, listRecord("barterInfo.json", &barterInfoFromJson),
    drop("/transaction").refusedAt("transaction"),
    set("/transaction/transAmount", 2500).writes(Json(2500.0)),
    set("/transaction/transDate", "2024-03-05T10:20:30.123Z").writes("2024-03-05T10:20:30.123Z"),
    set("/transaction/transDate", "2024-03-05").writes("2024-03-05T00:00:00.000"),
    set("/transaction/memberId", Json::object()).refusedAt("transaction.memberId"),
    drop("/stock/saleDate").refusedAt("stock.saleDate"),
    set("/stock", Json::array({Json::object()})).refusedAt("stock"),
    set("/stock/product/minQty", Json(2.0)).refusedAt("stock.product.minQty"),
    set("/barterType", Json::array()).refusedAt("barterType"));

// The held stock is one object as well, and may not be null. A date written 05-03-2024 is refused,
// not guessed at, because day and month could be swapped. The keys left out are tested at two
// depths, directly in the stock and inside its product's type.
KOVANTA_RECORD_TABLE(OnHold, listRecord("onHold.json", &onHoldFromJson),
                     drop("/stock/saleDate").refusedAt("stock.saleDate"),
                     setNull("/stock").refusedAt("stock"), set("/stock/hideSku", true).leftOut(),
                     set("/stock/product/productType/useInPreOwned", true).leftOut(),
                     set("/holdDate", "05-03-2024").refusedAt("holdDate"),
                     drop("/memberId/memberAnniversary").refusedAt("memberId.memberAnniversary"),
                     set("/stock/sellingPrice", 14999).writes(Json(14999.0)));

// The purchase member is required, while the sale member and the purchase transaction may be
// missing or null; both cases are written as an explicit null. Being optional stops at the outer
// object: a sale member that is present must still have a valid memberDob. Here useInPreOwned is
// required in the product type, whereas the purchase and hold tables expect it to be left out. The
// text "false" does not pass for a boolean.
KOVANTA_RECORD_TABLE(
    SecondStock, listRecord("secondStock.json", &secondStockFromJson),
    drop("/saleMember").writes(nullptr), setNull("/saleMember").writes(nullptr),
    drop("/purchaseTransaction").writes(nullptr), setNull("/purchaseTransaction").writes(nullptr),
    set("/purchaseTransaction/transAmount", 6000).writes(Json(6000.0)),
    setNull("/saleMember/memberDob").refusedAt("saleMember.memberDob"),
    drop("/purchaseMember").refusedAt("purchaseMember"),
    setNull("/purchaseMember").refusedAt("purchaseMember"),
    set("/proofMedia", Json::array()).writes(Json::array()),
    set("/proofMedia/0", 1).refusedAt("proofMedia[0]"), drop("/proofMedia").refusedAt("proofMedia"),
    set("/invNumber", Json(15.0)).refusedAt("invNumber"), set("/sellingPrice", 0).writes(Json(0.0)),
    drop("/warrantyDate").refusedAt("warrantyDate"), drop("/saleDate").refusedAt("saleDate"),
    drop("/productType/useInPreOwned").refusedAt("productType.useInPreOwned"),
    set("/validWarranty", "false").refusedAt("validWarranty"));

TEST(OtherSaleList, NullOrEmptyTextGivesNoBills)
{
    // The spaces around the last null show that surrounding blanks do not matter. The assertion
    // comes before the list is looked into, because a refused text has no list; its error is asked
    // for only when the assertion fails.
    for (const char *text : {"null", "[]", " null "}) {
        auto bills = otherSaleFromJson(text);
        ASSERT_TRUE(bills) << text << ": " << bills.error().describe();
        EXPECT_TRUE(bills->empty()) << text;
    }
}

} // namespace
