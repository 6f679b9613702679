#pragma once

#include "app/modules/otherAllSale/controllers/otherAllSaleController.h"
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

// Records of the other-sale tests, built on the record fixtures.
namespace otherSaleRecords {
struct Line
{
    std::string product;
    std::string sku;
    double selling = 500.0;
};
// A saved bill (the fixture's customer Asha Rao) with these lines; "finance" gives it the
// finance company "fc1" "Bajaj Finance", none leaves it without one.
Json bill(const std::string &id, const std::string &invoice, const std::vector<Line> &lines,
          bool gstBilling = false, bool finance = false);
} // namespace otherSaleRecords

// A signed-in app whose shop is in Pune, Maharashtra ("91", prefix "RM") with the finance
// company "fc1" "Bajaj Finance"; the app's page stack in a real window (offscreen) and the
// other-sale controller. The clock stands at 5 March 2024, 10:00.
class OtherSaleTest : public ::testing::Test, protected SignedInApp, protected CartPageSteps
{
protected:
    void SetUp() override;
    void TearDown() override;
    CartHostController *cartHost() const override { return other; }
    // The signed-in staff member (an administrator unless a test says otherwise).
    virtual Json staff() const;

    // Opens the cart with "Add New" and waits for its item form.
    void openCart() { openNewCart(view, "otherProduct"); }
    // Fills and adds one line.
    void addLine(const char *sku, const char *price, const char *discount = "0",
                 const char *gst = "18");
    // "Sale Bill": waits for the speed dial's one action and opens the side form.
    void openSideBar() { openSideForm(1, 0); }
    // Loads the list once (onReady) with these bills and waits.
    void loadBills(const std::vector<Json> &bills, bool hasNextPage = false);

    QQuickItem *item(const QString &name) const { return view.item(name); }

    Navigator navigator{&registry};
    ViewHarness view;
    PageSteps steps{view, server, global};
    OtherAllSaleController *other = nullptr;
    std::vector<QString> routes; // the routes pushed
};
