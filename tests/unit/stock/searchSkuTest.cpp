/*
 * Drives the SKU search page against a scripted server and checks the requests it sends, the texts
 * and menu it derives from a unit, and the bill it emits after a look-up. Page tests call ready()
 * to sign in and build the controller, and those that need rows then script an answer and submit a
 * search. A look-up starts with moreInfo on a row index and ends, if the answer can be used, in
 * the billReady signal. The controller is kept in the fixture's page pointer, which search() reads
 * back, so ready() has to come first.
 */
#include "stockFixture.h"

#include "app/modules/searchSku/controllers/searchSkuController.h"

#include <QSignalSpy>

namespace {

class SearchSku : public StockTest
{
protected:
    SearchSkuController *ready()
    {
        // Signing in also loads the catalogue and then clears the recorded requests, so what is
        // recorded afterwards comes from the page.
        signInWith();
        auto *search = make<SearchSkuController>();
        search->onReady();
        return search;
    }
    // A unit found, from the record fixture.
    static Json unit(const std::string &id, const std::string &source, const std::string &status,
                     bool isUploaded = true)
    {
        // The record fixture fills the other fields; only the values that decide the menu, the
        // sale line and the upload mark are set here.
        Json record = support::recordFixture("stockProduct");
        record["_id"] = id;
        record["purchaseSource"] = source;
        record["currentStatus"] = status;
        record["isUploaded"] = isUploaded;
        return record;
    }
    // The downcast is unchecked: it holds only once ready() has put a SearchSkuController in page.
    SearchSkuController *search() const { return static_cast<SearchSkuController *>(page.get()); }
    void loadUnits(std::vector<Json> docs)
    {
        // The scripted answer decides the rows, not the typed text, and it has to be in place
        // before the submit that asks for it.
        server.answerOnce("common/getAll", support::listAnswer(docs));
        page->searchEdited(0, QStringLiteral("3567"));
        page->searchSubmitted(0);
        // ASSERT needs a function returning void, and a failure here leaves only this helper, so
        // the calling test still runs on.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return page->tab(0)->data()->count() == int(docs.size()); }, 5000));
        // Forget the search request, so that the tests count only what they cause themselves.
        server.clearRequests();
    }
};

TEST_F(SearchSku, NothingIsAskedBeforeASearchAndTheSearchCoversTheFiveKeys)
{
    auto *page = ready();
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/getAll"));
    EXPECT_FALSE(page->tab(0)->isLoading());
    EXPECT_EQ(page->tab(0)->title(), QStringLiteral("Search SKU"));

    server.answer("common/getAll", support::listAnswer({unit("st1", "Vendor", "inStock")}));
    page->searchEdited(0, QStringLiteral("98765"));
    page->searchSubmitted(0);
    const auto sent = waitForRequests("common/getAll");
    ASSERT_EQ(sent.size(), 1u);
    // The typed text becomes one case-insensitive pattern, repeated for each of the five keys
    // inside the $or.
    const std::string r = R"({"$regex":"98765","$options":"i"})";
    // The body is compared as text and Json is an ordered type, so the order of the keys is
    // checked along with their values.
    EXPECT_EQ(sent[0].json().dump(),
              R"({"useModel":"PurchaseStock","useMessage":"SKU Info","useWhere":{"$and":[{"$or":[)"
              R"({"sku":)" +
                  r + R"(},{"purchaseContact":)" + r + R"(},{"saleContact":)" + r +
                  R"(},{"purchaseName":)" + r + R"(},{"saleName":)" + r +
                  R"(}]},{"status":1}]},"useLimit":200,"usePage":1})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->tab(0)->data()->count() == 1; }, 5000));

    // Clearing the box empties the list and asks nothing.
    server.clearRequests();
    // No submit follows: the edit to an empty text has to clear the list by itself.
    page->searchEdited(0, QString());
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/getAll"));
    EXPECT_EQ(page->tab(0)->data()->count(), 0);
}

TEST_F(SearchSku, TheMoreInfoMenuFollowsTheSourceAndTheSale)
{
    struct Case
    {
        const char *source;
        const char *status;
        std::vector<std::string> entries;
    };
    // Vendor and Barter give a purchase entry and Temp gives none; soldOut adds the sale entry
    // after it. A Temp unit still in stock therefore has an empty menu.
    const Case cases[] = {{"Vendor", "inStock", {"Purchase Info"}},
                          {"Temp", "inStock", {}},
                          {"Barter", "soldOut", {"Purchase Info", "Sale Info"}},
                          {"Temp", "soldOut", {"Sale Info"}}};
    for (const Case &row : cases) {
        std::vector<std::string> entries;
        // menuOf is static and works on the record alone, so no sign-in, page or loaded row is
        // needed.
        for (const QVariant &entry : SearchSkuController::menuOf(unit("u", row.source, row.status)))
            entries.push_back(entry.toMap().value(QStringLiteral("text")).toString().toStdString());
        EXPECT_EQ(entries, row.entries) << row.source << " " << row.status;
    }
}

TEST_F(SearchSku, ASoldUnitNotUploadedIsMarked)
{
    ready();
    loadUnits({unit("st1", "Vendor", "soldOut", false), unit("st2", "Vendor", "soldOut", true),
               unit("st3", "Vendor", "inStock", false)});
    // Each pair holds whether the sale line has text, then whether the unit is marked as not
    // uploaded. The third unit is not uploaded either, but it is in stock, so it gets neither.
    const std::pair<bool, bool> expected[] = {{true, true}, {true, false}, {false, false}};
    for (int row = 0; row < 3; ++row) {
        const QVariantMap texts = search()->rowTexts(row);
        EXPECT_EQ(!texts.value(QStringLiteral("saleLine")).toString().isEmpty(),
                  expected[row].first)
            << row;
        EXPECT_EQ(texts.value(QStringLiteral("notUploaded")).toBool(), expected[row].second) << row;
    }
    // Only the seven characters of the prefix are compared; the rest of the line is left open.
    EXPECT_EQ(search()->rowTexts(0).value(QStringLiteral("saleLine")).toString().left(7),
              QStringLiteral("Sale : "));
}

TEST_F(SearchSku, ALookUpAsksForTheUnitsBillAndOpensItsDialogAfterwards)
{
    ready();
    loadUnits({unit("st1", "Vendor", "soldOut")});
    // The spy is attached before moreInfo, so the signal cannot be missed.
    QSignalSpy opened(search(), &SearchSkuController::billReady);

    Json bill = support::recordFixture("purchaseInvoice");
    server.answerOnce("common/getOne",
                      ScriptedAnswer::fromJson({{"message", "Purchase Info"}, {"data", bill}}));
    // Row 0 is st1, which is how "stock":"st1" gets into the query. The second argument picks the
    // model: Purchase asks PurchaseInvoice, Sale asks SaleInvoice.
    search()->moreInfo(0, QStringLiteral("Purchase"));
    const auto sent = waitForRequests("common/getOne");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(
        sent[0].json().dump(),
        R"({"useModel":"PurchaseInvoice","useSort":{"invDate":-1},"useMessage":"Purchase Info",)"
        R"("useWhere":{"$and":[{"stock":"st1"},{"status":1}]}})");
    ASSERT_TRUE(opened.wait(5000));
    // takeFirst also removes the emission from the spy, so the next one read below is the sale's.
    const QVariantMap shown = opened.takeFirst().at(0).toMap();
    EXPECT_EQ(shown.value(QStringLiteral("name")).toString(), QStringLiteral("Asha Rao"));
    EXPECT_EQ(shown.value(QStringLiteral("number")).toString(), QStringLiteral("V-1042"));
    EXPECT_EQ(shown.value(QStringLiteral("quantity")).toString(), QStringLiteral("2 PC"));
    EXPECT_EQ(shown.value(QStringLiteral("date")).toString(), QStringLiteral("05-Mar-2024"));

    // Without this the wait below would be met at once by the purchase request, and index 0 would
    // still be that one.
    server.clearRequests();
    server.answerOnce("common/getOne",
                      ScriptedAnswer::fromJson({{"message", "Sale Info"},
                                                {"data", support::recordFixture("saleInvoice")}}));
    search()->moreInfo(0, QStringLiteral("Sale"));
    EXPECT_EQ(waitForRequests("common/getOne")[0].json()["useModel"], "SaleInvoice");
    ASSERT_TRUE(opened.wait(5000));
    const QVariantMap sale = opened.takeFirst().at(0).toMap();
    EXPECT_EQ(sale.value(QStringLiteral("number")).toString(), QStringLiteral("S-101"));
    EXPECT_EQ(sale.value(QStringLiteral("id")).toString(), QStringLiteral("si1"));
    EXPECT_EQ(sale.value(QStringLiteral("email")).toString(), QStringLiteral("asha@example.com"));
}

struct LookUpCase
{
    // Becomes the suffix of the test's name, so it must be unique in the suite and made of letters
    // and digits.
    const char *name;
    ScriptedAnswer answer;
    const char *banner; // "" none beyond the server client's own
};

// SearchSku already derives from testing::Test, so the parameter comes in through
// WithParamInterface rather than TestWithParam.
class LookUpAnswers : public SearchSku, public ::testing::WithParamInterface<LookUpCase>
{};

TEST_P(LookUpAnswers, OpenNoDialog)
{
    ready();
    loadUnits({unit("st1", "Vendor", "soldOut")});
    QSignalSpy opened(search(), &SearchSkuController::billReady);
    // Banners from the sign-in or the search must not be taken for one of the look-up.
    banners.clear();
    server.answerOnce("common/getOne", GetParam().answer);
    search()->moreInfo(0, QStringLiteral("Sale"));
    ASSERT_EQ(waitForRequests("common/getOne").size(), 1u);
    // That nothing opens can only be shown by letting time pass, here 400 ms after the request was
    // seen.
    EXPECT_FALSE(opened.wait(400));
    if (std::string(GetParam().banner).empty())
        return;
    ASSERT_FALSE(banners.shown().empty());
    EXPECT_EQ(banners.shown().back().text, GetParam().banner);
}

// A null "data" and an absent one both count as nothing found. The unreadable record has a number
// as its "_id", where the other records use text. For the failed request only the absence of a
// dialog is checked.
INSTANTIATE_TEST_SUITE_P(
    Answers, LookUpAnswers,
    ::testing::Values(
        LookUpCase{
            "NullData",
            ScriptedAnswer::fromJson({{"message", "Sale Info Not Found"}, {"data", nullptr}}),
            "No Data Found"},
        LookUpCase{"NoData", ScriptedAnswer::fromJson({{"message", "x"}}), "No Data Found"},
        LookUpCase{"Unreadable",
                   ScriptedAnswer::fromJson({{"message", "x"}, {"data", {{"_id", 5}}}}),
                   "Could not read the server's answer"},
        LookUpCase{"Failed", ScriptedAnswer::error(500, "Server Down"), ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SearchSku, OnlyTheNewestLookUpOpensItsDialog)
{
    ready();
    loadUnits({unit("st1", "Vendor", "soldOut")});
    QSignalSpy opened(search(), &SearchSkuController::billReady);
    ScriptedAnswer slow = ScriptedAnswer::fromJson(
        {{"message", "Purchase Info"}, {"data", support::recordFixture("purchaseInvoice")}});
    slow.delay = 500ms;
    // Answers are used in the order they are queued: the purchase look-up gets the slow one, the
    // sale look-up the quick one.
    server.answerOnce("common/getOne", slow);
    server.answerOnce("common/getOne",
                      ScriptedAnswer::fromJson({{"message", "Sale Info"},
                                                {"data", support::recordFixture("saleInvoice")}}));
    search()->moreInfo(0, QStringLiteral("Purchase"));
    // The first request must have reached the server before the second is sent, or the two could
    // swap answers.
    ASSERT_EQ(waitForRequests("common/getOne").size(), 1u);
    search()->moreInfo(0, QStringLiteral("Sale"));
    ASSERT_TRUE(opened.wait(5000));
    // The purchase answer is held back 500 ms, so 800 ms leaves it time to arrive and be dropped.
    QTest::qWait(800); // room for a second page that must not open
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0).at(0).toMap().value(QStringLiteral("kind")).toString(),
              QStringLiteral("Sale"));
}

} // namespace
