/*
 * Drives the purchase page's two lists against a scripted server and compares the exact request
 * bodies, row counts, titles, row texts and spreadsheets that result. Each test goes through
 * loadWith, which queues one answer, triggers a load and returns once the tab has read it; the
 * checks then look at the last recorded request and at the tab. The server, the page object and
 * the banners come from the base fixture and keep their state between the steps of a test, so
 * later steps build on earlier ones. Spreadsheet checks follow whichever tab is selected at that
 * moment.
 */
#include "app/lockedFiles/export/saveXlsx.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/utils/appClock.h"
#include "purchaseFixture.h"
#include "support/sheetTexts.h"
#include "support/shownRowTexts.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using purchaseRecords::bill;
using purchaseRecords::tempUnit;

using support::sheetTexts;

// The expected bodies are compared as text, so key order and spacing count. Both bounds are
// inclusive, which is how a single day is asked for as a range.
const std::string day1 = R"({"$and":[{"invDate":{"$gte":"2024-03-05"}},)"
                         R"({"invDate":{"$lte":"2024-03-05"}}]})";

class PurchaseListTest : public PurchaseTest
{
protected:
    // Needs at least one recorded list request, since back() on an empty list is undefined; call
    // it after loadWith, not straight after clearRequests.
    std::string lastListBody() const { return server.requestsTo("common/getAll").back().body; }
    // The index counts from 0, so index 0 goes with tab1() and index 1 with tab2().
    int rows(int tabIndex) const { return purchase->tab(tabIndex)->data()->count(); }
    // Runs `load` with this answer and waits until the tab has read it.
    void loadWith(int tabIndex, ScriptedAnswer answer, const std::function<void()> &load)
    {
        server.answerOnce("common/getAll", std::move(answer));
        // Taken before the load starts, so the wait counts relative to the requests of earlier
        // steps and works without clearing them.
        const std::size_t before = server.requestsTo("common/getAll").size();
        load();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Both conditions are needed: isLoading() can still be false before the request
                // goes out, and the count is already met while the answer is on its way. The exact
                // count also makes the wait fail if one action sends two requests.
                return server.requestsTo("common/getAll").size() == before + 1 &&
                       !purchase->tab(tabIndex)->isLoading();
            },
            5000));
        QTest::qWait(20); // the title and the sheet follow the read answer
    }
};

// The first load asks for today's live bills only; the search matches the invoice number
// and the GST type inside the same dates.
TEST_F(PurchaseListTest, BillQueriesWithDatesAndSearch)
{
    // A failed ASSERT inside loadWith returns only from loadWith; this wrapper ends the test as
    // well, so the checks below don't run on a list that was not loaded.
    ASSERT_NO_FATAL_FAILURE(
        loadWith(0, support::listAnswer({bill("b1", "V-1", "SGST", 10, "2024-03-05")}),
                 [this] { purchase->onReady(); }));
    ASSERT_EQ(server.requestsTo("common/getAll").size(), 1u) << "tab 2 waits for its tab";
    EXPECT_EQ(lastListBody(),
              R"({"useModel":"PurchaseInvoice","useSort":"invDate","useMessage":"Purchase Info",)"
              R"("useWhere":{"$and":[)" +
                  day1 + R"(,{"status":1}]},"useLimit":1000,"usePage":1})");
    EXPECT_EQ(server.requestsTo("common/getAll").back().header("authorization"),
              "Bearer " + support::testToken().toStdString());
    EXPECT_EQ(purchase->tab1()->title(), "Vendor Purchase");
    EXPECT_EQ(rows(0), 1);

    // Editing and submitting run inside one load, so together they may send just one request.
    ASSERT_NO_FATAL_FAILURE(loadWith(0, support::listAnswer({}), [this] {
        purchase->searchEdited(0, QStringLiteral("sgst"));
        purchase->searchSubmitted(0);
    }));
    // The search becomes an $or placed between the date range and the status clause. The text goes
    // out as typed, and the "i" option is what lets "sgst" match a stored "SGST".
    EXPECT_EQ(lastListBody(),
              R"({"useModel":"PurchaseInvoice","useSort":"invDate","useMessage":"Purchase Info",)"
              R"("useWhere":{"$and":[)" +
                  day1 +
                  R"(,{"$or":[{"invNumber":{"$regex":"sgst","$options":"i"}},)"
                  R"({"gstType":{"$regex":"sgst","$options":"i"}}]},{"status":1}]},)"
                  R"("useLimit":1000,"usePage":1})");

    // A two-day pick sets the range; a first day alone changes nothing.
    FormField *range = purchase->filtersForm()->field(QStringLiteral("date_range_1"));
    server.clearRequests();
    range->pickRangeStart(QDate(2024, 3, 1));
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/getAll"));
    // The second pick is what triggers the load. Picking 1 March and then 4 March gives $gte
    // 2024-03-01 and $lte 2024-03-04.
    ASSERT_NO_FATAL_FAILURE(
        loadWith(0, support::listAnswer({}), [range] { range->pickRangeEnd(QDate(2024, 3, 4)); }));
    EXPECT_EQ(purchase->fromDate(), "2024-03-01");
    EXPECT_EQ(purchase->toDate(), "2024-03-04");
    // Only the date clauses are looked for here; the rest of the query, including what the earlier
    // search may leave in it, is not compared.
    EXPECT_NE(lastListBody().find(
                  R"({"invDate":{"$gte":"2024-03-01"}},{"invDate":{"$lte":"2024-03-04"}})"),
              std::string::npos);
}

// The temporary units: no dates, a null sort, the SKU search, and the count in the title
// after every fetch, a failed one too.
TEST_F(PurchaseListTest, TemporaryUnitQueriesAndTitle)
{
    purchase->setSelectedTab(1);
    ASSERT_NO_FATAL_FAILURE(
        loadWith(1,
                 support::listAnswer({tempUnit("t1", "PQR12345", "2024-03-01"),
                                      tempUnit("t2", "PQR12399", "2024-02-11")}),
                 [this] { purchase->selectTab(1); }));
    EXPECT_EQ(lastListBody(),
              R"({"useModel":"PurchaseStock","useSort":null,"useMessage":"Temp Purchase Info",)"
              R"("useWhere":{"$and":[{"purchaseSource":"Temp"},{"status":1}]},"useLimit":1000,)"
              R"("usePage":1})");
    EXPECT_EQ(purchase->tab2()->title(), "Temp Purchase [2 PC]");

    ASSERT_NO_FATAL_FAILURE(loadWith(1, support::listAnswer({}), [this] {
        purchase->searchEdited(1, QStringLiteral("pqr1"));
        purchase->searchSubmitted(1);
    }));
    EXPECT_EQ(lastListBody(),
              R"({"useModel":"PurchaseStock","useSort":null,"useMessage":"Temp Purchase Info",)"
              R"("useWhere":{"$and":[{"sku":{"$regex":"pqr1","$options":"i"}},)"
              R"({"purchaseSource":"Temp"},{"status":1}]},"useLimit":1000,"usePage":1})");
    EXPECT_EQ(purchase->tab2()->title(), "Temp Purchase [0 PC]");

    // The list is already empty from the search above, so the failed fetch has to leave the count
    // at 0 rather than drop it from the title.
    ASSERT_NO_FATAL_FAILURE(loadWith(1, ScriptedAnswer::error(500, "Server Error"),
                                     [this] { purchase->reload(1, QStringLiteral("x")); }));
    EXPECT_EQ(purchase->tab2()->title(), "Temp Purchase [0 PC]");
    // Without units the sheet is just its title and header: unlike the bills' sheet it has no date
    // range beside the title and no total row.
    EXPECT_EQ(sheetTexts(purchase->excelRows()),
              (std::vector<std::vector<std::string>>{{"Temp Purchase"},
                                                     {"Date", "Brand", "Model", "Color", "SKU"}}));
}

// A new day resets the range to today, and a scroll fetch then starts tab 1 afresh rather
// than adding the new day's page to the old day's rows.
TEST_F(PurchaseListTest, ANewDayStartsTheBillsAfresh)
{
    FormField *range = purchase->filtersForm()->field(QStringLiteral("date_range_1"));
    ASSERT_NO_FATAL_FAILURE(loadWith(0, support::listAnswer({}), [this] { purchase->onReady(); }));
    range->pickRangeStart(QDate(2024, 3, 1));
    // The last two arguments announce a following page 2. The page counter must really stand at 2
    // here, or the later check for page 1 would prove nothing.
    ASSERT_NO_FATAL_FAILURE(
        loadWith(0, support::listAnswer({bill("b1", "V-1", "SGST", 10, "2024-03-02")}, true, 2),
                 [range] { range->pickRangeEnd(QDate(2024, 3, 4)); }));
    ASSERT_EQ(rows(0), 1);
    ASSERT_EQ(purchase->tab1()->usePage(), 2);

    // The day changes between two fetches. Without the reset, the scroll fetch below would ask for
    // page 2 of 1 to 4 March.
    AppClock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(9, 0)));
    ASSERT_NO_FATAL_FAILURE(
        loadWith(0, support::listAnswer({bill("b2", "V-2", "IGST", 10, "2024-03-06")}),
                 [this] { purchase->fetchDataTab1(QStringLiteral("scroll")); }));
    EXPECT_EQ(purchase->filterDay(), "2024-03-06");
    EXPECT_EQ(purchase->fromDate(), "2024-03-06");
    EXPECT_EQ(purchase->toDate(), "2024-03-06");
    // The form's field has to move along with the page's own dates, or the filter would show a
    // range other than the one being queried.
    EXPECT_EQ(range->value().toStringList(), (QStringList{"2024-03-06", "2024-03-06"}));
    EXPECT_NE(lastListBody().find(R"({"invDate":{"$gte":"2024-03-06"}})"), std::string::npos);
    EXPECT_NE(lastListBody().find(R"("usePage":1})"), std::string::npos);
    EXPECT_EQ(rows(0), 1) << "only the new day's bill";
    EXPECT_EQ(support::shownRowTexts(purchase->tab(0), 0).value("billId"), "b2");
}

// Both spreadsheets: the bills with their GST split and the totals, the units; each written
// under its own name.
TEST_F(PurchaseListTest, SpreadsheetsOfBothTabs)
{
    // An SGST amount is halved over two columns, so 100.5 gives 50.25 under SGST and 50.25 under
    // CGST, while the UGST amount of 180 stays whole in its own column.
    Json sgst = bill("b1", "V-1", "SGST", 100.5, "2024-03-05");
    Json ugst = bill("b2", "V-2", "UGST", 180, "2024-03-05");
    // These values differ from the first bill's, so a total that skips a row shows up. They also
    // add up: 1000 + 180 - 12.5 = 1167.5, and the round-off of 0.5 makes 1168.
    ugst["finalQty"] = 1;
    ugst["finalBasicPrice"] = 1000.0;
    ugst["invDiscount"] = 12.5;
    ugst["invAddCharges"] = 0.0;
    ugst["finalNetAmount"] = 1168.0;
    ugst["finalRoundOff"] = "+0.5";
    ASSERT_NO_FATAL_FAILURE(
        loadWith(0, support::listAnswer({sgst, ugst}), [this] { purchase->onReady(); }));
    // One empty cell for each of the 13 header columns.
    const std::vector<std::string> blank(13, "");
    // The totals add the rows above: 2 + 1 = 3 units, 22000 + 1000 = 23000 taxable, 26060 + 1168 =
    // 27228 net; the round-off column has no total. The net amount is the bill's stored one, not a
    // sum of the columns: the first bill shows 26060 although its GST here is only 100.5.
    EXPECT_EQ(
        sheetTexts(purchase->excelRows()),
        (std::vector<std::vector<std::string>>{
            {"All Purchase", "05-Mar-2024 to 05-Mar-2024"},
            {"Bill Date", "Invoice #", "Distributor", "Quantity", "Taxable Amount", "SGST", "CGST",
             "IGST", "UGST", "Discount", "Additional Charges", "Net. Amount", "Round Off"},
            {"05-Mar-2024", "V-1", "Asha Rao", "2", "22000", "50.25", "50.25", "0", "0", "0",
             "99.6", "26060", "+0.4"},
            {"05-Mar-2024", "V-2", "Asha Rao", "1", "1000", "0", "0", "0", "180", "12.5", "0",
             "1168", "+0.5"},
            blank,
            {"TOTAL", "", "", "3", "23000", "50.25", "50.25", "0", "180", "12.5", "99.6", "27228",
             ""}}));

    QTemporaryDir downloads;
    setXlsxDownloadsFolder(downloads.path());
    purchase->downloadExcel();
    // The export goes on after downloadExcel returns, so it has to end before the tab changes and
    // the next export starts.
    ASSERT_TRUE(support::sheetExportEnded());
    ASSERT_NO_FATAL_FAILURE(
        loadWith(1, support::listAnswer({tempUnit("t1", "PQR12345", "2024-03-01")}),
                 [this] { purchase->selectTab(1); }));
    EXPECT_EQ(sheetTexts(purchase->excelRows()),
              (std::vector<std::vector<std::string>>{
                  {"Temp Purchase"},
                  {"Date", "Brand", "Model", "Color", "SKU"},
                  {"01-Mar-2024", "Samsung", "Galaxy A15", "Midnight Black", "PQR12345"}}));
    // Cleared so that front() below is the second export's banner and not the first one's.
    banners.clear();
    purchase->downloadExcel();
    ASSERT_TRUE(support::sheetExportEnded());
    EXPECT_EQ(banners.lines().front().rfind("success: File Saved : ", 0), 0u);
    // Sorting by name fixes the order, "purchaseBills_" before "temporaryStock_", which the two
    // index checks rely on.
    QStringList files = QDir(downloads.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2);
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("purchaseBills_"))) << files[0].toStdString();
    EXPECT_TRUE(files[1].startsWith(QStringLiteral("temporaryStock_"))) << files[1].toStdString();
    // Ends the override before the temporary directory is deleted at the end of the scope.
    setXlsxDownloadsFolder(std::nullopt);
}

// The rows' texts.
TEST_F(PurchaseListTest, RowTexts)
{
    ASSERT_NO_FATAL_FAILURE(
        loadWith(0, support::listAnswer({bill("b1", "V-1", "SGST", 10, "2024-03-05")}),
                 [this] { purchase->onReady(); }));
    const QVariantMap row = support::shownRowTexts(purchase->tab(0), 0);
    EXPECT_EQ(row.value("name"), "Asha Rao");
    EXPECT_EQ(row.value("contact"), "9876543210");
    EXPECT_EQ(row.value("invoice"), "V-1");
    EXPECT_EQ(row.value("quantity"), "2 PC");
    // The row shows the amount with a currency sign, grouping and two decimals, where the
    // spreadsheet holds a plain 26060.
    EXPECT_EQ(row.value("netAmount"), "₹26,060.00");
    // A row index past the end and a tab that has not been loaded both give an empty map.
    EXPECT_TRUE(support::shownRowTexts(purchase->tab(0), 1).isEmpty());
    EXPECT_TRUE(support::shownRowTexts(purchase->tab(1), 0).isEmpty());
}

} // namespace
