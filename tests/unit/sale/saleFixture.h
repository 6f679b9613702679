#pragma once

#include "app/modules/allSale/controllers/allSaleController.h"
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

// Records of the sale tests, built on the record fixtures.
namespace saleRecords {
// An in-stock unit of "Galaxy A15 - SM-A155F" (Samsung "sv5", 18 %, price 14999.5).
Json unit(const std::string &id, const std::string &sku);
// A saved bill of these units (the invoice fixture's first line, re-identified); "financeId"
// gives it a finance company.
Json bill(const std::string &id, const std::string &invoice, const std::vector<Json> &units,
          const std::string &financeId = "");
} // namespace saleRecords

// A signed-in app whose shop is in Pune, Maharashtra ("91", prefix "RM"), with brands
// Samsung "sv5" and Apple "sv6", finance company "fc1" and payment methods "pm1" "Cash" and
// "pm2" "UPI"; the app's page stack in a real window (offscreen) and the sale controller.
class SaleTest : public ::testing::Test, protected SignedInApp, protected CartPageSteps
{
protected:
    void SetUp() override;
    void TearDown() override;
    CartHostController *cartHost() const override { return sale; }

    // Opens the sale cart and waits for its item form.
    void openCart() { openNewCart(view, "skuHelp"); }
    // Picks the SKU in the search box, answers its look-up with the unit and waits for it.
    void pickUnit(const Json &unit);
    // Picks, prices and adds one unit.
    void addUnit(const Json &unit, const char *price, const char *discount = "0");
    // Opens the side form of a speed-dial action (0 "Sale Bill", 1 "Hold", 2 "Exchange Out").
    void chooseAction(int index) { openSideForm(3, index); }
    // The signed-in staff member's activity rights become these.
    void grantRights(const Json &activityControls);
    // Loads the list once (onReady) with these bills and waits.
    void loadBills(const std::vector<Json> &bills, bool hasNextPage = false);

    QQuickItem *item(const QString &name) const { return view.item(name); }

    Navigator navigator{&registry};
    ViewHarness view;
    PageSteps steps{view, server, global};
    AllSaleController *sale = nullptr;
    std::vector<QString> routes; // the routes pushed
};

// The sale cart on a fixed day (5 March 2024, 10:00), with the cart's own look-ups (brands,
// models, contacts) answered with nothing.
class SaleCartFixture : public SaleTest
{
protected:
    void SetUp() override;
    void TearDown() override;
};
