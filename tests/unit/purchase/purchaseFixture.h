#pragma once

#include "app/modules/allPurchase/controllers/allPurchaseController.h"
#include "app/routes/navigator.h"
#include "support/cartPageSteps.h"
#include "support/pageSteps.h"
#include "support/recordFixtures.h"
#include "support/signedInApp.h"
#include "support/taskWait.h"
#include "support/viewHarness.h"

#include <QQuickItem>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

class ShoppingController;

// Records of the purchase tests, built on the record fixtures.
namespace purchaseRecords {
// A model of product type "pt1" (18 %), brand Samsung "sv5", with these colours.
Json model(const std::string &id, const std::string &name, double dealerPrice,
           const std::vector<std::string> &colours);
// A saved bill of GST type `gstType` on that day ("y-MM-dd").
Json bill(const std::string &id, const std::string &invoice, const std::string &gstType,
          double gstAmount, const std::string &day);
// A temporary unit of "Galaxy A15", Black.
Json tempUnit(const std::string &id, const std::string &sku, const std::string &day);
} // namespace purchaseRecords

// A signed-in app whose shop is in Pune, Maharashtra ("91"), with product type "pt1"
// "Mobile Phone" (18 %), colours "sv1" Black, "sv2" Blue, "sv3" Silver and brand "sv5"
// Samsung; the app's page stack in a real window (offscreen) and the purchase controller.
// The clock stands on 5 March 2024.
class PurchaseTest : public ::testing::Test, protected SignedInApp, protected CartPageSteps
{
protected:
    void SetUp() override;
    void TearDown() override;
    CartHostController *cartHost() const override { return purchase; }

    // Opens the purchase cart and waits for its item form.
    void openCart() { openNewCart(view, "dealerPrice"); }
    // Picks the product type, answers its model load with these models and waits for them.
    void pickType(const std::vector<Json> &models);
    // Picks a model of the loaded ones, then (after the colour reset) a colour.
    void pickModel(const std::string &modelId, const std::string &colourId);
    // A unit of the picked model: SKU, price format and price; "Add To Cart".
    void addUnit(const char *sku, const char *priceFormat, const char *price);
    // Opens the side form of a speed-dial action (0 "Vendor Bill", 2 "Exchange In").
    void chooseAction(int index) { openSideForm(3, index); }

    QQuickItem *item(const QString &name) const { return view.item(name); }

    Navigator navigator{&registry};
    ViewHarness view;
    PageSteps steps{view, server, global};
    AllPurchaseController *purchase = nullptr;
};
