/*
 * Fills the registry with the app's controllers in two ways. The app-wide and dashboard
 * controllers are built at once and handed over as objects, while the feature controllers are
 * registered by type only and built at their first look-up. The order of the first steps matters:
 * the app-wide controller goes into the registry before its start-up work runs and before another
 * controller is built, because controllers reach it through appGlobal().
 */
#include "appRegistrations.h"

#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"
#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/dynamicFiles/print/controllers/printController.h"
#include "app/modules/allExchange/controllers/allExchangeController.h"
#include "app/modules/allPurchase/controllers/allPurchaseController.h"
#include "app/modules/allSale/controllers/allSaleController.h"
#include "app/modules/allSaleUploaded/controllers/allSaleUploadedController.h"
#include "app/modules/allSaleValue/controllers/allSaleValueController.h"
#include "app/modules/appUpdate/controllers/appUpdateController.h"
#include "app/modules/currentStock/controllers/currentStockController.h"
#include "app/modules/dashboard/controllers/dashboardController.h"
#include "app/modules/financePayment/controllers/financePaymentController.h"
#include "app/modules/forgetForm/controllers/forgetFormController.h"
#include "app/modules/forgetInit/controllers/forgetInitController.h"
#include "app/modules/forgetOtp/controllers/forgetOtpController.h"
#include "app/modules/holdPurchase/controllers/holdPurchaseController.h"
#include "app/modules/homePage/controllers/homePageController.h"
#include "app/modules/login/controllers/loginController.h"
#include "app/modules/loginControls/controllers/loginControlsController.h"
#include "app/modules/memberAccounts/controllers/memberAccountsController.h"
#include "app/modules/memberMedia/controllers/memberMediaController.h"
#include "app/modules/memberProfile/controllers/memberProfileController.h"
#include "app/modules/modelBrand/controllers/modelBrandController.h"
#include "app/modules/notFound/controllers/notFoundController.h"
#include "app/modules/otherAllSale/controllers/otherAllSaleController.h"
#include "app/modules/otherSearch/controllers/otherSearchController.h"
#include "app/modules/productTypeColor/controllers/productTypeColorController.h"
#include "app/modules/purchaseSecond/controllers/purchaseSecondController.h"
#include "app/modules/registerEnquiry/controllers/registerEnquiryController.h"
#include "app/modules/saleSecond/controllers/saleSecondController.h"
#include "app/modules/searchPreOwned/controllers/searchPreOwnedController.h"
#include "app/modules/searchSku/controllers/searchSkuController.h"
#include "app/modules/secondProfitLoss/controllers/secondProfitLossController.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "app/modules/signUpForm/controllers/signUpFormController.h"
#include "app/modules/signUpInit/controllers/signUpInitController.h"
#include "app/modules/signUpOtp/controllers/signUpOtpController.h"
#include "app/modules/splash/controllers/splashController.h"
#include "app/modules/stockAudit/controllers/stockAuditController.h"
#include "app/modules/stockAuditDetails/controllers/stockAuditDetailsController.h"
#include "app/modules/walkthrough/controllers/walkthroughController.h"

// Meant to run once per registry, since each call builds a new GlobalController and runs its
// onInit() again.
void registerAppControllers(MainBinding &registry)
{
    // Created on the heap and not deleted here, so it lives on after this function returns; the
    // local pointer only serves the two calls below.
    auto *global = new GlobalController;
    // This comes before onInit() because appGlobal() asks the registry for the controller.
    // Start-up code that calls appGlobal() would otherwise find nothing registered.
    registry.put(global);
    global->onInit();
    // Built eagerly, and only after the app-wide controller is registered and started, so its
    // constructor can already rely on both.
    registry.put(new DashboardController);

    // From here on just types are registered. The order of these lines does not set the order of
    // construction, which depends on what is looked up first.
    registry.lazyPut<NotFoundController>();
    registry.lazyPut<AppUpdateController>();
    // For example, no SplashController exists after this line; its constructor runs when the
    // controller is first looked up.
    registry.lazyPut<SplashController>();
    registry.lazyPut<WalkthroughController>();
    registry.lazyPut<LoginController>();
    registry.lazyPut<SignUpInitController>();
    registry.lazyPut<SignUpOtpController>();
    registry.lazyPut<SignUpFormController>();
    registry.lazyPut<ForgetInitController>();
    registry.lazyPut<ForgetOtpController>();
    registry.lazyPut<ForgetFormController>();
    // Its constructor stores the result of appGlobal() and connects to it just once. Built before
    // the app-wide controller was registered, it would keep a null pointer for good.
    registry.lazyPut<CommonAreaController>();
    registry.lazyPut<PrintController>();
    registry.lazyPut<LoginControlsController>();
    registry.lazyPut<HomePageController>();
    registry.lazyPut<RegisterEnquiryController>();
    registry.lazyPut<MemberProfileController>();
    registry.lazyPut<MemberAccountsController>();
    registry.lazyPut<ProductTypeColorController>();
    registry.lazyPut<ModelBrandController>();
    registry.lazyPut<AllPurchaseController>();
    registry.lazyPut<FinancePaymentController>();
    registry.lazyPut<AllSaleController>();
    registry.lazyPut<CurrentStockController>();
    registry.lazyPut<AllSaleValueController>();
    registry.lazyPut<AllSaleUploadedController>();
    registry.lazyPut<HoldPurchaseController>();
    registry.lazyPut<PurchaseSecondController>();
    registry.lazyPut<SaleSecondController>();
    registry.lazyPut<AllExchangeController>();
    registry.lazyPut<ShoppingController>();
    registry.lazyPut<SearchSkuController>();
    registry.lazyPut<StockAuditController>();
    registry.lazyPut<StockAuditDetailsController>();
    registry.lazyPut<SearchPreOwnedController>();
    registry.lazyPut<SecondProfitLossController>();
    registry.lazyPut<MemberMediaController>();
    registry.lazyPut<OtherSearchController>();
    // A further feature controller needs a line like this and its header included above, since the
    // template has to know the full type to build it.
    registry.lazyPut<OtherAllSaleController>();
}
