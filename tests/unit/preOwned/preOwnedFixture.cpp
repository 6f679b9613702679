/*
 * Builds stock and customer records by overwriting chosen keys of shared fixtures, and holds the
 * set-up and helpers the pre-owned tests share. Set-up pins the clock, signs in and fetches the
 * catalogue, then wipes the recorded requests and banners so that a test counts only its own.
 * loadTab scripts the server's answer before it starts the load, and the form helpers read the
 * form opened last.
 */
#include "preOwnedFixture.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "app/lockedFiles/utils/appClock.h"
#include "support/catalogueRecords.h"

namespace preOwnedRecords {

Json unit(const std::string &id, const std::string &status, const std::string &warrantyDay,
          double cost, double price)
{
    Json made = support::recordFixture("secondStock");
    made["_id"] = id;
    made["currentStatus"] = status;
    made["warrantyDate"] = warrantyDay + "T00:00:00.000";
    made["costPrice"] = cost;
    made["sellingPrice"] = price;
    made["sku"] = "SKU-" + id;
    made["invNumberDisplay"] = "PO-" + id;
    return made;
}

Json unitWithoutBuyer(const std::string &id, const std::string &status)
{
    Json made = unit(id, status);
    made.erase("saleMember");
    return made;
}

Json customer(const std::string &contact, const std::string &name)
{
    Json made = support::recordFixture("memberInfo");
    made["memberContact"] = contact;
    made["memberName"] = name;
    made["memberEmail"] = "found@example.com";
    made["memberAddress"] = "7 Hill Road";
    made["memberCity"] = "Nashik";
    made["memberState"] = "Maharashtra";
    return made;
}

// The text goes in as it stands, so the caller escapes it for both the pattern and JSON: a search
// for a.b is passed as a\\.b, which JSON reads as the pattern a\.b. The closing comma lets the
// next condition follow directly.
std::string searchOf(const std::string &text)
{
    const std::string r = R"({"$regex":")" + text + R"(","$options":"i"})";
    return R"({"$or":[{"invNumberDisplay":)" + r + R"(},{"modelName":)" + r + R"(},{"sku":)" + r +
           R"(},{"purchaseContact":)" + r + R"(},{"saleContact":)" + r + "}]},";
}

} // namespace preOwnedRecords

void PreOwnedTest::SetUp()
{
    AppClock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    setMyStorage(QStringLiteral("token"), support::testToken("me1"));
    recordFormPages();
    using support::namedValueRecord;
    Json staff = support::recordFixture("singleStaffInfo");
    staff["accessLevel"]["activityControls"] = {
        {"add_data", true}, {"edit_data", true}, {"delete_data", true}};
    ASSERT_TRUE(signIn(staff, support::recordFixture("businessInfo")));
    support::CatalogueLists lists;
    lists.productTypes = {support::productTypeRecord("pt1", "Mobile", 18)};
    lists.brands = {namedValueRecord("b1", "brand", "Samsung"),
                    namedValueRecord("b2", "brand", "Apple")};
    server.answer("common/getMultipleAll", support::catalogueListsAnswer(lists));
    ASSERT_TRUE(waitForTask(global->fetchRecords()));
    ASSERT_EQ(global->preOwnedProductTypes().size(), 1u);
    // Sign-in and catalogue traffic is dropped here; otherwise a test that expects one request to
    // a command could count these too.
    server.clearRequests();
    banners.clear();
}

void PreOwnedTest::TearDown()
{
    page.reset();
    AppClock::reset();
}

// On a timeout this records a failure but still returns what came, perhaps nothing, and it may
// return more than count, so check the size before indexing.
std::vector<RecordedRequest> PreOwnedTest::waitForRequests(const std::string &command,
                                                           std::size_t count)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.requestsTo(command).size() >= count; }, 5000))
        << "not sent to " << command;
    return server.requestsTo(command);
}

void PreOwnedTest::loadTab(int tabIndex, std::vector<Json> units)
{
    server.answerOnce("common/getAll", support::listAnswer(units));
    page->setSelectedTab(tabIndex);
    resetThenFetchNewData(*page, tabIndex, QStringLiteral("filter"));
    // The count can match before loading ends, as with no units on an empty tab, so the loading
    // flag is awaited too. A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page->tab(tabIndex)->data()->count() == int(units.size()); }, 5000));
    ASSERT_TRUE(waitUntilLoaded(tabIndex));
    server.clearRequests();
}

// Null when no form was opened or the value is not a FormModel; back() on an empty list would be
// undefined.
FormModel *PreOwnedTest::openedFields() const
{
    return pages->opened.empty()
               ? nullptr
               : qobject_cast<FormModel *>(
                     openedForm().value(QStringLiteral("formFields")).value<QObject *>());
}

FormField *PreOwnedTest::fieldOf(const char *key) const
{
    FormModel *form = openedFields();
    return form ? form->field(QString::fromLatin1(key)) : nullptr;
}

void PreOwnedTest::pressSave() const
{
    auto *save = qobject_cast<FormAction *>(
        openedForm().value(QStringLiteral("saveButtonTrigger")).value<QObject *>());
    ASSERT_NE(save, nullptr);
    save->trigger();
}
