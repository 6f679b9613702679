#pragma once

#include "app/modules/allSaleUploaded/controllers/allSaleUploadedController.h"
#include "app/modules/allSaleValue/controllers/allSaleValueController.h"
#include "app/routes/navigator.h"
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

// Records of the report tests, built on the record fixtures.
namespace reportRecords {
// A live product model of that brand.
Json model(const std::string &id, const std::string &brandId, const std::string &name);
// A sold unit of that model and brand at that selling price.
Json soldUnit(const std::string &id, const std::string &modelId, const std::string &brandId,
              double sellingPrice);
} // namespace reportRecords

// A signed-in app with brands Samsung "sv5", Apple "sv6" and Nokia "sv7", today fixed at
// 5 March 2024, and the app's page stack in a real window (offscreen).
class ReportsTest : public ::testing::Test, protected SignedInApp
{
protected:
    void SetUp() override;
    void TearDown() override;

    Navigator navigator{&registry};
    ViewHarness view;
};

// The same with the sale value controller.
class SaleValueTest : public ReportsTest
{
protected:
    void SetUp() override;

    // onReady with these models, then the unit pages in order; waits for the load to end.
    void loadReport(const std::vector<Json> &models, const std::vector<ScriptedAnswer> &pages);
    // Waits until no tab is loading.
    bool settled() const;
    // The bodies sent to "common/getAll", in order.
    std::vector<std::string> bodies() const;
    // A tab's rows as "name|quantity|total".
    std::vector<std::string> rowsOf(int tabIndex) const;

    AllSaleValueController *report = nullptr;
};

// The same with the sale report controller.
class SaleReportTest : public ReportsTest
{
protected:
    void SetUp() override;

    AllSaleUploadedController *report = nullptr;
};
