/*
 * Keeps the menu in one constant array and answers lookups by scanning it, so the pointers and
 * spans handed out stay valid for the whole run. There is no index: children are found purely by
 * where their rows stand.
 */
#include "menuTable.h"

#include <algorithm>
#include <array>

namespace {
// Row order matters beyond display: childrenOf stops at the first row with a different parentId,
// so a Sub row placed outside its parent's block would be left out. A new row needs the array size
// raised too; a size larger than the number of rows would leave blank entries at the end.
constexpr std::array<MenuEntryDeclaration, 24> table{{
    {"Top", "home", "Home", "", "/home-page", "home"},
    {"Top", "registerEnquiry", "Accounts", "", "/register-enquiry", "accounts"},
    {"Top", "purchaseStock", "Purchase", "", "/all-purchase", "purchase"},
    {"Top", "currentStock", "Current Stock", "", "/current-stock", "stock"},
    {"Top", "saleStock", "Sale", "", "/all-sale", "sale"},
    {"Side", "searchSku", "Search", "", "/search-sku", "search"},
    {"Side", "searchPreOwned", "Search Pre-Owned", "", "/search-pre-owned", "searchPreOwned"},
    {"Side", "basicReports", "Reports", "", "", "reports"},
    {"Sub", "holdPurchase", "Hold & Pending", "basicReports", "/hold-purchase", "hold"},
    {"Sub", "allSaleValue", "Sale Value", "basicReports", "/all-sale-value", "saleValue"},
    {"Sub", "allSaleUploaded", "Sale Report", "basicReports", "/all-sale-uploaded", "saleReport"},
    {"Sub", "allExchange", "All Exchange", "basicReports", "/all-exchange", "exchange"},
    {"Side", "secondHand", "Pre-Owned", "", "", "preOwned"},
    {"Sub", "purchaseSecond", "Purchase Used", "secondHand", "/purchase-second", "purchaseUsed"},
    {"Sub", "saleSecond", "Sale/Hold", "secondHand", "/sale-second", "saleHold"},
    {"Sub", "secondProfitLoss", "Profit/Loss", "secondHand", "/second-profit-loss", "profitLoss"},
    {"Side", "otherSale", "Other Sale", "", "", "otherSale"},
    {"Sub", "otherSearch", "Other Search", "otherSale", "/other-search", "otherSearch"},
    {"Sub", "otherAllSale", "All Other Sale", "otherSale", "/other-all-sale", "otherAllSale"},
    {"Side", "master", "Master", "", "", "master"},
    {"Sub", "modelBrand", "Model & Brand", "master", "/model-brand", "modelBrand"},
    {"Sub", "productTypeColor", "Type & Color", "master", "/product-type-color", "typeColor"},
    {"Sub", "financePayment", "Finance & Methods", "master", "/finance-payment", "finance"},
    {"Sub", "loginControls", "Login Controls", "master", "/login-controls", "loginControls"},
}};
} // namespace

std::span<const MenuEntryDeclaration> MenuTable::entries()
{
    return table;
}

const MenuEntryDeclaration *MenuTable::find(std::string_view id)
{
    const auto *found =
        std::find_if(table.begin(), table.end(),
                     [id](const MenuEntryDeclaration &entry) { return entry.id == id; });
    // Ids are compared exactly, upper and lower case included, and the first match wins.
    return found == table.end() ? nullptr : found;
}

std::span<const MenuEntryDeclaration> MenuTable::childrenOf(std::string_view id)
{
    const auto *parent = find(id);
    // An unknown id, a Top entry and a Sub entry all give an empty span.
    if (!parent || parent->displayArea != "Side")
        return {};
    // For "secondHand" the scan starts at "purchaseSecond" and stops at "otherSale", whose
    // parentId is empty, which gives three children. For "master", the last block, it runs to the
    // end of the table.
    const auto *first = parent + 1;
    const auto *last = std::find_if(first, table.end(), [id](const MenuEntryDeclaration &entry) {
        return entry.parentId != id;
    });
    return {first, last};
}
