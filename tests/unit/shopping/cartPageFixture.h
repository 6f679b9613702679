#pragma once

#include "app/routes/navigator.h"
#include "fixture/fixtureCartHost.h"
#include "support/signedInApp.h"
#include "support/viewHarness.h"

#include <QQuickItem>
#include <gtest/gtest.h>
#include <memory>

class ShoppingController;

using support::testToken;

// A signed-in session over a loopback server, the app's page stack in a real window
// (offscreen) and the fixture cart host with two units in stock: "356789" (18 %) and
// "356790" (18 %).
class CartPageTest : public ::testing::Test, protected SignedInApp
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the cart page as a host does and waits until the item form shows.
    void openCart();
    ShoppingController *shop() const;

    QQuickItem *item(const QString &name) const { return view.item(name); }
    void click(QQuickItem *target) { view.click(target); }
    void click(const char *name) { click(item(QString::fromLatin1(name))); }
    void type(const char *field, const char *text)
    {
        view.type(QString::fromLatin1(field), QString::fromLatin1(text));
    }
    // Types SKU and price (and a discount, and ticks "Hide SKU") and presses "Add To Cart".
    void addItem(const char *sku, const char *price, const char *discount = nullptr,
                 bool hideSku = false);
    bool waitFor(const std::function<bool()> &condition, int ms = 5000)
    {
        return view.waitFor(condition, ms);
    }

    FixtureCartHost host;
    Navigator navigator{&registry};
    ViewHarness view;
};
