/*
 * Checks how the registry makes, finds and destroys controllers, over the whole registration
 * table. Long-lived controllers stay the same object, lazy ones are made at the first look-up, and
 * createFor() makes a new one for each opening of a page. The parent decides when a controller
 * goes: it dies with the page given as its owner or, without one, stays under the registry until
 * disposeUnownedControllers(). The fixture waits out the start-up loading before a test begins.
 */
#include "app/dynamicFiles/appRegistrations.h"
#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/modules/allSale/controllers/allSaleController.h"
#include "app/modules/dashboard/controllers/dashboardController.h"
#include "app/modules/notFound/controllers/notFoundController.h"
#include "support/sessionDoubles.h"
#include "support/testServer.h"

#include <QPointer>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The whole registration table, as the shell makes it (its start-up loading goes to the
// loopback server and fails quietly there).
class Registry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerAppControllers(registry);
        // Its answer (and banners) must not reach the next test.
        ASSERT_TRUE(QTest::qWaitFor([&] { return banners.shown().size() >= 2; }, 3000));
    }

    // The order matters: members are destroyed in reverse, so the recorder, store and server still
    // exist while the registry and its controllers go.
    BannerRecorder banners;
    TemporaryLocalStore store;
    TestServer server;
    MainBinding registry;
};

TEST_F(Registry, RegistersAllFortyOneControllersInOrder)
{
    const QList<QByteArray> expected{
        "GlobalController",          "DashboardController",        "NotFoundController",
        "AppUpdateController",       "SplashController",           "WalkthroughController",
        "LoginController",           "SignUpInitController",       "SignUpOtpController",
        "SignUpFormController",      "ForgetInitController",       "ForgetOtpController",
        "ForgetFormController",      "CommonAreaController",       "PrintController",
        "LoginControlsController",   "HomePageController",         "RegisterEnquiryController",
        "MemberProfileController",   "MemberAccountsController",   "ProductTypeColorController",
        "ModelBrandController",      "AllPurchaseController",      "FinancePaymentController",
        "AllSaleController",         "CurrentStockController",     "AllSaleValueController",
        "AllSaleUploadedController", "HoldPurchaseController",     "PurchaseSecondController",
        "SaleSecondController",      "AllExchangeController",      "ShoppingController",
        "SearchSkuController",       "StockAuditController",       "StockAuditDetailsController",
        "SearchPreOwnedController",  "SecondProfitLossController", "MemberMediaController",
        "OtherSearchController",     "OtherAllSaleController"};
    // Compares positions as well as names, so a new controller must be entered here at its place
    // in the table.
    EXPECT_EQ(registry.registrationOrder(), expected);
    EXPECT_TRUE(registry.isLongLived("GlobalController"));
    EXPECT_TRUE(registry.isLongLived("DashboardController"));
    EXPECT_FALSE(registry.isLongLived("AllSaleController"));
}

TEST_F(Registry, LazyControllerIsMadeAtFirstLookUpAndDiesWithItsOwner)
{
    auto page = std::make_unique<QObject>();
    QPointer<AllSaleController> first = registry.find<AllSaleController>(page.get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), page.get());
    // A look-up without an owner also finds a controller that belongs to a page.
    EXPECT_EQ(registry.find<AllSaleController>(), first.data()); // found, not made again

    // Destroying the page destroys its child controller. The registry must not hold on to it, so
    // the look-up for the next page has to yield a controller again.
    page.reset();
    EXPECT_TRUE(first.isNull());
    auto nextPage = std::make_unique<QObject>();
    EXPECT_NE(registry.find<AllSaleController>(nextPage.get()), nullptr);
}

TEST_F(Registry, PageOnTopGetsAFreshControllerAtEachOpening)
{
    // Both owners stay alive, as when a page is opened on top of another of the same kind, so the
    // two controllers exist side by side.
    QObject firstOpening;
    QObject secondOpening;
    QObject *first = registry.createFor("CommonAreaController", &firstOpening);
    QObject *second = registry.createFor("CommonAreaController", &secondOpening);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(registry.find("CommonAreaController"), second); // the newest one is found
}

TEST_F(Registry, LongLivedControllersAreNeverReplaced)
{
    GlobalController *global = registry.globalController();
    DashboardController *dashboard = registry.find<DashboardController>();
    ASSERT_TRUE(global && dashboard);
    {
        // Destroyed at the end of this block: had createFor() made it the owner, both long-lived
        // controllers would go with it.
        QObject page;
        EXPECT_EQ(registry.createFor("GlobalController", &page), global);
        EXPECT_EQ(registry.createFor("DashboardController", &page), dashboard);
    }
    // Long-lived controllers have the registry as parent, just like those without a page, yet the
    // disposal must spare them.
    registry.disposeUnownedControllers();
    EXPECT_EQ(registry.globalController(), global);
    EXPECT_EQ(registry.find<DashboardController>(), dashboard);
    EXPECT_EQ(global->parent(), &registry);
}

TEST_F(Registry, ControllersNoPageOwnsGoWithTheSession)
{
    // No owner is given, so the registry becomes the parent and no closing page deletes this
    // controller; only the disposal below does.
    QPointer<QObject> routineLookUp = registry.find("ModelBrandController");
    ASSERT_TRUE(routineLookUp);
    EXPECT_EQ(routineLookUp->parent(), &registry);
    registry.disposeUnownedControllers();
    EXPECT_TRUE(routineLookUp.isNull());
}

TEST_F(Registry, NotFoundControllerHasNoStateAndUnknownTypesNothing)
{
    QObject *notFound = registry.find("NotFoundController");
    ASSERT_TRUE(notFound);
    const QMetaObject *meta = notFound->metaObject();
    // The count includes inherited properties and the offset is the number of inherited ones, so
    // equal values mean the class adds none. The same holds for the methods.
    EXPECT_EQ(meta->propertyCount(), meta->propertyOffset());
    EXPECT_EQ(meta->methodCount(), meta->methodOffset());
    EXPECT_EQ(registry.find("NoSuchController"), nullptr);
}

} // namespace
