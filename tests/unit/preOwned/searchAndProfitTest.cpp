/*
 * Checks two read-only pages over the same kind of units: the search, which stays silent until
 * text is submitted, and the profit report, which queries as soon as onReady runs. Both tests
 * script the list answer, compare the request body as text, wait until three rows are in and then
 * read the rows' display texts. The expected warranty days and the default range count on a today
 * of 2024-03-05.
 */
#include "app/modules/searchPreOwned/controllers/searchPreOwnedController.h"
#include "app/modules/secondProfitLoss/controllers/secondProfitLossController.h"
#include "preOwnedFixture.h"

namespace {

using preOwnedRecords::unit;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class SearchPreOwned : public PreOwnedTest
{};

// Nothing before a search; the seven keys while there is text; sale lines only for a sold
// unit, empty texts when it has no buyer.
TEST_F(SearchPreOwned, TheSearchAndItsRows)
{
    auto *search = make<SearchPreOwnedController>();
    search->onReady();
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/getAll"));
    EXPECT_EQ(search->tab1()->title(), QStringLiteral("Search Pre-Owned"));

    server.answer(
        "common/getAll",
        support::listAnswer({unit("1", "soldOut", "2024-03-05"), unit("2", "onHold", "2024-03-06"),
                             preOwnedRecords::unitWithoutBuyer("3", "soldOut")}));
    // The edit and the submit together must lead to one request, not one each.
    search->searchEdited(0, QStringLiteral("Po-1"));
    search->searchSubmitted(0);
    const auto sent = waitForRequests("common/getAll");
    ASSERT_EQ(sent.size(), 1u);
    const std::string r = R"({"$regex":"Po-1","$options":"i"})";
    std::string keys;
    // Builds the $or list with the same pattern under each key; the comma goes in front of each
    // entry but the first. The order of the keys is part of the expectation.
    for (const char *key : {"invNumberDisplay", "modelName", "sku", "purchaseContact",
                            "saleContact", "purchaseName", "saleName"})
        keys += std::string(keys.empty() ? "" : ",") + "{\"" + key + "\":" + r + "}";
    EXPECT_EQ(sent[0].body,
              R"({"useModel":"SecondStock","useMessage":"SKU Info","useWhere":{"$and":[{"$or":[)" +
                  keys + R"(]},{"status":1}]},"useLimit":200,"usePage":1})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return search->tab1()->data()->count() == 3; }, 5000));

    struct Case
    {
        int row;
        const char *warranty;
        QStringList saleLines;
    };
    // A warranty that ends today has 0 days left and reads "Expired"; 06-Mar leaves 1 day and
    // 30-Sep 209. The held unit has no sale lines, while the sold one without a buyer keeps its
    // second line as two empty texts around the bar.
    const Case cases[] = {
        {0,
         "Expired",
         {QStringLiteral("Sale : 05-Mar-2024 | ₹7,500.00"),
          QStringLiteral("Asha Rao | 9876543210")}},
        {1, "1 Days", {}},
        {2, "209 Days", {QStringLiteral("Sale : 05-Mar-2024 | ₹7,500.00"), QStringLiteral(" | ")}},
    };
    for (const Case &c : cases) {
        const QVariantMap texts = search->tab(0)->data()->textsOf(c.row);
        EXPECT_EQ(texts.value(QStringLiteral("warranty")).toString(),
                  QString::fromLatin1(c.warranty));
        EXPECT_EQ(texts.value(QStringLiteral("saleLines")).toStringList(), c.saleLines) << c.row;
    }

    // Emptying the box sends nothing more.
    server.clearRequests();
    search->searchEdited(0, QString());
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/getAll"));
}

class SecondProfitLoss : public PreOwnedTest
{};

// Sold units of the range only; the profit green from zero, red below.
TEST_F(SecondProfitLoss, TheQueryAndTheProfit)
{
    auto *report = make<SecondProfitLossController>();
    // Scripted before onReady, because that call already sends the first query.
    server.answer("common/getAll",
                  support::listAnswer({unit("1", "soldOut", "2024-09-30", 6000, 7500),
                                       unit("2", "soldOut", "2024-09-30", 6000, 6000),
                                       unit("3", "soldOut", "2024-09-30", 6000, 5499.5)}));
    report->onReady();
    auto sent = waitForRequests("common/getAll");
    EXPECT_EQ(sent[0].body,
              R"({"useModel":"SecondStock","useSort":"saleDate","useMessage":"Sale Info",)"
              R"("useWhere":{"$and":[{"$and":[{"saleDate":{"$gte":"2024-03-05"}},)"
              R"({"saleDate":{"$lte":"2024-03-05"}}]},{"currentStatus":"soldOut"},{"status":1}]},)"
              R"("useLimit":1000,"usePage":1})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return report->tab1()->data()->count() == 3; }, 5000));
    // Sale price less purchase price: 7500 - 6000 = 1500, 6000 - 6000 = 0, and 5499.5 - 6000 =
    // -500.5 with the minus ahead of the currency sign. Zero is not a loss.
    const std::pair<const char *, bool> cases[] = {
        {"₹1,500.00", false}, {"₹0.00", false}, {"-₹500.50", true}};
    for (int row = 0; row < 3; ++row) {
        const QVariantMap texts = report->tab(0)->data()->textsOf(row);
        // fromUtf8 is needed here, as the rupee sign does not exist in Latin-1.
        EXPECT_EQ(texts.value(QStringLiteral("profit")).toString(),
                  QString::fromUtf8(cases[row].first));
        EXPECT_EQ(texts.value(QStringLiteral("isLoss")).toBool(), cases[row].second);
    }

    FormField *range = report->filters()->field(QStringLiteral("date_range_1"));
    // Picking the start alone must send nothing: the second request in the log is expected to
    // carry both new bounds.
    range->pickRangeStart(QDate(2024, 2, 1));
    range->pickRangeEnd(QDate(2024, 2, 29));
    // Waits for two because the log still holds the query of onReady at index 0.
    sent = waitForRequests("common/getAll", 2);
    EXPECT_EQ(
        sent[1].json()["useWhere"]["$and"][0].dump(),
        R"({"$and":[{"saleDate":{"$gte":"2024-02-01"}},{"saleDate":{"$lte":"2024-02-29"}}]})");
}

} // namespace
