#pragma once

#include "app/lockedFiles/forms/formAction.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/modules/catalogueShared/controllers/catalogueController.h"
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

using support::CatalogueLists;
using support::listAnswer;
using support::namedValueRecord;
using support::paymentMethodRecord;
using support::productModelRecord;
using support::productTypeRecord;

// The catalogue the tests sign in with: two product types, three colours, two brands, a
// finance company and a payment method.
struct SampleCatalogue
{
    Json mobile = productTypeRecord("pt1", "Mobile", 18);
    Json cover = productTypeRecord("pt2", "Cover", 5, "3926");
    Json black = namedValueRecord("c1", "color", "Black");
    Json white = namedValueRecord("c2", "color", "White");
    Json gold = namedValueRecord("c3", "color", "Gold");
    Json samsung = namedValueRecord("b1", "brand", "Samsung");
    Json apple = namedValueRecord("b2", "brand", "Apple");
    Json bajaj = namedValueRecord("f1", "finance", "Bajaj");
    Json cash = paymentMethodRecord("m1", "Cash");

    CatalogueLists lists() const
    {
        return {{mobile, cover}, {black, white, gold}, {samsung, apple}, {bajaj}, {cash}};
    }
};

// A signed-in session with a catalogue page, a loopback server and the form page recorded.
class CatalogueTest : public ::testing::Test, protected SignedInApp
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Signs in with these rights, then loads these app-wide catalogue lists; the requests
    // are cleared after.
    void signInWith(const CatalogueLists &lists, const Json &rights = allRights());
    static Json allRights()
    {
        return {{"add_data", true}, {"edit_data", true}, {"delete_data", true}};
    }
    template <class Controller> Controller *make()
    {
        auto *made = new Controller;
        page.reset(made);
        return made;
    }
    // Answers the tab's next list request with these records and waits for them.
    void load(int tabIndex, const std::vector<Json> &docs, bool hasNextPage = false);
    // The app-wide catalogue reloads asked for since the last clearRequests.
    std::size_t catalogueReloads() const
    {
        return server.requestsTo("common/getMultipleAll").size();
    }

    const QVariantMap &openedForm() const { return pages->opened.back(); }
    FormModel *openedFields() const;
    FormField *openedField(const QString &key) const;
    std::vector<std::string> openedKeys() const;
    void pressSave() const;
    // The only request sent to the command since the last clearRequests.
    RecordedRequest onlyRequestTo(const std::string &command);
    bool waitUntilIdle();

    SampleCatalogue sample;
    std::unique_ptr<CatalogueController> page;
};
