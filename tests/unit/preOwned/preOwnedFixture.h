#pragma once

#include "app/lockedFiles/forms/formAction.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/listPageController.h"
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

// Pre-owned units as the server lists them, from the record fixture.
namespace preOwnedRecords {
// A unit in that state whose warranty ends on that day ("2024-03-05"); bought from
// "Asha Rao" (9876543210) and, unless held or in stock, sold to her too.
Json unit(const std::string &id, const std::string &status,
          const std::string &warrantyDay = "2024-09-30", double cost = 6000, double price = 7500);
// The same without a sale customer.
Json unitWithoutBuyer(const std::string &id, const std::string &status);
// A customer ("MemberInfo") with that contact and name.
Json customer(const std::string &contact, const std::string &name);
// The lists' search filter of that text as a list body holds it (a condition and its comma).
std::string searchOf(const std::string &text);
} // namespace preOwnedRecords

// A signed-in shop in Pune (India) with the pre-owned type "pt1" (Mobile), brands Samsung
// "b1" and Apple "b2", today fixed at 5 March 2024 noon, and the form page recorded.
class PreOwnedTest : public ::testing::Test, protected SignedInApp
{
protected:
    void SetUp() override;
    void TearDown() override;

    template <class Controller> Controller *make()
    {
        auto *made = new Controller;
        page.reset(made);
        return made;
    }
    std::vector<RecordedRequest> waitForRequests(const std::string &command, std::size_t count = 1);
    bool waitUntilLoaded(int tabIndex = 0) const
    {
        return QTest::qWaitFor([this, tabIndex] { return !page->tab(tabIndex)->isLoading(); },
                               5000);
    }
    bool waitUntilIdle() const
    {
        return QTest::qWaitFor([this] { return !global->isProcessing(); }, 5000);
    }
    // Loads these units into a tab (a first load with an empty search).
    void loadTab(int tabIndex, std::vector<Json> units);
    const QVariantMap &openedForm() const { return pages->opened.back(); }
    FormModel *openedFields() const;
    FormField *fieldOf(const char *key) const;
    void pressSave() const;

    std::unique_ptr<ListPageController> page;
};
