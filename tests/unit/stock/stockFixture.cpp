/*
 * Builds the records and answers of the stock tests and carries out the fixture's sign-in, waiting
 * and form steps. SetUp stores a token and starts recording form pages; signInWith then signs in
 * and loads the catalogue, leaving the recorded requests and banners empty. From there a test
 * makes its page, waits for requests by command, and works on the form opened last through the
 * objects held in its argument map.
 */
#include "stockFixture.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/storage/myStorage.h"

Json nowStock(const std::string &id, const std::string &sku, bool isDemo, double value,
              const std::string &purchaseDate, const std::string &colour,
              const std::string &colourId)
{
    return {{"_id", id},
            {"pcolorId", colourId},
            {"pcolor", colour},
            {"sku", sku},
            {"trueValue", value},
            {"isDemo", isDemo},
            {"purchaseDate", purchaseDate}};
}

Json stockGroup(const std::string &model, std::vector<Json> units, const std::string &brand,
                const std::string &type)
{
    return {{"productType", type}, {"brand", brand}, {"modelName", model},
            {"modelNumber", ""},   {"minQty", 2},    {"nowStock", std::move(units)}};
}

ScriptedAnswer stockAnswer(std::vector<Json> groups)
{
    return ScriptedAnswer::fromJson({{"message", "Stock Info List"}, {"data", std::move(groups)}});
}

Json auditRecord(const std::string &id, const std::string &brand, bool isComplete,
                 const std::string &date)
{
    // The remarks follow from the id: "a1" gives "Shelf a1", which the edit test expects in the
    // body it compares.
    return {{"_id", id},
            {"auditDate", date},
            {"auditBrand", brand},
            {"auditRemarks", "Shelf " + id},
            {"isComplete", isComplete},
            {"status", 1},
            {"createdAt", "2026-12-10T09:00:00.000Z"},
            {"updatedAt", "2026-12-10T09:00:00.000Z"}};
}

void StockTest::SetUp()
{
    setMyStorage(QStringLiteral("token"), support::testToken("me1"));
    recordFormPages();
}

void StockTest::signInWith(bool withBrands, bool mayEdit)
{
    Json staff = support::recordFixture("singleStaffInfo");
    // Replaces the whole object, so no control of the record fixture remains; only the right to
    // edit varies.
    staff["accessLevel"]["activityControls"] = {
        {"add_data", true}, {"edit_data", mayEdit}, {"delete_data", true}};
    // A failed sign-in leaves here, before the catalogue is asked for.
    ASSERT_TRUE(signIn(staff, support::recordFixture("businessInfo")));
    loadCatalogue(withBrands);
}

void StockTest::loadCatalogue(bool withBrands)
{
    using support::namedValueRecord;
    support::CatalogueLists lists;
    lists.colors = {namedValueRecord("c1", "color", "Black"),
                    namedValueRecord("c2", "color", "White")};
    if (withBrands)
        lists.brands = {namedValueRecord("b1", "brand", "Samsung"),
                        namedValueRecord("b2", "brand", "Apple")};
    server.answer("common/getMultipleAll", support::catalogueListsAnswer(lists));
    // Wait for the fetch to end before clearing, or its request and banners could still turn up in
    // a test's own counts.
    ASSERT_TRUE(waitForTask(global->fetchRecords()));
    server.clearRequests();
    banners.clear();
}

std::vector<RecordedRequest> StockTest::waitForRequests(const std::string &command,
                                                        std::size_t count)
{
    // This waits for at least `count` and returns everything recorded for the command, so callers
    // check the exact size themselves. After a timeout the list may be shorter, even empty.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.requestsTo(command).size() >= count; }, 5000))
        << "not sent to " << command;
    return server.requestsTo(command);
}

// Null when no form was opened, and also when "formFields" does not hold a FormModel.
FormModel *StockTest::openedFields() const
{
    return pages->opened.empty()
               ? nullptr
               : qobject_cast<FormModel *>(
                     openedForm().value(QStringLiteral("formFields")).value<QObject *>());
}

// A form must have been opened before, since openedForm() reads the last entry of the recorded
// pages.
void StockTest::pressSave() const
{
    auto *save = qobject_cast<FormAction *>(
        openedForm().value(QStringLiteral("saveButtonTrigger")).value<QObject *>());
    ASSERT_NE(save, nullptr);
    save->trigger();
}
