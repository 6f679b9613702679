#include "appPages.h"

#include <QFileInfo>
#include <array>

namespace {
constexpr std::array<AppRoute, 39> table{{
    {"/app-update", "modules/appUpdate/views/AppUpdateView.qml"},
    {"/splash", "modules/splash/views/SplashView.qml"},
    {"/walkthrough", "modules/walkthrough/views/WalkthroughView.qml"},
    {"/login", "modules/login/views/LoginView.qml"},
    {"/sign-up-init", "modules/signUpInit/views/SignUpInitView.qml"},
    {"/sign-up-otp", "modules/signUpOtp/views/SignUpOtpView.qml"},
    {"/sign-up-form", "modules/signUpForm/views/SignUpFormView.qml"},
    {"/forget-init", "modules/forgetInit/views/ForgetInitView.qml"},
    {"/forget-otp", "modules/forgetOtp/views/ForgetOtpView.qml"},
    {"/forget-form", "modules/forgetForm/views/ForgetFormView.qml"},
    {"/common-area", "dynamicFiles/commonArea/views/CommonAreaView.qml"},
    {"/print", "dynamicFiles/print/views/PrintView.qml"},
    {"/dashboard", "modules/dashboard/views/DashboardView.qml"},
    {"/login-controls", "modules/loginControls/views/LoginControlsView.qml"},
    {"/home-page", "modules/homePage/views/HomePageView.qml"},
    {"/register-enquiry", "modules/registerEnquiry/views/RegisterEnquiryView.qml"},
    {"/member-profile", "modules/memberProfile/views/MemberProfileView.qml"},
    {"/member-accounts", "modules/memberAccounts/views/MemberAccountsView.qml"},
    {"/product-type-color", "modules/productTypeColor/views/ProductTypeColorView.qml"},
    {"/model-brand", "modules/modelBrand/views/ModelBrandView.qml"},
    {"/all-purchase", "modules/allPurchase/views/AllPurchaseView.qml"},
    {"/finance-payment", "modules/financePayment/views/FinancePaymentView.qml"},
    {"/all-sale", "modules/allSale/views/AllSaleView.qml"},
    {"/current-stock", "modules/currentStock/views/CurrentStockView.qml"},
    {"/all-sale-value", "modules/allSaleValue/views/AllSaleValueView.qml"},
    {"/all-sale-uploaded", "modules/allSaleUploaded/views/AllSaleUploadedView.qml"},
    {"/hold-purchase", "modules/holdPurchase/views/HoldPurchaseView.qml"},
    {"/purchase-second", "modules/purchaseSecond/views/PurchaseSecondView.qml"},
    {"/sale-second", "modules/saleSecond/views/SaleSecondView.qml"},
    {"/all-exchange", "modules/allExchange/views/AllExchangeView.qml"},
    {"/shopping", "modules/shopping/views/ShoppingView.qml"},
    {"/search-sku", "modules/searchSku/views/SearchSkuView.qml"},
    {"/stock-audit", "modules/stockAudit/views/StockAuditView.qml"},
    {"/stock-audit-details", "modules/stockAuditDetails/views/StockAuditDetailsView.qml"},
    {"/search-pre-owned", "modules/searchPreOwned/views/SearchPreOwnedView.qml"},
    {"/second-profit-loss", "modules/secondProfitLoss/views/SecondProfitLossView.qml"},
    {"/member-media", "modules/memberMedia/views/MemberMediaView.qml"},
    {"/other-all-sale", "modules/otherAllSale/views/OtherAllSaleView.qml"},
    {"/other-search", "modules/otherSearch/views/OtherSearchView.qml"},
}};
} // namespace

QUrl AppRoute::pageUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Kovanta/app/") + QLatin1String(pagePath));
}

QString AppRoute::pageType() const
{
    return QFileInfo(QLatin1String(pagePath)).baseName();
}

QByteArray AppRoute::controllerType() const
{
    QString type = pageType();
    type.chop(int(sizeof("View")) - 1);
    return (type + QStringLiteral("Controller")).toUtf8();
}

std::span<const AppRoute> AppPages::routes()
{
    return table;
}

const AppRoute &AppPages::routeOrFallback(const QString &name)
{
    const AppRoute *fallback = nullptr;
    for (const AppRoute &route : table) {
        if (name == QLatin1String(route.name))
            return route;
        if (QLatin1String(route.name) == QLatin1String(initialRoute))
            fallback = &route;
    }
    return *fallback;
}
