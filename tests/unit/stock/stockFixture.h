#pragma once

#include "app/lockedFiles/forms/formAction.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/listPageController.h"
#include "support/catalogueRecords.h"
#include "support/recordFixtures.h"
#include "support/signedInApp.h"
#include "support/taskWait.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// A unit of a model group as "custom/getCurrentStock" answers it.
Json nowStock(const std::string &id, const std::string &sku, bool isDemo, double value,
              const std::string &purchaseDate, const std::string &colour = "Black",
              const std::string &colourId = "c1");
Json stockGroup(const std::string &model, std::vector<Json> units,
                const std::string &brand = "Samsung", const std::string &type = "Mobile");
ScriptedAnswer stockAnswer(std::vector<Json> groups);
// A stock audit record of that brand id.
Json auditRecord(const std::string &id, const std::string &brand, bool isComplete,
                 const std::string &date = "2026-12-10T00:00:00.000Z");

// A signed-in session with two brands (Samsung b1, Apple b2) and two colours (Black c1,
// White c2), a loopback server and the form page recorded.
class StockTest : public ::testing::Test, protected SignedInApp
{
protected:
    void SetUp() override;
    void TearDown() override { page.reset(); }

    void signInWith(bool withBrands = true, bool mayEdit = true);
    // The catalogue lists arrive (again): the colours, and the brands when asked.
    void loadCatalogue(bool withBrands = true);
    template <class Controller> Controller *make()
    {
        auto *made = new Controller;
        page.reset(made);
        return made;
    }
    // The requests sent to the command, waited for until there are `count`.
    std::vector<RecordedRequest> waitForRequests(const std::string &command, std::size_t count = 1);
    bool waitUntilLoaded() const
    {
        return QTest::qWaitFor([this] { return !page->tab(0)->isLoading(); }, 5000);
    }
    bool waitUntilIdle() const
    {
        return QTest::qWaitFor([this] { return !global->isProcessing(); }, 5000);
    }
    const QVariantMap &openedForm() const { return pages->opened.back(); }
    FormModel *openedFields() const;
    void pressSave() const;

    std::unique_ptr<ListPageController> page;
};
