/*
 * Drives CurrentStockController against a scripted server: which brand loads first, what each
 * filter sends, which answer is shown, and how the sheet and the unit form follow from it. Most
 * tests script "custom/getCurrentStock" before showing the page, because showing it sends the
 * first load as soon as brands are known. Tab 0 counts the groups, while rows() lists each group
 * followed by its units, so one group with one unit is one entry in the first and two in the
 * second. Parameterised suites cover the filter bodies, the shapes of good and bad answers, and
 * the texts of a unit.
 */
#include "stockFixture.h"

#include "app/dataModels/currentStock.h"
#include "app/lockedFiles/export/saveXlsx.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/modules/currentStock/controllers/currentStockController.h"
#include "app/modules/stockShared/controllers/stockRows.h"
#include "app/modules/stockShared/controllers/stockRowsModel.h"
#include "support/sheetTexts.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// Texts of the cells of a sheet, numbers as "#<n>".
std::vector<std::vector<std::string>> cellsOf(const SheetRows &rows)
{
    std::vector<std::vector<std::string>> cells;
    for (const SheetRow &row : rows) {
        std::vector<std::string> line;
        // The "#" keeps a number apart from the same digits stored as text. QString::number writes
        // six significant digits by default: 12500.5 just fits, while 1234567 would come out as
        // "1.23457e+06".
        for (const SheetCell &cell : row)
            line.push_back(std::holds_alternative<double>(cell)
                               ? "#" + QString::number(std::get<double>(cell)).toStdString()
                               : std::get<QString>(cell).toStdString());
        cells.push_back(std::move(line));
    }
    return cells;
}

class CurrentStock : public StockTest
{
protected:
    // Signs in, then makes and shows the page. Without brands there is nothing to choose and no
    // load is sent; without the edit right the unit form does not open. Answers have to be
    // scripted before this call, since the first load may start in it.
    CurrentStockController *ready(bool withBrands = true, bool mayEdit = true)
    {
        signInWith(withBrands, mayEdit);
        auto *stock = make<CurrentStockController>();
        stock->onReady();
        return stock;
    }
    CurrentStockController *stock() const
    {
        return static_cast<CurrentStockController *>(page.get());
    }
};

// One set of filters and the part of the query it must add. A source of "All", an empty colour or
// an empty search stands for a filter left off.
struct BodyCase
{
    const char *name;
    QString source;
    QString colour;
    QString search;
    // The clauses expected before the two status clauses, each with its trailing comma, so that an
    // empty text still leaves valid JSON.
    const char *where;
};

class StockBodies : public CurrentStock, public ::testing::WithParamInterface<BodyCase>
{};

// Sets the search, the colour and the source, and the brand last, so the brand's request is the
// one that has to carry all of them.
TEST_P(StockBodies, SendTheFiltersInOrderWithANullSortAndNoPaging)
{
    const BodyCase &row = GetParam();
    server.answer("custom/getCurrentStock", stockAnswer({}));
    auto *page = ready();
    // The first brand's own load has to end before the requests are cleared, or it would be
    // counted among those of the filters.
    ASSERT_EQ(waitForRequests("custom/getCurrentStock").size(), 1u);
    ASSERT_TRUE(waitUntilLoaded());
    server.clearRequests();
    // The search is not counted as a load below, yet its text must be in the brand's query.
    page->tab(0)->setSearchText(row.search);
    if (!row.colour.isEmpty())
        page->filterForm()->field(QStringLiteral("filterColor"))->setValue(row.colour);
    if (row.source != QLatin1String("All"))
        page->filterForm()->field(QStringLiteral("filterSource"))->setValue(row.source);
    page->filterHelper(QStringLiteral("b2"));

    // Each filter picked reloads at once; the requests may arrive in any order, and the
    // brand's reload is the one for "b2".
    const std::size_t loads = 1 + (row.colour.isEmpty() ? 0 : 1) + (row.source == "All" ? 0 : 1);
    // The brand gives one load, and a colour and a source one more each: "AllOn" expects 3,
    // "SearchOnly" expects 1.
    const auto sent = waitForRequests("custom/getCurrentStock", loads);
    ASSERT_EQ(sent.size(), loads);
    // The colour and source loads were sent while the first brand was still chosen, so "b2" picks
    // out the last change whatever the order of arrival.
    const auto brandLoad = std::find_if(sent.begin(), sent.end(), [](const RecordedRequest &r) {
        return r.json()["useBrandFilter"] == "b2";
    });
    ASSERT_NE(brandLoad, sent.end());
    const RecordedRequest &last = *brandLoad;
    EXPECT_EQ(last.method, "POST");
    EXPECT_EQ(last.header("authorization"), "Bearer " + support::testToken("me1").toStdString());
    // The whole body is compared as text, which also fixes the null sort and the absence of
    // useLimit and usePage.
    EXPECT_EQ(
        last.json().dump(),
        std::string(R"({"useModel":"PurchaseStock","useSort":null,"useMessage":"Stock Info",)") +
            R"("useWhere":{"$and":[)" + row.where +
            R"({"currentStatus":"inStock"},{"status":1}]},"useBrandFilter":"b2"})");
    // The title shows the brand's name, not its id: "b2" is Apple.
    EXPECT_EQ(page->tab(0)->title(), QStringLiteral("Current Stock @ Apple | ") + row.source);
}

// The clauses come in the order source, SKU, colour, although the test sets the search first and
// the source after the colour. The last argument names each case in the test output; such names
// must be unique and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Filters, StockBodies,
    ::testing::Values(
        BodyCase{"AllOff", "All", "", "", ""},
        BodyCase{"SearchOnly", "All", "", "a1", R"({"sku":{"$regex":"a1","$options":"i"}},)"},
        BodyCase{"AllOn", "Vendor", "c2", "a1",
                 R"({"purchaseSource":"Vendor"},{"sku":{"$regex":"a1","$options":"i"}},)"
                 R"({"pcolor":"c2"},)"},
        BodyCase{"ColourAndSource", "Barter", "c1", "",
                 R"({"purchaseSource":"Barter"},{"pcolor":"c1"},)"}),
    [](const auto &info) { return std::string(info.param.name); });

// With brands known at the first showing, the first one is chosen without any action: "b1",
// Samsung, with the source left at "All".
TEST_F(CurrentStock, TheFirstBrandLoadsOnceAndItsGroupsShow)
{
    server.answer("custom/getCurrentStock",
                  stockAnswer({stockGroup("Galaxy A15",
                                          {nowStock("u1", "SKU0001", false, 100, "2026-12-01")})}));
    auto *page = ready();
    // This counts groups; the group's single unit is not included.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->tab(0)->data()->count() == 1; }, 5000));
    page->onReady(); // a second showing chooses nothing again
    // room for a second request that must not come
    QTest::qWait(200);
    EXPECT_EQ(server.requestsTo("custom/getCurrentStock").size(), 1u);
    EXPECT_EQ(server.requestsTo("custom/getCurrentStock")[0].json()["useBrandFilter"], "b1");
    EXPECT_EQ(page->tab(0)->title(), QStringLiteral("Current Stock @ Samsung | All"));
    // The query has no paging, so one answer is the whole list.
    EXPECT_FALSE(page->tab(0)->moreData());
    // Row 0 is the group's own line; its units follow from row 1.
    const QVariantMap texts = page->rows()->textsAt(0);
    EXPECT_EQ(texts.value(QStringLiteral("title")).toString(), QStringLiteral("Galaxy A15"));
    EXPECT_EQ(texts.value(QStringLiteral("subtitle")).toString(),
              QStringLiteral("Samsung | Mobile"));
}

// Shown right after sign-in, before the brands arrived: the first brand loads once they do,
// and only then is the choice made for good.
TEST_F(CurrentStock, ShownBeforeTheBrandsLoadsTheFirstBrandOnceTheyArrive)
{
    server.answer("custom/getCurrentStock",
                  stockAnswer({stockGroup("Galaxy A15",
                                          {nowStock("u1", "SKU0001", false, 100, "2026-12-01")})}));
    // Signed in without brands, so showing the page leaves the choice open and the title without a
    // brand.
    auto *page = ready(false);
    EXPECT_TRUE(server.noRequestWithin(200ms, "custom/getCurrentStock"));
    EXPECT_EQ(page->tab(0)->title(), QStringLiteral("Current Stock"));

    support::CatalogueLists lists;
    lists.brands = {support::namedValueRecord("b1", "brand", "Samsung"),
                    support::namedValueRecord("b2", "brand", "Apple")};
    // The brands arrive through a catalogue load run by hand. The page has to notice it by itself,
    // as onReady is not called again before the request is awaited.
    server.answer("common/getMultipleAll", support::catalogueListsAnswer(lists));
    ASSERT_TRUE(waitForTask(global->fetchRecords()));
    const auto sent = waitForRequests("custom/getCurrentStock");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json()["useBrandFilter"], "b1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->tab(0)->data()->count() == 1; }, 5000));
    EXPECT_EQ(page->tab(0)->title(), QStringLiteral("Current Stock @ Samsung | All"));
    // Row 1 is the group's first unit, below the group's line in row 0.
    EXPECT_EQ(page->rows()->textsAt(1).value(QStringLiteral("sku")).toString(),
              QStringLiteral("SKU0001"));

    // Later catalogue loads and showings choose nothing again.
    server.clearRequests();
    // The catalogue is loaded again with the same brands. A page still waiting for its first brand
    // would send a request here.
    ASSERT_TRUE(waitForTask(global->fetchRecords()));
    page->onReady();
    EXPECT_TRUE(server.noRequestWithin(200ms, "custom/getCurrentStock"));
}

TEST_F(CurrentStock, NothingIsSentWithoutABrand)
{
    auto *page = ready(false);
    EXPECT_TRUE(server.noRequestWithin(200ms, "custom/getCurrentStock"));
    EXPECT_EQ(page->tab(0)->title(), QStringLiteral("Current Stock"));
    // No request means no answer to end a loading state, so the page must not have entered one.
    EXPECT_FALSE(page->tab(0)->isLoading());
    // A brand no longer offered: none chosen, nothing sent.
    page->filterHelper(QStringLiteral("gone"));
    EXPECT_TRUE(server.noRequestWithin(200ms, "custom/getCurrentStock"));
    // An id that matches no brand leaves the brand empty and shows "-" in its place, unlike the
    // bare title before any choice was made.
    EXPECT_EQ(page->tab(0)->title(), QStringLiteral("Current Stock @ - | All"));
    EXPECT_EQ(page->filterBrand(), QString());
    EXPECT_EQ(page->tab(0)->data()->count(), 0);
}

// Two loads overlap and the older one is answered last. The rows and the sheet must both stay with
// the newer one.
TEST_F(CurrentStock, OnlyTheNewestAnswerShowsAndIsExportedUnderItsTitle)
{
    ScriptedAnswer slow = stockAnswer(
        {stockGroup("Old Model", {nowStock("u1", "OLD0001", false, 100, "2026-12-01")})});
    slow.delay = 600ms;
    // Answers given with answerOnce are used up in order: the slow one goes to the first brand's
    // load, the quick one to "b2".
    server.answerOnce("custom/getCurrentStock", slow);
    server.answerOnce(
        "custom/getCurrentStock",
        stockAnswer({stockGroup("New Model", {nowStock("u2", "NEW0001", false, 250, "2026-12-01")},
                                "Apple")}));
    auto *page = ready();
    // The first request must have reached the server before the brand changes; otherwise it could
    // take the answer meant for the second.
    ASSERT_EQ(waitForRequests("custom/getCurrentStock").size(), 1u);
    page->filterHelper(QStringLiteral("b2"));
    ASSERT_EQ(waitForRequests("custom/getCurrentStock", 2).size(), 2u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->tab(0)->data()->count() == 1; }, 5000));
    QTest::qWait(900); // the slow answer has arrived by now, and is dropped
    ASSERT_EQ(page->tab(0)->data()->count(), 1);
    EXPECT_EQ(page->rows()->textsAt(0).value(QStringLiteral("title")).toString(),
              QStringLiteral("New Model"));
    const auto cells = cellsOf(page->excelRows());
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells[0], std::vector<std::string>{"Current Stock @ Apple | All"});
    // Row 0 of the sheet is the title and row 1 the column headings, so the first group stands in
    // row 2.
    EXPECT_EQ(cells[2][0], "Apple | New Model");
}

// An answer's text and what the page must show for it.
struct ReadCase
{
    const char *name;
    std::string text;
    // Counts group lines and unit lines together: two models of two units each make 2 + 4 = 6.
    int rows;
    std::string lastSku;
};

// Gives the answer as text rather than as a tree, so that a case can alter its spelling before it
// is sent.
std::string answerText(std::vector<Json> groups)
{
    return Json{{"message", "Stock Info List"}, {"data", std::move(groups)}}.dump();
}

// The SKU is the prefix followed by 100000 + i, so the last of 3000 units ends in 102999. Every
// ninth unit, starting with the first, is a demo unit, which mixes both kinds in the longer lists.
std::vector<Json> units(int count, const std::string &prefix)
{
    std::vector<Json> made;
    for (int i = 0; i < count; ++i)
        made.push_back(nowStock("u" + prefix + std::to_string(i),
                                prefix + std::to_string(100000 + i), i % 9 == 0, 100 + i,
                                "2026-12-01"));
    return made;
}

// The prefix holds the model's number, which keeps SKUs apart between models: the second unit of
// model 199 is "M199_100001".
std::vector<Json> models(int count, int unitsEach)
{
    std::vector<Json> made;
    for (int i = 0; i < count; ++i)
        made.push_back(stockGroup("Model " + std::to_string(i),
                                  units(unitsEach, "M" + std::to_string(i) + "_")));
    return made;
}

// Replaces the first match and nothing after it. If the text to replace is missing, find gives
// npos and replace throws std::out_of_range, so a case cannot run unaltered by mistake.
std::string written(std::string text, const std::string &from, const std::string &to)
{
    return text.replace(text.find(from), from.size(), to);
}

class StockAnswers : public CurrentStock, public ::testing::WithParamInterface<ReadCase>
{};

// Read straight from its text or, written otherwise, through its tree, an answer shows every
// group and unit; a long one too.
TEST_P(StockAnswers, ShowEveryGroupAndUnit)
{
    ScriptedAnswer answer = ScriptedAnswer::json(GetParam().text);
    // Plain "application/json" is compressed by the test server, slowly at these sizes.
    answer.contentType = "application/json; charset=utf-8";
    server.answer("custom/getCurrentStock", answer);
    auto *page = ready();
    const int rows = GetParam().rows;
    // The longest list has 3001 rows, hence a longer limit than the 5 seconds used elsewhere.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->rows()->count() == rows; }, 10000));
    // The last row is a unit of the last group, so its SKU shows that the list was read to its end
    // and in order.
    EXPECT_EQ(page->rows()->textsAt(rows - 1).value(QStringLiteral("sku")).toString().toStdString(),
              GetParam().lastSku);
    EXPECT_EQ(page->rows()->textsAt(0).value(QStringLiteral("kind")), QStringLiteral("group"));
    EXPECT_TRUE(banners.shown().empty());
}

// Each group adds one line to its units: 1 + 3000 = 3001 for the long model and 200 * (1 + 2) =
// 600 for the many. When a key is given twice the later value counts, so "WRONG" must not show.
INSTANTIATE_TEST_SUITE_P(
    Answers, StockAnswers,
    ::testing::Values(ReadCase{"Plain", answerText(models(2, 2)), 6, "M1_100001"},
                      ReadCase{"Escaped",
                               written(answerText(models(1, 2)), "M0_100001", R"(M0_10001)"), 3,
                               "M0_10001"},
                      ReadCase{"KeyGivenTwice",
                               written(answerText(models(1, 2)), R"("sku":"M0_100001")",
                                       R"("sku":"WRONG","sku":"M0_100001")"),
                               3, "M0_100001"},
                      ReadCase{"OneLongModel", answerText(models(1, 3000)), 3001, "M0_102999"},
                      ReadCase{"ManyModels", answerText(models(200, 2)), 600, "M199_100001"}),
    [](const auto &info) { return std::string(info.param.name); });

struct FailedCase
{
    const char *name;
    ScriptedAnswer answer;
    // True where the answer is valid JSON of the wrong shape, which has a wording of its own. For
    // the other cases it is enough that some banner is shown.
    bool unreadableBanner;
};

class FailedLoads : public CurrentStock, public ::testing::WithParamInterface<FailedCase>
{};

// Shows one good group, lets the next brand's load fail, then retries. The old group must not stay
// under the new brand's title.
TEST_P(FailedLoads, EmptyTheGroupsAndTheirSheetUntilTriedAgain)
{
    server.answerOnce("custom/getCurrentStock",
                      stockAnswer({stockGroup(
                          "Galaxy A15", {nowStock("u1", "SKU0001", false, 100, "2026-12-01")})}));
    auto *page = ready();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->tab(0)->data()->count() == 1; }, 5000));
    // Cleared so that a banner found later comes from the failed load.
    banners.clear();
    server.answerOnce("custom/getCurrentStock", GetParam().answer);
    page->filterHelper(QStringLiteral("b2"));
    // The requests are not cleared in this test, so the counts run on: first load 1, failed load
    // 2, retry 3.
    ASSERT_EQ(waitForRequests("custom/getCurrentStock", 2).size(), 2u);
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_EQ(page->tab(0)->data()->count(), 0);
    // The sheet describes what is shown (nothing), under the shown title.
    EXPECT_EQ(cellsOf(page->excelRows()),
              (std::vector<std::vector<std::string>>{{"Current Stock @ Apple | All"},
                                                     {"Description", "Product Type", "Quantity",
                                                      "SKU", "Color", "Purchase Date", "Price"},
                                                     {"", "", "", "", "", "", ""},
                                                     {"TOTAL", "", "#0", "", "", "", "₹0.00"}}));
    ASSERT_FALSE(banners.shown().empty());
    if (GetParam().unreadableBanner)
        EXPECT_EQ(banners.shown().back().text, "Could not read the server's answer");

    // The failure is said where the groups were, and "Try Again" loads them.
    EXPECT_TRUE(page->tab(0)->loadFailed());
    server.answerOnce("custom/getCurrentStock",
                      stockAnswer({stockGroup(
                          "Galaxy A16", {nowStock("u2", "SKU0002", false, 100, "2026-12-02")})}));
    // The retry has to keep the brand and filters of the failed load; the page is not given them
    // again.
    page->tab(0)->retryPressed();
    const auto sent = waitForRequests("custom/getCurrentStock", 3);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].body, sent[1].body); // the failed query, sent again
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->tab(0)->data()->count() == 1; }, 5000));
    EXPECT_FALSE(page->tab(0)->loadFailed());
}

// The first two cases fail before there is a tree to read: an error status, and text cut off under
// status 200. The other two parse well, but one group lacks its units and one "data" is a text
// instead of a list.
INSTANTIATE_TEST_SUITE_P(
    Answers, FailedLoads,
    ::testing::Values(
        FailedCase{"ServerError", ScriptedAnswer::error(500, "Server Down"), false},
        FailedCase{"NotJson", ScriptedAnswer::json("{\"data\": [", 200), false},
        FailedCase{
            "GroupWithoutUnits",
            ScriptedAnswer::fromJson({{"message", "x"}, {"data", {{{"productType", "Mobile"}}}}}),
            true},
        FailedCase{"DataNotAList", ScriptedAnswer::fromJson({{"message", "x"}, {"data", "none"}}),
                   true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CurrentStock, TheSheetListsDemoAndPlainUnitsWithTotals)
{
    // One plain and one demo unit in the first group and a second product type in the other, so
    // the sheet has both SKU forms and more than one group to total.
    server.answer(
        "custom/getCurrentStock",
        stockAnswer(
            {stockGroup("Galaxy A15",
                        {nowStock("u1", "SKU0001", false, 12500.5, "2026-11-30"),
                         nowStock("u2", "SKU0002", true, 9999, "2026-12-01", "White", "c2")}),
             stockGroup("Buds", {nowStock("u3", "BUD0001", false, 1000, "2026-10-05")}, "Samsung",
                        "Accessory")}));
    auto *page = ready();
    EXPECT_EQ(cellsOf(page->excelRows()), std::vector<std::vector<std::string>>{})
        << "before any answer the sheet has no rows";
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->tab(0)->data()->count() == 2; }, 5000));
    // A group's line carries the number of its units and each unit's line its price. The totals
    // add up over all groups: 2 + 1 = 3 units and 12500.5 + 9999 + 1000 = 23499.5. Unit prices are
    // numbers in the sheet, but the total is a formatted text, hence no "#". A plain SKU keeps a
    // trailing blank, and a demo unit has " - [D]" after that blank.
    EXPECT_EQ(
        cellsOf(page->excelRows()),
        (std::vector<std::vector<std::string>>{
            {"Current Stock @ Samsung | All"},
            {"Description", "Product Type", "Quantity", "SKU", "Color", "Purchase Date", "Price"},
            {"Samsung | Galaxy A15", "Mobile", "#2", "", "", "", ""},
            {"", "", "", "SKU0001 ", "Black", "30-Nov-2026", "#12500.5"},
            {"", "", "", "SKU0002  - [D]", "White", "01-Dec-2026", "#9999"},
            {"Samsung | Buds", "Accessory", "#1", "", "", "", ""},
            {"", "", "", "BUD0001 ", "Black", "05-Oct-2026", "#1000"},
            {"", "", "", "", "", "", ""},
            {"TOTAL", "", "#3", "", "", "", "₹23,499.50"}}));

    QTemporaryDir downloads;
    // The export goes to a temporary folder, which QTemporaryDir removes at the end of the test.
    // The setting outlives the page, so it is put back below.
    setXlsxDownloadsFolder(downloads.path());
    page->downloadExcel();
    // The file is written after downloadExcel has returned, so the folder may be reset and listed
    // only once the export has ended.
    ASSERT_TRUE(support::sheetExportEnded());
    setXlsxDownloadsFolder(std::nullopt);
    const QStringList saved =
        QDir(downloads.path()).entryList({QStringLiteral("currentStock_*.xlsx")});
    EXPECT_EQ(saved.size(), 1);
    ASSERT_FALSE(banners.shown().empty());
    // The banner goes on with text that differs from run to run, so just its start is compared.
    EXPECT_EQ(banners.shown().back().text.rfind("File Saved : ", 0), 0u);
}

struct UnitTextsCase
{
    const char *name;
    stockRows::Page page;
    std::vector<std::string> rows; // age / day / month / subtitle / value
};

class StockRows : public ::testing::TestWithParam<UnitTextsCase>
{};

// Ages count calendar days across a month end; each page words the subtitle its own way.
TEST_P(StockRows, UnitTextsOfEachPage)
{
    // Half past nine on 1 December 2026. Ages depend on the date alone: 30 November is 1 day back,
    // and 31 October is 30 + 1 = 31 days back.
    const QDateTime now(QDate(2026, 12, 1), QTime(9, 30));
    const Json group =
        stockGroup("Galaxy A15", {nowStock("u1", "SKU0001", false, 100, "2026-12-01"),
                                  nowStock("u2", "SKU0002", true, 100, "2026-11-30", "White", "c2"),
                                  nowStock("u3", "SKU0003", false, 100, "2026-10-31")});
    const auto read = kovanta::records::CurrentStock::fromJson(group);
    // The record must have been read before it is used below; a failed read ends the test here.
    ASSERT_TRUE(read);
    ASSERT_EQ(read->nowStock.size(), 3u);
    std::vector<std::string> seen;
    for (const auto &unit : read->nowStock) {
        // The time is handed in rather than taken from the clock, so this suite needs neither a
        // fixed clock nor a page.
        const QVariantMap texts = stockRows::unitTexts(unit, now, GetParam().page);
        seen.push_back((texts.value(QStringLiteral("age")).toString() + " / " +
                        texts.value(QStringLiteral("day")).toString() + " / " +
                        texts.value(QStringLiteral("month")).toString() + " / " +
                        texts.value(QStringLiteral("subtitle")).toString() + " / " +
                        texts.value(QStringLiteral("value")).toString())
                           .toStdString());
    }
    EXPECT_EQ(seen, GetParam().rows);
}

// The pages differ in the blank after the colour. Current stock keeps it with or without the demo
// mark, giving "White  | DEMO" with two blanks; the audit details have "White | DEMO" and nothing
// after a plain colour.
INSTANTIATE_TEST_SUITE_P(
    Pages, StockRows,
    ::testing::Values(UnitTextsCase{"CurrentStock",
                                    stockRows::Page::currentStock,
                                    {"0 Days / 01 / Dec - 2026 / Black  / ₹100.00",
                                     "1 Days / 30 / Nov - 2026 / White  | DEMO / ₹100.00",
                                     "31 Days / 31 / Oct - 2026 / Black  / ₹100.00"}},
                      UnitTextsCase{"AuditDetails",
                                    stockRows::Page::auditDetails,
                                    {"0 Days / 01 / Dec - 2026 / Black / ₹100.00",
                                     "1 Days / 30 / Nov - 2026 / White | DEMO / ₹100.00",
                                     "31 Days / 31 / Oct - 2026 / Black / ₹100.00"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CurrentStock, TheUnitFormSavesTheTrimmedSkuOverTheBaseQuery)
{
    server.answer("custom/getCurrentStock",
                  stockAnswer({stockGroup("Galaxy A15",
                                          {nowStock("u1", "SKU0001", false, 100, "2026-12-01")})}));
    auto *page = ready();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->tab(0)->data()->count() == 1; }, 5000));
    // The unit's colour, SKU and id go in; the id comes back as useUpdateWhere when the form is
    // saved.
    page->myFormTab1(false, QStringLiteral("c1"), QStringLiteral("SKU0001"), QStringLiteral("u1"));
    ASSERT_EQ(pages->opened.size(), 1u);
    EXPECT_EQ(openedForm().value(QStringLiteral("formTitle")).toString(),
              QStringLiteral("Stock Info"));
    EXPECT_EQ(openedForm().value(QStringLiteral("formMode")).toString(), QStringLiteral("EDIT"));
    EXPECT_FALSE(openedForm().value(QStringLiteral("showDelete")).toBool());
    FormModel *form = openedFields();
    ASSERT_NE(form, nullptr);
    std::vector<std::string> keys;
    for (const FormField *f : form->fields())
        keys.push_back(f->key().toStdString());
    // The order counts too: it is the order of the fields in the form and of the keys in useData
    // below.
    EXPECT_EQ(keys, (std::vector<std::string>{"pcolor", "sku", "isDemo"}));

    // Five characters, or five padded with blanks, are no SKU.
    for (const char *shortSku : {"ABCDE", "  ABCDE  "}) {
        // The padded text has nine characters, so it is refused only if the blanks are removed
        // before the length is checked.
        form->field(QStringLiteral("sku"))->setValue(QString::fromUtf8(shortSku));
        pressSave();
        // The refusal happens in the form: the field shows its error and the server hears nothing.
        EXPECT_TRUE(server.noRequestWithin(150ms, "common/updateOne")) << shortSku;
        EXPECT_EQ(form->field(QStringLiteral("sku"))->error(), QStringLiteral("Invalid SKU"))
            << shortSku;
    }

    // A null "data" is enough for a successful save; the page fetches the groups again instead of
    // reading the unit from this answer.
    server.answer("common/updateOne",
                  ScriptedAnswer::fromJson({{"message", "Stock Info Updated"}, {"data", nullptr}}));
    // Eight characters remain once the blanks are removed, and the trimmed text is what must be
    // sent.
    form->field(QStringLiteral("sku"))->setValue(QStringLiteral("  NEW00012 "));
    form->field(QStringLiteral("pcolor"))->setValue(QStringLiteral("c2"));
    form->field(QStringLiteral("isDemo"))->setValue(true);
    pressSave();
    const auto saved = waitForRequests("common/updateOne");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].method, "PUT");
    // The unit is named by useUpdateWhere, while useWhere stays empty. All three fields are sent
    // together.
    EXPECT_EQ(
        saved[0].json().dump(),
        R"({"useModel":"PurchaseStock","useWhere":{},"useLimit":100,"useMessage":"Stock Info",)"
        R"("skipMiddleWare":true,"useData":{"pcolor":"c2","sku":"NEW00012","isDemo":true},)"
        R"("useUpdateWhere":"u1"})");
    ASSERT_TRUE(waitUntilIdle());
    // A successful save closes the form once, without a further press.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pages->closed == 1; }, 5000));
    // The groups are reloaded with the same filters.
    EXPECT_EQ(waitForRequests("custom/getCurrentStock", 2).size(), 2u);
}

TEST_F(CurrentStock, WithoutTheEditRightTheUnitFormStaysShut)
{
    server.answer("custom/getCurrentStock", stockAnswer({}));
    // Brands are present and the edit right is not, so a form that stays shut can be put down to
    // the right.
    auto *page = ready(true, false);
    page->myFormTab1(false, QStringLiteral("c1"), QStringLiteral("SKU0001"), QStringLiteral("u1"));
    // Checked straight after the call: the refusal needs no answer from the server.
    EXPECT_TRUE(pages->opened.empty());
    ASSERT_FALSE(banners.shown().empty());
    EXPECT_EQ(banners.shown().back().text, "Limited Access!");
}

} // namespace
