/*
 * Holds the fixed table that ties each route name to a page file and a page kind, and answers
 * lookups in it. A name is resolved to an entry first; the entry then derives its page address,
 * its page type and its controller type from the one path it stores. Nothing is registered at run
 * time, so a page can be reached by name only through a row here, and the naming of its file
 * decides which controller is asked for.
 */
#include "appPages.h"

#include <QFileInfo>
#include <array>

namespace {
// The size is written out: a row too many does not compile, and a row too few leaves an entry with
// null name and path, so change it together with the rows. Names must be unique, since the lookup
// takes the first match.
constexpr std::array<AppRoute, 39> table{{
    {"/app-update", "modules/appUpdate/views/AppUpdateView.qml", PageKind::frame},
    {"/splash", "modules/splash/views/SplashView.qml", PageKind::frame},
    {"/walkthrough", "modules/walkthrough/views/WalkthroughView.qml", PageKind::frame},
    {"/login", "modules/login/views/LoginView.qml", PageKind::frame},
    {"/sign-up-init", "modules/signUpInit/views/SignUpInitView.qml", PageKind::frame},
    {"/sign-up-otp", "modules/signUpOtp/views/SignUpOtpView.qml", PageKind::frame},
    {"/sign-up-form", "modules/signUpForm/views/SignUpFormView.qml", PageKind::frame},
    {"/forget-init", "modules/forgetInit/views/ForgetInitView.qml", PageKind::frame},
    {"/forget-otp", "modules/forgetOtp/views/ForgetOtpView.qml", PageKind::frame},
    {"/forget-form", "modules/forgetForm/views/ForgetFormView.qml", PageKind::frame},
    {"/common-area", "dynamicFiles/commonArea/views/CommonAreaView.qml", PageKind::onTop},
    {"/print", "dynamicFiles/print/views/PrintView.qml", PageKind::onTop},
    {"/dashboard", "modules/dashboard/views/DashboardView.qml", PageKind::frame},
    {"/login-controls", "modules/loginControls/views/LoginControlsView.qml", PageKind::feature},
    {"/home-page", "modules/homePage/views/HomePageView.qml", PageKind::feature},
    {"/register-enquiry", "modules/registerEnquiry/views/RegisterEnquiryView.qml",
     PageKind::feature},
    {"/member-profile", "modules/memberProfile/views/MemberProfileView.qml", PageKind::onTop},
    {"/member-accounts", "modules/memberAccounts/views/MemberAccountsView.qml", PageKind::onTop},
    {"/product-type-color", "modules/productTypeColor/views/ProductTypeColorView.qml",
     PageKind::feature},
    {"/model-brand", "modules/modelBrand/views/ModelBrandView.qml", PageKind::feature},
    {"/all-purchase", "modules/allPurchase/views/AllPurchaseView.qml", PageKind::feature},
    {"/finance-payment", "modules/financePayment/views/FinancePaymentView.qml", PageKind::feature},
    {"/all-sale", "modules/allSale/views/AllSaleView.qml", PageKind::feature},
    {"/current-stock", "modules/currentStock/views/CurrentStockView.qml", PageKind::feature},
    {"/all-sale-value", "modules/allSaleValue/views/AllSaleValueView.qml", PageKind::feature},
    {"/all-sale-uploaded", "modules/allSaleUploaded/views/AllSaleUploadedView.qml",
     PageKind::feature},
    {"/hold-purchase", "modules/holdPurchase/views/HoldPurchaseView.qml", PageKind::feature},
    {"/purchase-second", "modules/purchaseSecond/views/PurchaseSecondView.qml", PageKind::feature},
    {"/sale-second", "modules/saleSecond/views/SaleSecondView.qml", PageKind::feature},
    {"/all-exchange", "modules/allExchange/views/AllExchangeView.qml", PageKind::feature},
    {"/shopping", "modules/shopping/views/ShoppingView.qml", PageKind::onTop},
    {"/search-sku", "modules/searchSku/views/SearchSkuView.qml", PageKind::feature},
    {"/stock-audit", "modules/stockAudit/views/StockAuditView.qml", PageKind::feature},
    {"/stock-audit-details", "modules/stockAuditDetails/views/StockAuditDetailsView.qml",
     PageKind::onTop},
    {"/search-pre-owned", "modules/searchPreOwned/views/SearchPreOwnedView.qml", PageKind::feature},
    {"/second-profit-loss", "modules/secondProfitLoss/views/SecondProfitLossView.qml",
     PageKind::feature},
    {"/member-media", "modules/memberMedia/views/MemberMediaView.qml", PageKind::onTop},
    {"/other-all-sale", "modules/otherAllSale/views/OtherAllSaleView.qml", PageKind::feature},
    {"/other-search", "modules/otherSearch/views/OtherSearchView.qml", PageKind::feature},
}};
} // namespace

// The path is appended as it stands, so it must not start with a slash: "/login" gives
// "qrc:/qt/qml/Kovanta/app/modules/login/views/LoginView.qml".
QUrl AppRoute::pageUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Kovanta/app/") + QLatin1String(pagePath));
}

// Takes the file name up to its first dot, so "modules/allSale/views/AllSaleView.qml" gives
// "AllSaleView".
QString AppRoute::pageType() const
{
    return QFileInfo(QLatin1String(pagePath)).baseName();
}

QByteArray AppRoute::controllerType() const
{
    QString type = pageType();
    // sizeof counts the closing null, hence the 1 taken off: four characters go, and "AllSaleView"
    // becomes "AllSale". They are cut without a look at what they are, so each page file has to
    // end in "View.qml" for its controller to be found.
    type.chop(int(sizeof("View")) - 1);
    return (type + QStringLiteral("Controller")).toUtf8();
}

// The span points into the constant table, so it stays valid for the whole run.
std::span<const AppRoute> AppPages::routes()
{
    return table;
}

// One pass looks for the name and notes the initial route's entry on the way. The match is exact,
// case and leading slash included: "login" is not found and gives the splash entry.
const AppRoute &AppPages::routeOrFallback(const QString &name)
{
    const AppRoute *fallback = nullptr;
    for (const AppRoute &route : table) {
        if (name == QLatin1String(route.name))
            return route;
        if (QLatin1String(route.name) == QLatin1String(initialRoute))
            fallback = &route;
    }
    // Relies on initialRoute having a row in the table; renaming one without the other would leave
    // this pointer null.
    return *fallback;
}
