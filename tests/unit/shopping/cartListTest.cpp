/*
 * Exercises CartList as a Qt list model and as the gatekeeper for new lines. Tests add lines
 * through addLine, then read them back through the model's roles, its count or lines(). A refused
 * line leaves the cart as it was and raises an error banner, which the fixture's recorder
 * collects. Copying a SKU reports through SnackBarService instead.
 */
#include "app/lockedFiles/stockLines/cartList.h"
#include "app/lockedFiles/stockLines/cartLineSplit.h"
#include "app/lockedFiles/widgets/snackBarService.h"
#include "shoppingRecords.h"
#include "support/sessionDoubles.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

SaleCart saleLine(const std::string &id, const std::string &sku, bool hidden = false)
{
    return makeSaleCart(stockUnit(id, sku), 1000, 0, hidden);
}

// Finds the role number by its name, since roleNames() maps the other way, and returns that role's
// text. The "<no role>" result keeps an unknown role apart from one whose text is empty, as
// imageUrl is below.
std::string role(const CartListModel &cart, int row, const char *name)
{
    const QByteArray wanted(name);
    const auto roles = cart.roleNames();
    for (auto it = roles.begin(); it != roles.end(); ++it) {
        if (it.value() == wanted)
            return cart.data(cart.index(row), it.key()).toString().toStdString();
    }
    return "<no role>";
}

class CartListTest : public ::testing::Test
{
protected:
    // Members are built in this order and destroyed in reverse: the recorder is there before the
    // cart, and the tester, which holds the cart's address, goes first.
    BannerRecorder banners;
    CartList<SaleCart> cart;
    // Every change of the cart is checked against the model rules (a breach ends the run).
    QAbstractItemModelTester tester{&cart, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(CartListTest, RowsShowTheLinesOfTheirKind)
{
    ASSERT_TRUE(cart.addLine(saleLine("u1", "356789", true)));
    EXPECT_EQ(cart.count(), 1);
    EXPECT_EQ(role(cart, 0, "title"), "Galaxy S24");
    // The line was made with hidden set, which puts the asterisks around the SKU on display.
    EXPECT_EQ(role(cart, 0, "skuLine"), "***356789***");
    EXPECT_EQ(role(cart, 0, "thirdLine"), "Samsung | Black");
    EXPECT_EQ(role(cart, 0, "amountsLine"), "847.458 + 152.542[18%] - 0.0 = 1000.0");
    EXPECT_EQ(role(cart, 0, "imageUrl"), "");
    EXPECT_TRUE(banners.shown().empty());
}

TEST_F(CartListTest, SameSkuIsRefused)
{
    ASSERT_TRUE(cart.addLine(saleLine("u1", "356789")));
    // Created after the first add, so a count of zero speaks for the refused line alone.
    QSignalSpy counted(&cart, &CartListModel::countChanged);
    EXPECT_FALSE(cart.addLine(saleLine("u2", "356789")));
    EXPECT_EQ(cart.count(), 1);
    EXPECT_EQ(counted.count(), 0);
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"error", "Same SKU Already In Cart"}}));
    // Another SKU still goes in.
    EXPECT_TRUE(cart.addLine(saleLine("u2", "356790")));
    EXPECT_EQ(cart.count(), 2);
}

TEST_F(CartListTest, NoSelectedProductIsRefused)
{
    EXPECT_FALSE(cart.addLine(std::optional<SaleCart>()));
    EXPECT_TRUE(cart.isEmpty());
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"error", "No Product Selected"}}));
}

// Within each pair the other details differ, so the shared SKU alone causes the refusal. Both
// carts are local, yet their banners reach the fixture's recorder, one for each refusal.
TEST_F(CartListTest, OtherSaleAndPurchaseCartsCompareTheirOwnSku)
{
    CartList<OtherSaleCart> other;
    EXPECT_TRUE(other.addLine(makeOtherSaleCart({"A", "B", "C", "X-1"}, 5, 10, 0)));
    EXPECT_FALSE(other.addLine(makeOtherSaleCart({"D", "E", "F", "X-1"}, 18, 20, 0)));
    CartList<PurchaseCart> purchase;
    EXPECT_TRUE(purchase.addLine(makePurchaseCart(productModel(), "c1", "P-1", 100, "EX")));
    EXPECT_FALSE(purchase.addLine(makePurchaseCart(productModel(), "c2", "P-1", 100, "IN")));
    EXPECT_EQ(banners.shown().size(), 2u);
}

TEST_F(CartListTest, RemoveLineAtOnceAndClear)
{
    cart.addLine(saleLine("u1", "A00001"));
    cart.addLine(saleLine("u2", "A00002"));
    cart.addLine(saleLine("u3", "A00003"));
    // Removing the middle row moves A00003 from row 2 to row 1.
    cart.removeLine(1);
    ASSERT_EQ(cart.count(), 2);
    EXPECT_EQ(cart.lines()[1].product.sku, "A00003");
    cart.removeLine(7); // outside the rows: nothing
    cart.removeLine(-1);
    EXPECT_EQ(cart.count(), 2);
    // Two lines are left at this point, and clearing them must signal once, not once per line.
    QSignalSpy counted(&cart, &CartListModel::countChanged);
    cart.clear();
    EXPECT_TRUE(cart.isEmpty());
    EXPECT_EQ(counted.count(), 1);
}

// Hiding affects the display only: the clipboard gets 356789 without the asterisks.
TEST_F(CartListTest, TapCopiesThePlainSku)
{
    cart.addLine(saleLine("u1", "356789", true));
    QSignalSpy shown(SnackBarService::instance(), &SnackBarService::messageShown);
    cart.copySku(0);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "356789");
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString().toStdString(), "SKU Copied");
    EXPECT_EQ(shown.at(0).at(1).toInt(), 4000);
}

} // namespace
