#include "app/lockedFiles/export/sheetRows.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/speedDialActions.h"
#include "reportsFixture.h"
#include "support/sheetTexts.h"

namespace {

using reportRecords::model;
using reportRecords::soldUnit;

const std::string modelsBody =
    R"({"useModel":"ProductModel","useWhere":{"status":1},"useSort":"modelName"})";

std::string unitsBody(const std::string &from, const std::string &to, int page)
{
    return R"({"useModel":"PurchaseStock","useSort":null,"useMessage":"Sale Info",)"
           R"("useWhere":{"$and":[{"$and":[{"saleDate":{"$gte":")" +
           from + R"("}},{"saleDate":{"$lte":")" + to +
           R"("}}]},{"currentStatus":"soldOut"},{"status":1}]},"useLimit":1000,"usePage":)" +
           std::to_string(page) + "}";
}

using support::sheetLines;

// Samsung A15 and S24, Apple iPhone 15 and a Nokia model nobody bought.
const std::vector<Json> models = {
    model("mA15", "sv5", "Galaxy A15"), model("mS24", "sv5", "Galaxy S24"),
    model("mI15", "sv6", "iPhone 15"), model("mN1", "sv7", "Nokia 105")};

// Two pages: a unit of an unknown brand ("sv9") and one of a model outside the list.
std::vector<ScriptedAnswer> twoPages()
{
    return {support::listAnswer({soldUnit("u1", "mA15", "sv5", 10000.1),
                                 soldUnit("u2", "mI15", "sv6", 70000),
                                 soldUnit("u3", "mX", "sv9", 5000)},
                                true, 2),
            support::listAnswer(
                {soldUnit("u4", "mA15", "sv5", 12000.2), soldUnit("u5", "mGone", "sv6", 30000)})};
}

} // namespace

// The first load: the models, then every page of sold units; both sums over all of them.
TEST_F(SaleValueTest, TheFirstLoadSumsEveryPage)
{
    ASSERT_NO_FATAL_FAILURE(loadReport(models, twoPages()));
    EXPECT_EQ(bodies(),
              (std::vector<std::string>{modelsBody, unitsBody("2024-03-05", "2024-03-05", 1),
                                        unitsBody("2024-03-05", "2024-03-05", 2)}));
    const RecordedRequest first = server.requestsTo("common/getAll").front();
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.header("authorization").rfind("Bearer ", 0), 0u);
    EXPECT_EQ(report->productModels().size(), 4u);
    EXPECT_EQ(report->tab1()->title(), "Brand-Wise @ All");
    EXPECT_EQ(report->tab2()->title(), "Model-Wise @ All");
    // The unknown brand counts nowhere; the unknown model only in its brand. The sums are
    // plain (10000.1 + 12000.2 carries its float noise); the rows show them as money.
    EXPECT_EQ(rowsOf(0),
              (std::vector<std::string>{"Samsung|2|22000.300000000003", "Apple|2|100000.0"}));
    EXPECT_EQ(rowsOf(1),
              (std::vector<std::string>{"Galaxy A15|2|22000.300000000003", "iPhone 15|1|70000.0"}));
    EXPECT_EQ(report->tab1()->data()->get(0)["line"].toString(), "2 PC | ₹22,000.30");
    EXPECT_EQ(report->tab1()->data()->get(1)["line"].toString(), "2 PC | ₹1,00,000.00");
    EXPECT_FALSE(report->tab1()->moreData());
    EXPECT_FALSE(report->tab2()->moreData());
    EXPECT_EQ(sheetLines(report->excelRows()),
              (std::vector<std::string>{"Sale Value @ Brand-Wise", "Brand Name|Sale Qty|Sale Value",
                                        "Samsung|2|22000.3", "Apple|2|100000", "||",
                                        "TOTAL|4|122000.3"}));

    // Everything is loaded: the end of the list asks for nothing more.
    report->fetchDataTab1(QStringLiteral("scroll"));
    report->fetchDataTab2(QStringLiteral("scroll"));
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/getAll"));
}

// A brand narrows the sums, not the request; a new range brings all brands back.
TEST_F(SaleValueTest, TheBrandAndTheRangeFilters)
{
    ASSERT_NO_FATAL_FAILURE(loadReport(models, twoPages()));
    FormField *brand = report->filtersForm()->field(QStringLiteral("filter1Brand"));
    for (const ScriptedAnswer &page : twoPages())
        server.answerOnce("common/getAll", page);
    brand->setValue(QStringLiteral("sv6"));
    ASSERT_TRUE(server.waitForRequests(5));
    ASSERT_TRUE(settled());
    EXPECT_EQ(bodies()[3], unitsBody("2024-03-05", "2024-03-05", 1));
    EXPECT_EQ(report->tab1()->title(), "Brand-Wise @ Apple");
    EXPECT_EQ(report->tab2()->title(), "Model-Wise @ Apple");
    EXPECT_EQ(rowsOf(0), (std::vector<std::string>{"Apple|2|100000.0"}));
    EXPECT_EQ(rowsOf(1), (std::vector<std::string>{"iPhone 15|1|70000.0"}));

    // An id no brand has is "All".
    server.answer("common/getAll", support::listAnswer({soldUnit("u7", "mN1", "sv7", 1500)}));
    report->filterHelper(QStringLiteral("nobody"));
    ASSERT_TRUE(server.waitForRequests(6));
    ASSERT_TRUE(settled());
    EXPECT_EQ(report->tab1()->title(), "Brand-Wise @ All");
    EXPECT_EQ(report->brandFilter(), "");
    EXPECT_EQ(rowsOf(1), (std::vector<std::string>{"Nokia 105|1|1500.0"}));

    brand->setValue(QStringLiteral("sv7"));
    ASSERT_TRUE(server.waitForRequests(7));
    ASSERT_TRUE(settled());
    FormField *range = report->filtersForm()->field(QStringLiteral("date_range_1"));
    range->pickRangeStart(QDate(2024, 2, 1));
    range->pickRangeEnd(QDate(2024, 2, 29));
    ASSERT_TRUE(server.waitForRequests(8));
    ASSERT_TRUE(settled());
    EXPECT_EQ(bodies().back(), unitsBody("2024-02-01", "2024-02-29", 1));
    EXPECT_EQ(report->tab1()->title(), "Brand-Wise @ All");
    EXPECT_EQ(brand->value().toString(), "");
}

// Choosing "Model-Wise" loads both tabs again from page 1; the spreadsheet follows the tab.
TEST_F(SaleValueTest, TheModelTabReloadsFromTheFirstPage)
{
    ASSERT_NO_FATAL_FAILURE(loadReport(models, twoPages()));
    for (const ScriptedAnswer &page : twoPages())
        server.answerOnce("common/getAll", page);
    report->selectTab(1);
    ASSERT_TRUE(server.waitForRequests(5));
    ASSERT_TRUE(settled());
    EXPECT_EQ(bodies()[3], unitsBody("2024-03-05", "2024-03-05", 1));
    EXPECT_EQ(bodies()[4], unitsBody("2024-03-05", "2024-03-05", 2));
    EXPECT_EQ(rowsOf(1),
              (std::vector<std::string>{"Galaxy A15|2|22000.300000000003", "iPhone 15|1|70000.0"}));
    EXPECT_EQ(sheetLines(report->excelRows()),
              (std::vector<std::string>{"Sale Value @ Model-Wise", "Model Name|Sale Qty|Sale Value",
                                        "Galaxy A15|2|22000.3", "iPhone 15|1|70000", "||",
                                        "TOTAL|3|92000.3"}));
}

// A period without sales: two empty lists; the sheet still has its frame and TOTAL 0.
TEST_F(SaleValueTest, AnEmptyPeriod)
{
    ASSERT_NO_FATAL_FAILURE(loadReport(models, {support::listAnswer({})}));
    EXPECT_EQ(report->tab1()->data()->count(), 0);
    EXPECT_EQ(report->tab2()->data()->count(), 0);
    EXPECT_EQ(sheetLines(report->excelRows()),
              (std::vector<std::string>{"Sale Value @ Brand-Wise", "Brand Name|Sale Qty|Sale Value",
                                        "||", "TOTAL|0|0"}));
}

// A filter chosen while a load runs: only the newer load's answers count.
TEST_F(SaleValueTest, TheNewestLoadWins)
{
    server.answerOnce("common/getAll", support::listAnswer(models));
    server.answerOnce("common/getAll",
                      support::listAnswer({soldUnit("old", "mA15", "sv5", 999)}).after(400ms));
    server.answerOnce("common/getAll", support::listAnswer({soldUnit("new", "mI15", "sv6", 5)}));
    report->onReady();
    ASSERT_TRUE(server.waitForRequests(2));
    report->filterHelper(QString());
    ASSERT_TRUE(server.waitForRequests(3));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(server.noRequestWithin(600ms, "common/getAll"));
    EXPECT_EQ(rowsOf(0), (std::vector<std::string>{"Apple|1|5.0"}));
    EXPECT_FALSE(report->tab1()->isLoading());
}

// Failures: no partial sums, the loading flags cleared, nothing asked for again until a
// filter reloads.
TEST_F(SaleValueTest, FailuresShowNoPartialSums)
{
    struct Case
    {
        const char *name;
        ScriptedAnswer secondPage;
        std::string banner;
    };
    const std::vector<Case> cases = {
        {"server error", ScriptedAnswer::error(500, "Server Down"), "Server Down"},
        {"malformed", ScriptedAnswer::json(R"({"data":{"docs":[)"), ""},
        {"page that does not move on", support::listAnswer({}, true, 1), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        banners.clear();
        ASSERT_NO_FATAL_FAILURE(
            loadReport(models, {support::listAnswer({soldUnit("u1", "mA15", "sv5", 10)}, true, 2),
                                c.secondPage}));
        EXPECT_EQ(server.requestsTo("common/getAll").size(), 3u);
        EXPECT_EQ(report->tab1()->data()->count(), 0);
        EXPECT_EQ(report->tab2()->data()->count(), 0);
        EXPECT_FALSE(report->tab1()->moreData());
        // Both tabs say the load failed and offer "Try Again".
        EXPECT_TRUE(report->tab1()->showsFailure());
        EXPECT_TRUE(report->tab2()->showsFailure());
        ASSERT_FALSE(banners.shown().empty());
        if (!c.banner.empty())
            EXPECT_NE(banners.lines().back().find(c.banner), std::string::npos);
        report->fetchDataTab1(QStringLiteral("scroll"));
        EXPECT_TRUE(server.noRequestWithin(200ms, "common/getAll"));
    }

    // "Try Again" loads every page afresh and the failure note goes.
    server.clearRequests();
    server.answerOnce("common/getAll", support::listAnswer({soldUnit("u1", "mA15", "sv5", 10)}));
    report->tab1()->retryPressed();
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(settled());
    EXPECT_EQ(rowsOf(0), (std::vector<std::string>{"Samsung|1|10.0"}));
    EXPECT_FALSE(report->tab1()->showsFailure());
    EXPECT_FALSE(report->tab2()->showsFailure());
}

// The models fail: no load starts and the tabs leave their skeleton; a filter then loads.
TEST_F(SaleValueTest, TheModelsFail)
{
    server.answerOnce("common/getAll", ScriptedAnswer::error(500, "Server Down"));
    report->onReady();
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/getAll"));
    EXPECT_FALSE(report->tab1()->showsSkeleton());
    EXPECT_TRUE(report->productModels().empty());

    server.answer("common/getAll", support::listAnswer({soldUnit("u1", "mA15", "sv5", 10)}));
    report->filterHelper(QString());
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(settled());
    EXPECT_EQ(rowsOf(0), (std::vector<std::string>{"Samsung|1|10.0"}));
    EXPECT_TRUE(rowsOf(1).empty()) << "no models, no model rows";
}

// The real page: rows of both tabs, "Options" with "Filter" opening the drawer.
TEST_F(SaleValueTest, ThePage)
{
    server.answerOnce("common/getAll", support::listAnswer(models));
    server.answer("common/getAll", support::listAnswer({soldUnit("u1", "mA15", "sv5", 14999.5)}));
    ASSERT_TRUE(navigator.push(QStringLiteral("/all-sale-value")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("saleValueRow0")));
    QQuickItem *line = view.itemIn(QStringLiteral("saleValueRow0"), QStringLiteral("line"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->property("text").toString(), "1 PC | ₹14,999.50");
    EXPECT_EQ(view.item(QStringLiteral("searchTab1")), nullptr) << "no search row";
    ASSERT_EQ(report->speedDialActions()->count(), 2);
    view.click(QStringLiteral("speedDial"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("speedDialAction0")));
    view.click(QStringLiteral("speedDialAction0"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("filtersForm")));
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}
