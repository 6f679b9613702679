#include "app/lockedFiles/export/saveXlsx.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/utils/appClock.h"
#include "saleFixture.h"
#include "support/billingRecords.h"
#include "support/catalogueRecords.h"
#include "support/sheetTexts.h"
#include "support/shownRowTexts.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using saleRecords::bill;
using saleRecords::unit;

const Json samsung = unit("u1", "356789012345601");
Json apple()
{
    Json made = unit("u2", "356789012345602");
    made["product"]["brand"] = support::shopValueRecord("sv6", "brand", "Apple");
    return made;
}

using support::rowTexts;

class SaleListTest : public SaleTest
{
protected:
    void SetUp() override
    {
        AppClock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
        SaleTest::SetUp();
    }
    void TearDown() override
    {
        SaleTest::TearDown();
        AppClock::reset();
    }
    int rows(int tabIndex) const { return sale->tab(tabIndex)->data()->count(); }
    std::string lastListBody() const { return server.requestsTo("common/getAll").back().body; }
};

// The first load: "All" titles, today's range, both tabs filled from one answer.
TEST_F(SaleListTest, TheFirstLoadFillsBothTabs)
{
    ASSERT_NO_FATAL_FAILURE(
        loadBills({bill("b1", "RM1", {samsung}), bill("b2", "RM2", {apple()})}));
    ASSERT_EQ(server.requestsTo("common/getAll").size(), 1u);
    EXPECT_EQ(lastListBody(),
              R"({"useModel":"SaleInvoice","useSort":"invNumber","useMessage":"Sale Info",)"
              R"("useWhere":{"$and":[{"$and":[{"invDate":{"$gte":"2024-03-05"}},)"
              R"({"invDate":{"$lte":"2024-03-05"}}]},{"status":1}]},"useLimit":1500,"usePage":1})");
    EXPECT_EQ(sale->tab1()->title(), "Sale Records @ All");
    EXPECT_EQ(sale->tab2()->title(), "Sale Details @ All");
    EXPECT_EQ(rows(0), 2);
    EXPECT_EQ(rows(1), 2);
    EXPECT_FALSE(sale->tab2()->isLoading());
    EXPECT_EQ(sale->tab1()->lastQuery()["useWhere"], Json::object()) << "the base query stays";
}

// The search goes escaped; a range chosen yesterday gives way to today at the next load.
TEST_F(SaleListTest, SearchAndTheNewDay)
{
    ASSERT_NO_FATAL_FAILURE(loadBills({}));
    FormField *range = sale->filtersForm()->field(QStringLiteral("date_range_1"));
    server.answer("common/getAll", support::listAnswer({}));
    range->pickRangeStart(QDate(2024, 3, 1));
    range->pickRangeEnd(QDate(2024, 3, 4));
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_NE(lastListBody().find(
                  R"({"invDate":{"$gte":"2024-03-01"}},{"invDate":{"$lte":"2024-03-04"}})"),
              std::string::npos);
    sale->searchEdited(0, QStringLiteral("RM-1.0"));
    sale->searchSubmitted(0);
    ASSERT_TRUE(server.waitForRequests(3));
    EXPECT_NE(lastListBody().find(R"({"invNumberDisplay":{"$regex":"RM-1\\.0","$options":"i"}})"),
              std::string::npos)
        << lastListBody();

    AppClock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(0, 5)));
    sale->searchEdited(0, QString());
    ASSERT_TRUE(server.waitForRequests(4));
    EXPECT_NE(lastListBody().find(
                  R"({"invDate":{"$gte":"2024-03-06"}},{"invDate":{"$lte":"2024-03-06"}})"),
              std::string::npos);
    EXPECT_EQ(sale->startDate(), "2024-03-06");
    EXPECT_EQ(sale->fetchedOn(), "2024-03-06");
    EXPECT_EQ(range->value().toStringList(), (QStringList{"2024-03-06", "2024-03-06"}));
}

// Brand and finance narrow the page that arrived; a new range resets the brand to all.
TEST_F(SaleListTest, TheDrawersFiltersNarrowTheArrivedPage)
{
    const std::vector<Json> page = {bill("b1", "RM1", {samsung}),
                                    bill("b2", "RM2", {apple()}, "fc1"),
                                    bill("b3", "RM3", {samsung, apple()}, "fc1")};
    ASSERT_NO_FATAL_FAILURE(loadBills(page));
    server.answer("common/getAll", support::listAnswer(page));
    const auto shownIds = [this] {
        std::vector<std::string> ids;
        for (int row = 0; row < rows(1); ++row)
            ids.push_back(
                support::shownRowTexts(sale->tab(1), row)["billId"].toString().toStdString());
        return ids;
    };
    const auto settle = [this](std::size_t requests) {
        return server.waitForRequests(requests) &&
               QTest::qWaitFor([this] { return !sale->tab1()->isLoading(); }, 3000);
    };
    FormModel *filters = sale->filtersForm();
    filters->field(QStringLiteral("filter1Brand"))->chooseIndex(2); // Apple
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(sale->tab1()->title(), "Sale Records @ Apple");
    EXPECT_EQ(sale->tab2()->title(), "Sale Details @ Apple");
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"b2", "b3"}));
    filters->field(QStringLiteral("filter1Brand"))->chooseIndex(1); // Samsung
    ASSERT_TRUE(settle(3));
    filters->field(QStringLiteral("filter1Finance"))->chooseIndex(1);
    ASSERT_TRUE(settle(4));
    EXPECT_EQ(sale->filterType(), "Finance");
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"b3"}));
    EXPECT_EQ(rows(0), 1);

    filters->field(QStringLiteral("date_range_1"))->pickRangeStart(QDate(2024, 3, 1));
    filters->field(QStringLiteral("date_range_1"))->pickRangeEnd(QDate(2024, 3, 5));
    ASSERT_TRUE(settle(5));
    EXPECT_EQ(sale->tab1()->title(), "Sale Records @ All");
    EXPECT_EQ(sale->filterBrand(), "");
    EXPECT_EQ(filters->field(QStringLiteral("filter1Brand"))->pickedId(), "");
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"b2", "b3"})) << "the type filter stays";
}

// Paging moves both tabs; the next page appends to both; with no more pages nothing is sent.
TEST_F(SaleListTest, PagesAppendToBothTabs)
{
    ASSERT_NO_FATAL_FAILURE(loadBills({bill("b1", "RM1", {samsung})}, true));
    EXPECT_EQ(sale->tab1()->usePage(), 2);
    EXPECT_EQ(sale->tab2()->usePage(), 2);
    EXPECT_TRUE(sale->tab2()->moreData());
    // The end of "Sale Details" asks for the next page of both, not page 1 again.
    server.answerOnce("common/getAll", support::listAnswer({bill("b2", "RM2", {samsung})}));
    sale->fetchDataTab2(QStringLiteral("scroll"));
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(QTest::qWaitFor([this] { return rows(1) == 2; }, 3000));
    EXPECT_NE(lastListBody().find(R"("usePage":2)"), std::string::npos);
    EXPECT_EQ(rows(0), 2);
    EXPECT_FALSE(sale->tab1()->moreData());
    EXPECT_FALSE(sale->tab2()->moreData());
    EXPECT_EQ(sale->excelRows().size(), 6u);
    sale->fetchDataTab1(QStringLiteral("scroll"));
    sale->fetchDataTab2(QStringLiteral("scroll"));
    EXPECT_TRUE(server.noRequestWithin(200ms));

    // A first page again (the search box cleared): both tabs start afresh, no doubled rows.
    server.answerOnce("common/getAll", support::listAnswer({bill("b1", "RM1", {samsung})}));
    sale->searchSubmitted(0);
    ASSERT_TRUE(server.waitForRequests(3));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sale->tab1()->isLoading(); }, 3000));
    EXPECT_EQ(rows(0), 1);
    EXPECT_EQ(rows(1), 1);
    EXPECT_EQ(sale->excelRows().size(), 5u);
}

// An answer overtaken by a newer load is dropped; a failed or unreadable one ends both
// loadings and leaves the rows built from what is loaded.
TEST_F(SaleListTest, StaleFailedAndUnreadableLoads)
{
    server.answerOnce("common/getAll",
                      support::listAnswer({bill("old", "RM9", {samsung})}).after(600ms));
    server.answerOnce("common/getAll", support::listAnswer({bill("b1", "RM1", {samsung})}));
    sale->filterHelper(QString());
    ASSERT_TRUE(server.waitForRequests(1));
    sale->filterHelper(QStringLiteral("sv5"));
    ASSERT_TRUE(server.waitForRequests(2));
    QTest::qWait(900); // the older answer comes in meanwhile
    ASSERT_EQ(rows(0), 1);
    EXPECT_EQ(support::shownRowTexts(sale->tab(0), 0)["billId"], "b1");
    EXPECT_EQ(rows(1), 1);

    const std::pair<const char *, ScriptedAnswer> failures[] = {
        {"failed", ScriptedAnswer::error(500, "ServerError: Down")},
        {"unreadable",
         ScriptedAnswer::json(R"({"data":{"docs":[{"_id":5}],"hasNextPage":false}})")},
        {"no paging", ScriptedAnswer::json(R"({"data":{"docs":[]}})")},
    };
    for (const auto &[name, answer] : failures) {
        SCOPED_TRACE(name);
        banners.clear();
        server.answerOnce("common/getAll", answer);
        sale->filterHelper(QString());
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return !sale->tab1()->isLoading() && !sale->tab2()->isLoading(); }, 5000));
        // A load that failed keeps the bills listed before, and the sheet still covers them.
        EXPECT_EQ(rows(0), 1);
        EXPECT_EQ(rows(1), 1);
        EXPECT_EQ(banners.lines().size(), 1u);
        EXPECT_EQ(sale->excelRows().size(), 5u) << "rows of what is still listed";
        // Both tabs say so and offer "Try Again"; their end asks for nothing by itself.
        EXPECT_TRUE(sale->tab1()->showsFailure());
        EXPECT_TRUE(sale->tab2()->showsFailure());
        EXPECT_FALSE(sale->tab2()->showsLoadMoreRow());
        server.clearRequests();
        sale->tab2()->listScrolled(1000, 1000);
        EXPECT_TRUE(server.noRequestWithin(200ms, "common/getAll"));
    }
    EXPECT_EQ(banners.lines().back(), "error: Could not read the server's answer");

    // "Try Again" on either tab loads both afresh.
    server.answerOnce("common/getAll", support::listAnswer({bill("b2", "RM2", {samsung})}));
    sale->tab2()->retryPressed();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return rows(1) == 1 && !sale->tab2()->isLoading() && !sale->tab2()->showsFailure();
        },
        5000));
    EXPECT_EQ(support::shownRowTexts(sale->tab(0), 0)["billId"], "b2");
    EXPECT_FALSE(sale->tab1()->showsFailure());
}

// Both tabs show one list of rows: each bill read and kept once, as its typed record (its JSON
// never goes back to the server). A next page, a reload in another order and a filter reach
// both alike, and a print or an edit from a row of either tab acts on that row's own bill.
TEST_F(SaleListTest, BothTabsShowOneCopyOfEachBill)
{
    ASSERT_NO_FATAL_FAILURE(grantRights({{"edit_data", true}}));
    Json one = bill("b1", "RM1", {samsung});
    one["isGstBilling"] = false;
    Json two = bill("b2", "RM2", {apple()}, "fc1");
    two["memberId"]["memberName"] = "Ravi Kumar";
    two["memberId"]["memberEmail"] = "ravi@example.com";
    ASSERT_NO_FATAL_FAILURE(loadBills({one, two}, true));
    EXPECT_EQ(sale->tab(0)->data(), sale->tab(1)->data()) << "one list of rows, no copy per tab";
    EXPECT_FALSE(sale->tab(0)->data()->keepsReceivedJson());
    using Ids = std::vector<std::string>;
    const auto shown = [this](int tabIndex) {
        Ids ids;
        for (int row = 0; row < rows(tabIndex); ++row)
            ids.push_back(support::shownRowTexts(sale->tab(tabIndex), row)["billId"]
                              .toString()
                              .toStdString());
        return ids;
    };
    EXPECT_EQ(shown(0), (Ids{"b1", "b2"}));
    EXPECT_EQ(shown(1), shown(0));
    EXPECT_EQ(support::shownRowTexts(sale->tab(1), 1)["name"], "Ravi Kumar");

    server.answerOnce("common/getAll", support::listAnswer({bill("b3", "RM3", {samsung})}));
    sale->fetchDataTab1(QStringLiteral("scroll"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return rows(1) == 3; }, 3000));
    EXPECT_EQ(shown(1), (Ids{"b1", "b2", "b3"}));

    // A print from the details' second row prints that bill, to its party's address.
    sale->openPrint(QString::fromStdString(shown(1)[1]));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !server.requestsTo("share/getPdf").empty(); }, 3000));
    const Json pdf = server.requestsTo("share/getPdf").back().json();
    EXPECT_EQ(pdf["selectedId"], "b2");
    EXPECT_EQ(pdf["useEmail"], "ravi@example.com");
    navigator.back();

    // A reload in another order replaces the rows of both at once.
    server.answerOnce("common/getAll", support::listAnswer({two, one}));
    sale->filterHelper(QString());
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !sale->tab1()->isLoading() && rows(0) == 2; }, 3000));
    EXPECT_EQ(shown(0), (Ids{"b2", "b1"}));
    EXPECT_EQ(shown(1), shown(0));
    // The edit from the details' first row starts from that bill.
    sale->myFormInvoice(QString::fromStdString(shown(1)[0]));
    ASSERT_NE(sale->currentForm(), nullptr);
    EXPECT_EQ(sale->formEditReference(), "b2");
    EXPECT_EQ(sale->currentForm()->field(QStringLiteral("financeCompany"))->value(), "fc1");
    EXPECT_EQ(sale->currentForm()->field(QStringLiteral("isGstBilling"))->value(), true);
    navigator.back();
    sale->myFormInvoice(QString::fromStdString(shown(1)[1]));
    ASSERT_NE(sale->currentForm(), nullptr);
    EXPECT_EQ(sale->formEditReference(), "b1");
    EXPECT_EQ(sale->currentForm()->field(QStringLiteral("isGstBilling"))->value(), false);
}

// The spreadsheet is made when asked for, from the bills listed: the same rows each time,
// every loaded page in them, in the layout and with the payment methods of the last load.
TEST_F(SaleListTest, TheSpreadsheetIsMadeFromTheListedBillsWhenAskedFor)
{
    ASSERT_NO_FATAL_FAILURE(loadBills({bill("b1", "RM1", {samsung})}, true));
    server.answerOnce("common/getAll", support::listAnswer({bill("b2", "RM2", {apple()})}));
    sale->fetchDataTab1(QStringLiteral("scroll"));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return rows(0) == 2 && !sale->tab1()->isLoading(); }, 3000));
    const std::vector<std::string> sheet = support::sheetLines(sale->excelRows());
    ASSERT_EQ(sheet.size(), 6u);
    EXPECT_EQ(sheet[1], "Bill Date|Invoice #|Finance|Name|Contact|GST Billing|Quantity|Taxable "
                        "Amount|SGST|CGST|IGST|UGST|Discount|Net. Amount|Round Off|Cash|UPI|"
                        "Second Adjustment|Credit");
    EXPECT_EQ(rowTexts(sale->excelRows()[2])[1], "RM1");
    EXPECT_EQ(rowTexts(sale->excelRows()[3])[1], "RM2");
    EXPECT_EQ(support::sheetLines(sale->excelRows()), sheet) << "made again, the same";

    // Payment methods that change after the load leave its sheet as it was.
    server.answerOnce("common/getMultipleAll",
                      support::catalogueListsAnswer(
                          {.brands = {support::shopValueRecord("sv5", "brand", "Samsung"),
                                      support::shopValueRecord("sv6", "brand", "Apple")},
                           .paymentMethods = {support::shopPaymentMethodRecord("pm3", "Card")}}));
    waitForTask(global->fetchRecords());
    ASSERT_EQ(global->paymentMethods().size(), 1u);
    EXPECT_EQ(support::sheetLines(sale->excelRows()), sheet);
    // The next load takes them.
    ASSERT_NO_FATAL_FAILURE(loadBills({bill("b1", "RM1", {samsung})}));
    EXPECT_NE(support::sheetLines(sale->excelRows())[1].find("Round Off|Card|Second"),
              std::string::npos);
}

// "All Sale": the tax split by GST type, payments per method (a text that is no number
// counts 0), the blank row and the TOTAL row of plain sums.
TEST_F(SaleListTest, TheAllSaleSpreadsheet)
{
    Json first = bill("b1", "RM1", {samsung});
    first["finalGstAmount"] = 25.25;
    first["paymentLogs"] = Json::array({{{"pm1", 500}},
                                        {{"credit", "100.5"}},
                                        {{"second", 200.0}},
                                        {{"pm2", "abc"}},
                                        {{"pm1", nullptr}}});
    Json second = bill("b2", "RM2", {apple()}, "fc1");
    second["gstType"] = "IGST";
    second["isGstBilling"] = false;
    second["paymentLogs"] = Json::array();
    ASSERT_NO_FATAL_FAILURE(loadBills({first, second}));
    const SheetRows &sheet = sale->excelRows();
    ASSERT_EQ(sheet.size(), 6u);
    EXPECT_EQ(rowTexts(sheet[0]),
              (std::vector<std::string>{"All Sale", "05-Mar-2024 to 05-Mar-2024"}));
    EXPECT_EQ(rowTexts(sheet[1]),
              (std::vector<std::string>{"Bill Date", "Invoice #", "Finance", "Name", "Contact",
                                        "GST Billing", "Quantity", "Taxable Amount", "SGST", "CGST",
                                        "IGST", "UGST", "Discount", "Net. Amount", "Round Off",
                                        "Cash", "UPI", "Second Adjustment", "Credit"}));
    const std::vector<std::string> row1 = rowTexts(sheet[2]);
    EXPECT_EQ(std::vector<std::string>(row1.begin() + 1, row1.end()),
              (std::vector<std::string>{"RM1", "-", "Asha Rao", "9876543210", "", "1", "25422.04",
                                        "12.625", "12.625", "0", "0", "0", "29998", "+0.0", "500",
                                        "0", "200", "100.5"}));
    const std::vector<std::string> row2 = rowTexts(sheet[3]);
    EXPECT_EQ(std::vector<std::string>(row2.begin() + 1, row2.begin() + 12),
              (std::vector<std::string>{"RM2", "Bajaj Finance", "Asha Rao", "9876543210", "-", "1",
                                        "25422.04", "0", "0", "4575.96", "0"}));
    EXPECT_EQ(rowTexts(sheet[4]), std::vector<std::string>(19, ""));
    EXPECT_EQ(
        rowTexts(sheet[5]),
        (std::vector<std::string>{"TOTAL", "", "", "", "", "", "2", "50844.08", "12.625", "12.625",
                                  "4575.96", "0", "0", "59996", "", "500", "0", "200", "100.5"}));
}

// "All Sale Details", chosen by the tab shown at the load; the empty period's four rows.
TEST_F(SaleListTest, TheDetailsSpreadsheetAndAnEmptyPeriod)
{
    ASSERT_NO_FATAL_FAILURE(loadBills({}));
    ASSERT_EQ(sale->excelRows().size(), 4u);
    EXPECT_EQ(rowTexts(sale->excelRows()[3])[6], "0");

    server.answer("common/getAll", support::listAnswer({bill("b1", "RM1", {samsung, apple()})}));
    sale->selectTab(1);
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(QTest::qWaitFor([this] { return rows(1) == 1; }, 3000));
    const SheetRows &sheet = sale->excelRows();
    ASSERT_EQ(sheet.size(), 7u);
    EXPECT_EQ(rowTexts(sheet[0])[0], "All Sale Details");
    EXPECT_EQ(rowTexts(sheet[2])[5], "YES");
    EXPECT_EQ(rowTexts(sheet[3]),
              (std::vector<std::string>{"", "", "", "", "", "", "", "",
                                        "Samsung | Galaxy A15 | Midnight Black | 18%",
                                        "356789012345601"}));
    EXPECT_EQ(rowTexts(sheet[4])[8], "Apple | Galaxy A15 | Midnight Black | 18%");
    EXPECT_EQ(rowTexts(sheet[6]),
              (std::vector<std::string>{"TOTAL", "", "", "", "", "", "2", "29998", "", ""}));

    QTemporaryDir downloads;
    setXlsxDownloadsFolder(downloads.path());
    banners.clear();
    sale->downloadExcel();
    ASSERT_TRUE(support::sheetExportEnded());
    ASSERT_EQ(banners.lines().size(), 1u);
    EXPECT_EQ(banners.lines().front().rfind("success: File Saved : ", 0), 0u)
        << banners.lines().front();
    setXlsxDownloadsFolder(std::nullopt);
}

// "Download Excel" of a range longer than one page loads the rest first, by the list's own
// query with the next page (both tabs then list it), and the sheet holds every bill.
TEST_F(SaleListTest, TheSheetOfARangeLongerThanOnePageHoldsEveryBill)
{
    ASSERT_NO_FATAL_FAILURE(loadBills({bill("b1", "RM1", {samsung})}, true));
    server.clearRequests();
    server.answerOnce("common/getAll",
                      support::listAnswer({bill("b2", "RM2", {samsung})}, true, 3));
    server.answerOnce("common/getAll", support::listAnswer({bill("b3", "RM3", {apple()})}));
    QTemporaryDir downloads;
    setXlsxDownloadsFolder(downloads.path());

    sale->downloadExcel();
    ASSERT_TRUE(support::sheetExportEnded());
    setXlsxDownloadsFolder(std::nullopt);

    const std::vector<RecordedRequest> sent = server.requestsTo("common/getAll");
    ASSERT_EQ(sent.size(), 2u);
    const std::string query =
        R"({"useModel":"SaleInvoice","useSort":"invNumber","useMessage":"Sale Info",)"
        R"("useWhere":{"$and":[{"$and":[{"invDate":{"$gte":"2024-03-05"}},)"
        R"({"invDate":{"$lte":"2024-03-05"}}]},{"status":1}]},"useLimit":1500,"usePage":)";
    EXPECT_EQ(sent[0].body, query + "2}");
    EXPECT_EQ(sent[1].body, query + "3}");
    EXPECT_EQ(rows(0), 3);
    EXPECT_EQ(rows(1), 3);
    const SheetRows sheet = sale->excelRows();
    ASSERT_EQ(sheet.size(), 7u) << "title, header, three bills, blank, total";
    EXPECT_EQ(rowTexts(sheet[4])[1], "RM3");
    EXPECT_EQ(QDir(downloads.path()).entryList({QStringLiteral("saleBills_*.xlsx")}).size(), 1);
    ASSERT_FALSE(banners.lines().empty());
    EXPECT_EQ(banners.lines().back().rfind("success: File Saved : ", 0), 0u);
}

// A bill's row texts, and the page drawn for real with its rows.
TEST_F(SaleListTest, RowsAndThePage)
{
    Json one = bill("b1", "RM1", {samsung});
    one["isPaymentReceived"] = false;
    ASSERT_NO_FATAL_FAILURE(loadBills({one, bill("b2", "RM2", {samsung, apple()}, "fc1")}));
    const QVariantMap first = support::shownRowTexts(sale->tab(0), 0);
    EXPECT_EQ(first["name"], "Asha Rao");
    EXPECT_EQ(first["invoice"], "RM1");
    EXPECT_EQ(first["quantity"], "1 PC");
    EXPECT_EQ(first["netAmount"], "₹29,998.00");
    EXPECT_EQ(first["finance"], "");
    EXPECT_EQ(first["gstMark"], true);
    EXPECT_EQ(first["showsPaymentInfo"], false);
    EXPECT_EQ(first["totals"], "25422.04 + 4575.96 - 0.0 = 29998.0");
    const QVariantMap line = first["lines"].toList().front().toMap();
    EXPECT_EQ(line["deleteTooltip"], "Cancel Invoice");
    EXPECT_EQ(line["amounts"], "12711.02 + 2287.98[18%] - 0.0 = 14999.0");
    EXPECT_EQ(line["brandColour"], "Samsung | Midnight Black");
    const QVariantMap second = support::shownRowTexts(sale->tab(1), 1);
    EXPECT_EQ(second["finance"], "Bajaj Finance");
    EXPECT_EQ(second["lines"].toList().back().toMap()["deleteTooltip"], "Delete Item");
    EXPECT_EQ(second["lines"].toList().back().toMap()["info"],
              "Apple | Galaxy A15 | Midnight Black | 18%");
    EXPECT_TRUE(support::shownRowTexts(sale->tab(0), 5).isEmpty());

    server.answer("common/getAll", support::listAnswer({one}));
    global->setIsProcessing(true);
    ASSERT_TRUE(view.pushPage(
        QUrl(QStringLiteral("qrc:/qt/qml/Kovanta/app/modules/allSale/views/AllSaleView.qml")),
        {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(sale)}}));
    ASSERT_TRUE(view.waitFor(QStringLiteral("saleRecordRow0")));
    EXPECT_NE(item(QStringLiteral("saleStockButton")), nullptr);
    EXPECT_FALSE(global->isProcessing()) << "the page releases the busy flag when shown";
    EXPECT_NE(view.itemIn(QStringLiteral("saleRecordRow0"), QStringLiteral("tileGstMark")),
              nullptr);
    // The same bill under "Sale Details" carries the same mark.
    sale->selectTab(1);
    ASSERT_TRUE(view.waitFor(QStringLiteral("saleDetailRow0")));
    EXPECT_NE(view.itemIn(QStringLiteral("saleDetailRow0"), QStringLiteral("tileGstMark")),
              nullptr);
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

} // namespace
