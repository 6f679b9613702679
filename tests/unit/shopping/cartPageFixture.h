#pragma once

#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/lockedFiles/connectivity/connectivityMonitor.h"
#include "app/routes/navigator.h"
#include "fixture/fixtureCartHost.h"
#include "support/sessionDoubles.h"
#include "support/testServer.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <memory>

class ShoppingController;

// A connection that never changes.
class SteadyConnection final : public ConnectivityMonitor
{
public:
    bool subscribe() override { return false; }
    void unsubscribe() override {}
    std::optional<ConnectionKind> current() const override { return ConnectionKind::Ethernet; }
};

// A signed-in session over a loopback server, the app's page stack in a real window
// (offscreen) and the fixture cart host with two units in stock: "356789" (18 %) and
// "356790" (18 %).
class CartPageTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the cart page as a host does and waits until the item form shows.
    void openCart();
    ShoppingController *shop() const;

    // The visible item of that name (the window's items and its popups).
    QQuickItem *item(const QString &name) const;
    void click(QQuickItem *target);
    void click(const char *name) { click(item(QString::fromLatin1(name))); }
    // Focuses the text field of that name, replaces its text by typing.
    void type(const char *field, const char *text);
    // Types SKU and price (and a discount, and ticks "Hide SKU") and presses "Add To Cart".
    void addItem(const char *sku, const char *price, const char *discount = nullptr,
                 bool hideSku = false);
    bool waitFor(const std::function<bool()> &condition, int ms = 5000);

    BannerRecorder banners;
    TemporaryLocalStore store;
    InstalledFakeHooks hooks;
    TestServer server;
    MainBinding registry;
    GlobalController *global = nullptr;
    FixtureCartHost host;
    Navigator navigator{&registry};
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};
