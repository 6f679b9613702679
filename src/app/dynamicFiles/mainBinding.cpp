#include "mainBinding.h"

#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"
#include "app/dynamicFiles/globalController.h"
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
#include "app/routes/navigator.h"

#include <QJSEngine>
#include <algorithm>

namespace {
MainBinding *currentInstance = nullptr;
} // namespace

MainBinding::MainBinding(QObject *parent)
    : QObject(parent)
{
    currentInstance = this;
}

MainBinding::~MainBinding()
{
    if (currentInstance == this)
        currentInstance = nullptr;
}

MainBinding *MainBinding::instance()
{
    return currentInstance;
}

MainBinding *MainBinding::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(currentInstance, QJSEngine::CppOwnership);
    return currentInstance;
}

void MainBinding::dependencies()
{
    auto *global = new GlobalController;
    put(global);
    releaseBusyOnEveryPage(Navigator::instance());
    global->onInit();
    put(new DashboardController);

    lazyPut<NotFoundController>();
    lazyPut<AppUpdateController>();
    lazyPut<SplashController>();
    lazyPut<WalkthroughController>();
    lazyPut<LoginController>();
    lazyPut<SignUpInitController>();
    lazyPut<SignUpOtpController>();
    lazyPut<SignUpFormController>();
    lazyPut<ForgetInitController>();
    lazyPut<ForgetOtpController>();
    lazyPut<ForgetFormController>();
    lazyPut<CommonAreaController>();
    lazyPut<PrintController>();
    lazyPut<LoginControlsController>();
    lazyPut<HomePageController>();
    lazyPut<RegisterEnquiryController>();
    lazyPut<MemberProfileController>();
    lazyPut<MemberAccountsController>();
    lazyPut<ProductTypeColorController>();
    lazyPut<ModelBrandController>();
    lazyPut<AllPurchaseController>();
    lazyPut<FinancePaymentController>();
    lazyPut<AllSaleController>();
    lazyPut<CurrentStockController>();
    lazyPut<AllSaleValueController>();
    lazyPut<AllSaleUploadedController>();
    lazyPut<HoldPurchaseController>();
    lazyPut<PurchaseSecondController>();
    lazyPut<SaleSecondController>();
    lazyPut<AllExchangeController>();
    lazyPut<ShoppingController>();
    lazyPut<SearchSkuController>();
    lazyPut<StockAuditController>();
    lazyPut<StockAuditDetailsController>();
    lazyPut<SearchPreOwnedController>();
    lazyPut<SecondProfitLossController>();
    lazyPut<MemberMediaController>();
    lazyPut<OtherSearchController>();
    lazyPut<OtherAllSaleController>();
}

void MainBinding::put(QObject *controller)
{
    controller->setParent(this);
    QJSEngine::setObjectOwnership(controller, QJSEngine::CppOwnership);
    const QByteArray type = controller->metaObject()->className();
    if (Registration *entry = registration(type)) {
        entry->longLived = controller; // a second put of a type keeps the newer one
        return;
    }
    m_registrations.push_back({type, {}, controller, {}});
}

void MainBinding::lazyPut(const QByteArray &type, Factory factory)
{
    if (Registration *entry = registration(type)) {
        entry->factory = std::move(factory);
        return;
    }
    m_registrations.push_back({type, std::move(factory), {}, {}});
}

QObject *MainBinding::find(const QByteArray &type, QObject *owner)
{
    if (QObject *live = findLive(type))
        return live;
    Registration *entry = registration(type);
    return entry ? makeOwned(*entry, owner) : nullptr;
}

QObject *MainBinding::findLive(const QByteArray &type) const
{
    const Registration *entry = registration(type);
    if (!entry)
        return nullptr;
    if (entry->longLived)
        return entry->longLived;
    // The newest live instance: a page opened on top shadows an older one of its kind.
    for (auto it = entry->instances.rbegin(); it != entry->instances.rend(); ++it) {
        if (*it)
            return *it;
    }
    return nullptr;
}

void MainBinding::releaseBusyOnEveryPage(Navigator *navigator)
{
    if (!navigator)
        return;
    connect(navigator, &Navigator::navigated, this, [this] {
        if (GlobalController *global = globalController())
            global->setIsProcessing(false);
    });
}

QObject *MainBinding::createFor(const QByteArray &type, QObject *owner)
{
    Registration *entry = registration(type);
    if (!entry)
        return nullptr;
    if (entry->longLived)
        return entry->longLived;
    return makeOwned(*entry, owner);
}

QObject *MainBinding::controllerFor(const QString &type, QObject *owner)
{
    return find(type.toUtf8(), owner);
}

bool MainBinding::isRegistered(const QByteArray &type) const
{
    return registration(type) != nullptr;
}

bool MainBinding::isLongLived(const QByteArray &type) const
{
    const Registration *entry = registration(type);
    return entry && entry->longLived;
}

QList<QByteArray> MainBinding::registrationOrder() const
{
    QList<QByteArray> order;
    for (const Registration &entry : m_registrations)
        order.append(entry.type);
    return order;
}

GlobalController *MainBinding::globalController()
{
    return find<GlobalController>();
}

DashboardController *MainBinding::dashboardController()
{
    return find<DashboardController>();
}

void MainBinding::disposeUnownedControllers()
{
    for (Registration &entry : m_registrations) {
        for (QPointer<QObject> &instance : entry.instances) {
            if (instance && instance->parent() == this)
                delete instance.data();
        }
        std::erase_if(entry.instances, [](const QPointer<QObject> &p) { return p.isNull(); });
    }
}

MainBinding::Registration *MainBinding::registration(const QByteArray &type)
{
    auto it = std::find_if(m_registrations.begin(), m_registrations.end(),
                           [&](const Registration &entry) { return entry.type == type; });
    return it == m_registrations.end() ? nullptr : &*it;
}

const MainBinding::Registration *MainBinding::registration(const QByteArray &type) const
{
    return const_cast<MainBinding *>(this)->registration(type);
}

QObject *MainBinding::makeOwned(Registration &entry, QObject *owner)
{
    if (!entry.factory)
        return nullptr;
    QObject *controller = entry.factory();
    QJSEngine::setObjectOwnership(controller, QJSEngine::CppOwnership);
    controller->setParent(owner ? owner : this);
    std::erase_if(entry.instances, [](const QPointer<QObject> &p) { return p.isNull(); });
    entry.instances.emplace_back(controller);
    return controller;
}
