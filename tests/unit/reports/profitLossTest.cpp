/*
 * Drives the profit and loss tab of the sale report controller against a scripted server and
 * checks the request bodies, the single-answer rule, the spreadsheet rows and the rendered page. A
 * test scripts the answer first, then starts the load through onReady() or by pushing the route,
 * waits for the request, and reads results after loading has ended. The controller, server and
 * banners come from SaleReportTest, whose clock stands at 5 March 2024, which is why both ends of
 * the default date range are that day.
 */
#include "app/lockedFiles/export/sheetRows.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "reportsFixture.h"
#include "support/sheetTexts.h"

namespace {

using reportRecords::soldUnit;

// Bodies are compared as raw text, so key order and spacing count. extraFilter has to bring its
// own trailing comma, because it is pasted between the date clause and currentStatus. An empty
// brand leaves the brandFilter key out altogether, while "sv6" ends the body with
// "brandFilter":"sv6"}.
std::string body(const std::string &extraFilter, const std::string &brand)
{
    return R"({"useModel":"PurchaseStock","useSort":null,"useMessage":"Sale Info",)"
           R"("useWhere":{"$and":[{"$and":[{"saleDate":{"$gte":"2024-03-05"}},)"
           R"({"saleDate":{"$lte":"2024-03-05"}}]},)" +
           extraFilter + R"({"currentStatus":"soldOut"},{"status":1}]})" +
           (brand.empty() ? "" : R"(,"brandFilter":")" + brand + "\"") + "}";
}

// Each row as one line, numbers not shown.
std::vector<std::string> sheetTexts(const SheetRows &rows)
{
    return support::sheetLines(rows, support::SheetNumbers::hidden);
}

// A unit of the fixture's Samsung model with its cost and price.
Json unitAt(const std::string &id, double cost, double price)
{
    // soldUnit() already stores the price as sellingPrice, and the cost goes into trueValue. The
    // report shows price minus cost, so cost 12420.5 and price 12000 give -420.5.
    Json made = soldUnit(id, "pm1", "sv5", price);
    made["trueValue"] = cost;
    made["sku"] = "SKU-" + id;
    return made;
}

} // namespace

// The first load for all brands; the brand and the SKU search go into the body, and a
// new range brings all brands back.
TEST_F(SaleReportTest, TheBodiesWithAndWithoutBrandAndSearch)
{
    // This one answer stands for all four loads below. The test looks at what is sent, so no units
    // are needed.
    server.answer("custom/getProfitLoss", support::listAnswer({}));
    report->onReady();
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(report->tab1()->title(), "Profit/Loss @ All");
    const RecordedRequest first = server.lastRequest();
    EXPECT_EQ(first.command, "custom/getProfitLoss");
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.body, body("", ""));

    // Setting the field is enough to reload. Requests are never cleared in this test, so the
    // awaited totals climb from 1 to 4.
    report->filtersForm()->field(QStringLiteral("filter1Brand"))->setValue(QStringLiteral("sv6"));
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(report->tab1()->title(), "Profit/Loss @ Apple");
    EXPECT_EQ(server.lastRequest().body, body("", "sv6"));

    // The submitted search joins the brand chosen before it: the third body carries both the SKU
    // clause and "sv6".
    report->searchEdited(0, QStringLiteral("3567"));
    report->searchSubmitted(0);
    ASSERT_TRUE(server.waitForRequests(3));
    EXPECT_EQ(server.lastRequest().body,
              body(R"({"sku":{"$regex":"3567","$options":"i"}},)", "sv6"));

    // Both ends are picked on the default day, so the dates stay the same and the dropped
    // brandFilter is what changes.
    FormField *range = report->filtersForm()->field(QStringLiteral("date_range_1"));
    range->pickRangeStart(QDate(2024, 3, 5));
    range->pickRangeEnd(QDate(2024, 3, 5));
    ASSERT_TRUE(server.waitForRequests(4));
    EXPECT_EQ(report->tab1()->title(), "Profit/Loss @ All");
    EXPECT_EQ(server.lastRequest().json().contains("brandFilter"), false);
}

// The answer is the whole period: even when it says more, the end of the list sends
// nothing and no row comes twice.
TEST_F(SaleReportTest, OneAnswerIsTheWholePeriod)
{
    server.answer("custom/getProfitLoss",
                  support::listAnswer({unitAt("u1", 100, 150), unitAt("u2", 100, 90)}, true, 2));
    report->onReady();
    ASSERT_TRUE(server.waitForRequests(1));
    // A recorded request does not mean its answer has been handled, so the rows are read only
    // after loading clears.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !report->tab1()->isLoading(); }, 5000));
    EXPECT_FALSE(report->tab1()->moreData());
    report->fetchDataTab1(QStringLiteral("scroll"));
    EXPECT_TRUE(server.noRequestWithin(200ms));
    EXPECT_EQ(report->tab1()->data()->count(), 2);
}

// The spreadsheet: plain decimal texts per unit (a loss, float noise), money totals.
TEST_F(SaleReportTest, TheSpreadsheet)
{
    server.answer("custom/getProfitLoss", support::listAnswer({unitAt("u1", 12420.5, 12000),
                                                               unitAt("u2", 10000.1, 10000.3)}));
    report->onReady();
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !report->tab1()->isLoading(); }, 5000));
    const SheetRows &rows = report->excelRows();
    // Title, header, two units, a blank row and TOTAL make six.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(sheetTexts(rows)[0], "Profit/Loss @ All");
    EXPECT_EQ(sheetTexts(rows)[1], "SR #|Sale Date|Purchase|Sale|Difference|Description|Type|"
                                   "Color|SKU");
    // The bars with spaces around them belong to a cell's own text, such as "Samsung | Galaxy
    // A15"; the bars without spaces separate the nine columns.
    EXPECT_EQ(sheetTexts(rows)[2], "1.|05-Mar-2024|12420.5|12000.0|-420.5|Samsung | Galaxy A15|"
                                   "Mobile | 18%|Midnight Black|SKU-u1");
    EXPECT_EQ(sheetTexts(rows)[3], "2.|05-Mar-2024|10000.1|10000.3|0.1999999999989086|"
                                   "Samsung | Galaxy A15|Mobile | 18%|Midnight Black|SKU-u2");
    EXPECT_EQ(sheetTexts(rows)[4], "||||||||");
    // The totals are rounded to money: 12420.5 + 10000.1 gives 22,420.60, and -420.5 plus about
    // 0.2 gives -420.30.
    EXPECT_EQ(sheetTexts(rows)[5], "TOTAL||₹22,420.60|₹22,000.30|-₹420.30||||");
    const QVariantMap loss = report->tab(0)->data()->textsOf(0);
    EXPECT_EQ(loss["difference"].toString(), "-₹420.50");
    EXPECT_TRUE(loss["isLoss"].toBool());
    EXPECT_FALSE(report->tab(0)->data()->textsOf(1)["isLoss"].toBool());

    // An empty period: the frame and three money zeros.
    server.answer("custom/getProfitLoss", support::listAnswer({}));
    report->filterHelper(QString());
    ASSERT_TRUE(server.waitForRequests(2));
    // Waiting for four rows matters because the old sheet has six until the new answer is in, and
    // its row 3 is unit u2 rather than TOTAL.
    ASSERT_TRUE(QTest::qWaitFor([this] { return report->excelRows().size() == 4; }, 5000));
    EXPECT_EQ(sheetTexts(report->excelRows())[3], "TOTAL||₹0.00|₹0.00|₹0.00||||");
}

// A failed load: the banner, loading cleared, the sheet of what is shown.
TEST_F(SaleReportTest, AFailedLoad)
{
    server.answer("custom/getProfitLoss", ScriptedAnswer::error(500, "Server Down"));
    report->onReady();
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !report->tab1()->isLoading(); }, 5000));
    EXPECT_EQ(report->tab1()->data()->count(), 0);
    ASSERT_FALSE(banners.shown().empty());
    EXPECT_EQ(report->excelRows().size(), 4u);
}

// The real page: a loss in red, a gain in green.
TEST_F(SaleReportTest, ThePage)
{
    server.answer("custom/getProfitLoss",
                  support::listAnswer({unitAt("u1", 100, 90), unitAt("u2", 100, 100)}));
    // onReady() is not called here; pushing the route leads to the load.
    ASSERT_TRUE(navigator.push(QStringLiteral("/all-sale-uploaded")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("profitLossRow1")));
    QQuickItem *loss =
        view.itemIn(QStringLiteral("profitLossRow0"), QStringLiteral("differenceText"));
    QQuickItem *even =
        view.itemIn(QStringLiteral("profitLossRow1"), QStringLiteral("differenceText"));
    ASSERT_NE(loss, nullptr);
    ASSERT_NE(even, nullptr);
    EXPECT_EQ(loss->property("text").toString(), "-₹10.00");
    EXPECT_EQ(even->property("text").toString(), "₹0.00");
    const auto colourOf = [](QQuickItem *item) {
        return item->property("color").value<QColor>().name();
    };
    EXPECT_EQ(colourOf(loss), "#c62828");
    // Breaking even is not a loss: 100 sold at a cost of 100 shows ₹0.00 in this colour, and red
    // is kept for amounts below zero.
    EXPECT_EQ(colourOf(even), "#2e7d32");
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}
