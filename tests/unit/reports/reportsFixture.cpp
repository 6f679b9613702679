/*
 * Builds the common ground of the report tests: a fixed clock, a signed-in app, three loaded
 * brands and an open view, plus a controller placed in the registry. ReportsTest::SetUp() does the
 * shared part, and each derived fixture runs it before adding its own controller. Test records are
 * JSON fixtures with a few fields overwritten, and the other helpers run the sale value report and
 * turn its requests and rows into comparable strings.
 */
#include "reportsFixture.h"

#include "app/lockedFiles/utils/appClock.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "support/billingRecords.h"
#include "support/catalogueRecords.h"

#include <QtQml/QQmlExtensionPlugin>

// Links in the static QML plugin; without this reference its module would not be registered for
// import.
Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace reportRecords {

Json model(const std::string &id, const std::string &brandId, const std::string &name)
{
    Json made = support::recordFixture("productModel");
    made["_id"] = id;
    made["brand"]["_id"] = brandId;
    made["modelName"] = name;
    return made;
}

// The two ids decide where a unit counts: one with brand "sv6" and the unlisted model "mGone" adds
// to Apple but to no model row.
Json soldUnit(const std::string &id, const std::string &modelId, const std::string &brandId,
              double sellingPrice)
{
    Json made = support::recordFixture("stockProduct");
    made["_id"] = id;
    made["currentStatus"] = "soldOut";
    made["sellingPrice"] = sellingPrice;
    made["product"]["_id"] = modelId;
    made["product"]["brand"]["_id"] = brandId;
    return made;
}

} // namespace reportRecords

void ReportsTest::SetUp()
{
    AppClock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    ASSERT_TRUE(SignedInApp::signIn(support::recordFixture("singleStaffInfo"),
                                    support::recordFixture("businessInfo")));
    using support::shopValueRecord;
    server.answerOnce(
        "common/getMultipleAll",
        support::catalogueListsAnswer({.brands = {shopValueRecord("sv5", "brand", "Samsung"),
                                                  shopValueRecord("sv6", "brand", "Apple"),
                                                  shopValueRecord("sv7", "brand", "Nokia")}}));
    waitForTask(global->fetchRecords());
    ASSERT_EQ(global->brands().size(), 3u);
    // Sign-in and brand traffic is dropped here, so a test's waitForRequests(1) means the
    // controller's first request.
    server.clearRequests();
    banners.clear();
    ASSERT_TRUE(view.open(1000, 760)) << view.error().toStdString();
}

void SaleValueTest::SetUp()
{
    // A fatal assertion only leaves the function it is in, so the base set-up is checked here
    // before going on.
    ASSERT_NO_FATAL_FAILURE(ReportsTest::SetUp());
    report = new AllSaleValueController;
    registry.put(report);
}

void SaleReportTest::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(ReportsTest::SetUp());
    report = new AllSaleUploadedController;
    registry.put(report);
}

void ReportsTest::TearDown()
{
    view.closeWindow();
    // The fixed time is static state and would otherwise carry over into later tests.
    AppClock::reset();
}

bool SaleValueTest::settled() const
{
    return QTest::qWaitFor(
        [this] { return !report->tab1()->isLoading() && !report->tab2()->isLoading(); }, 5000);
}

void SaleValueTest::loadReport(const std::vector<Json> &models,
                               const std::vector<ScriptedAnswer> &pages)
{
    // Answers are used in the order queued, so the models must come before the unit pages. Two
    // pages mean three requests in all.
    server.answerOnce("common/getAll", support::listAnswer(models));
    for (const ScriptedAnswer &page : pages)
        server.answerOnce("common/getAll", page);
    report->onReady();
    ASSERT_TRUE(server.waitForRequests(1 + pages.size()));
    ASSERT_TRUE(settled());
}

std::vector<std::string> SaleValueTest::bodies() const
{
    std::vector<std::string> sent;
    for (const RecordedRequest &request : server.requestsTo("common/getAll"))
        sent.push_back(request.body);
    return sent;
}

std::vector<std::string> SaleValueTest::rowsOf(int tabIndex) const
{
    std::vector<std::string> rows;
    for (const SaleBrandWise &row : report->summaryRows(tabIndex)) {
        rows.push_back(row.name.toStdString() + "|" + std::to_string(row.quantity) + "|" +
                       decimalText(row.total).toStdString());
    }
    return rows;
}
