/*
 * Brings the cart page up for each test and drives its item form by typing and clicking as a user
 * would. SetUp registers the controller and fills the stock before the window opens; openCart
 * comes next, since addItem types into the fields it waits for.
 */
#include "cartPageFixture.h"

#include "app/modules/shopping/controllers/shoppingController.h"
#include "shoppingRecords.h"

#include <QtQml/QQmlExtensionPlugin>

// References the static QML plugin so the linker keeps it.
Q_IMPORT_QML_PLUGIN(KovantaPlugin)

void CartPageTest::SetUp()
{
    registry.lazyPut<ShoppingController>();
    host.stock = {stockUnit("u1", "356789"), stockUnit("u2", "356790")};
    ASSERT_TRUE(view.open(900, 700)) << view.error().toStdString();
}

void CartPageTest::TearDown()
{
    view.closeWindow();
}

void CartPageTest::openCart()
{
    host.myFormTab1(QStringLiteral("NEW"));
    ASSERT_TRUE(waitFor([this] { return item(QStringLiteral("skuHelp")) != nullptr; }, 3000));
    ASSERT_NE(shop(), nullptr);
}

ShoppingController *CartPageTest::shop() const
{
    return host.cartPage();
}

void CartPageTest::addItem(const char *sku, const char *price, const char *discount, bool hideSku)
{
    type("skuHelp", sku);
    type("sellingPrice", price);
    if (discount)
        type("discount", discount);
    if (hideSku)
        click("hideSku");
    click("addToCart");
}
