/*
 * Checks the other-sale list and search controllers mostly through the exact request bodies they
 * send, and also the spreadsheet rows, the row texts and the delete. Most tests load scripted
 * bills, act on the controller and wait for a given number of list requests before comparing. That
 * number counts from the start of the test, so an added or dropped load shifts the later waits.
 * Bodies are compared as whole strings, which makes the order of their keys part of the check.
 */
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/modules/otherSearch/controllers/otherSearchController.h"
#include "otherSaleFixture.h"
#include "support/sheetTexts.h"
#include "support/shownRowTexts.h"

#include <memory>

namespace {

using otherSaleRecords::bill;
using otherSaleRecords::Line;

// A sheet as texts, numbers marked "#".
std::vector<std::vector<std::string>> sheetTexts(const SheetRows &rows)
{
    return support::sheetTexts(rows, support::SheetNumbers::marked);
}

// Both bounds are inclusive and equal, which selects the single day the fixture's clock stands at.
const std::string todayRange =
    R"({"$and":[{"invDate":{"$gte":"2024-03-05"}},{"invDate":{"$lte":"2024-03-05"}}]})";

// Takes the conditions as comma-separated JSON objects without the enclosing brackets. The status
// condition is not added here, so callers pass it themselves, as the last one.
std::string listBody(const std::string &conditions, int page = 1)
{
    return R"({"useModel":"OtherSale","useSort":"invDate","useMessage":"Other Sale Info",)"
           R"("useWhere":{"$and":[)" +
           conditions + R"(]},"useLimit":1000,"usePage":)" + std::to_string(page) + "}";
}

// Answers the confirmation dialog once it shows; false when none came.
bool answerConfirmation(bool yes)
{
    if (!QTest::qWaitFor([] { return ConfirmationService::instance()->current() != nullptr; },
                         2000))
        return false;
    // The checks below do not stop the function, so the dialog gets its answer even when a text
    // differs and does not stay open for the next step.
    ConfirmationRequest *asked = ConfirmationService::instance()->current();
    EXPECT_EQ(asked->action(), "Delete");
    EXPECT_EQ(asked->subText(), "You won't be able to revert this!");
    EXPECT_EQ(asked->style(), ConfirmationRequest::Style::Delete);
    asked->answer(yes);
    return true;
}

// Adds the helpers that follow the list's requests; tests with other staff rights derive from it.
class OtherSaleListTest : public OtherSaleTest
{
protected:
    // Needs at least one list request, as back() on an empty list is undefined.
    std::string lastListBody() const { return server.requestsTo("common/getAll").back().body; }
    int rows() const { return other->tab1()->data()->count(); }
    // Waits for the next list request and its answer.
    void waitForLoad(std::size_t requests)
    {
        // Both conditions are needed: before the request goes out the tab may not be loading yet,
        // and once it is sent the answer may still be on its way. The count is the total since
        // SetUp and must match exactly, so one request too many also ends in a timeout.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return server.requestsTo("common/getAll").size() == requests &&
                       !other->tab1()->isLoading();
            },
            5000));
    }
};

// The list's bodies: today's range first, then a search, a range from the drawer (a cleared
// one changes nothing), and a new day that drops an earlier day's range before the request.
TEST_F(OtherSaleListTest, TheListBodies)
{
    EXPECT_EQ(other->tab1()->title(), "All Other Sale");
    // The list's first request, so the waits below count on from 2.
    ASSERT_NO_FATAL_FAILURE(loadBills({bill("os1", "RM-1", {{"Charger", "CHG-0001"}})}));
    const RecordedRequest first = server.requestsTo("common/getAll").front();
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.header("authorization"), "Bearer " + support::testToken().toStdString());
    EXPECT_EQ(first.body, listBody(todayRange + R"(,{"status":1})"));
    EXPECT_EQ(rows(), 1);

    // The text goes out as typed, with its mixed case; the "i" option asks the server to ignore
    // case.
    other->searchEdited(0, QStringLiteral("Rm-1"));
    other->searchSubmitted(0);
    ASSERT_NO_FATAL_FAILURE(waitForLoad(2));
    EXPECT_EQ(lastListBody(),
              listBody(todayRange +
                       R"(,{"invNumberDisplay":{"$regex":"Rm-1","$options":"i"}},{"status":1})"));
    // Clearing the text reloads at once, without a submit, and drops the search condition.
    other->searchEdited(0, QString());
    ASSERT_NO_FATAL_FAILURE(waitForLoad(3));
    EXPECT_EQ(lastListBody(), listBody(todayRange + R"(,{"status":1})"));

    // Setting this field is enough to start a load; nothing is submitted.
    FormField *range = other->filtersForm()->field(QStringLiteral("date_range_1"));
    range->setValue(QStringList{});
    EXPECT_TRUE(server.noRequestWithin(300ms, "common/getAll")) << "a cleared range";
    EXPECT_EQ(other->startDate(), "2024-03-05");
    // A past range that ends the day before the fixed clock, so neither bound can be mistaken for
    // the default.
    range->setValue(QStringList{QStringLiteral("2024-02-01"), QStringLiteral("2024-03-04")});
    ASSERT_NO_FATAL_FAILURE(waitForLoad(4));
    EXPECT_EQ(lastListBody(), listBody(R"({"$and":[{"invDate":{"$gte":"2024-02-01"}},)"
                                       R"({"invDate":{"$lte":"2024-03-04"}}]},{"status":1})"));

    // Five minutes past midnight on the next day. The list was last fetched on 5 March, so the
    // reload moves both bounds to 6 March, and the range chosen above is lost.
    AppClock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(0, 5)));
    other->reload(0, QStringLiteral("topTabBar"));
    ASSERT_NO_FATAL_FAILURE(waitForLoad(5));
    EXPECT_EQ(lastListBody(), listBody(R"({"$and":[{"invDate":{"$gte":"2024-03-06"}},)"
                                       R"({"invDate":{"$lte":"2024-03-06"}}]},{"status":1})"));
    EXPECT_EQ(other->fetchedOn(), "2024-03-06");
    // The drawer's field has to follow, or it would show a range the list no longer uses.
    EXPECT_EQ(range->value().toStringList(), (QStringList{"2024-03-06", "2024-03-06"}));
}

// Paging asks for the next page only while the server reports one.
TEST_F(OtherSaleListTest, PagesUntilTheLastOne)
{
    // The true reports a further page, which lets the first scroll send a request.
    ASSERT_NO_FATAL_FAILURE(loadBills({bill("os1", "RM-1", {{"Charger", "CHG-0001"}})}, true));
    server.answerOnce("common/getAll",
                      support::listAnswer({bill("os2", "RM-2", {{"Case", "CSE-0001"}})}));
    other->fetchDataTab1(QStringLiteral("scroll"));
    ASSERT_NO_FATAL_FAILURE(waitForLoad(2));
    EXPECT_EQ(lastListBody(), listBody(todayRange + R"(,{"status":1})", 2));
    // The second page is added to the first: one bill and one bill make two rows.
    EXPECT_EQ(rows(), 2);
    // The second answer did not ask for a further page, so this scroll sends nothing.
    other->fetchDataTab1(QStringLiteral("scroll"));
    EXPECT_TRUE(server.noRequestWithin(300ms, "common/getAll"));
}

// The spreadsheet: an empty period; bills with and without finance and GST billing, a bill
// of two lines, and the TOTAL row; rebuilt after a failed or unreadable load too.
TEST_F(OtherSaleListTest, TheSpreadsheetRows)
{
    using Rows = std::vector<std::vector<std::string>>;
    const std::vector<std::string> header{"Bill Date",   "Invoice #",   "Finance",  "Name",
                                          "Contact",     "GST Billing", "Quantity", "Net. Amount",
                                          "Description", "SKU"};
    // Ten empty cells, one for each column of the header.
    const std::vector<std::string> blank(10, "");
    ASSERT_NO_FATAL_FAILURE(loadBills({}));
    // An empty period still gets its title, header, blank row and a TOTAL of zero.
    EXPECT_EQ(sheetTexts(other->excelRows()),
              (Rows{{"All Other Sale Details", "05-Mar-2024 to 05-Mar-2024"},
                    header,
                    blank,
                    {"TOTAL", "", "", "", "", "", "#0", "#0", "", ""}}));

    // The half rupee shows whether amounts are rounded on their way to the sheet.
    Json fractional = bill("os2", "RM-2", {{"Case", "CSE-0001", 499.5}});
    fractional["finalNetAmount"] = 499.5;
    ASSERT_NO_FATAL_FAILURE(
        loadBills({bill("os1", "RM-1",
                        {{"Charger", "CHG-0001"}, {"Screen guard", "SG-0001", 250.0}}, true, true),
                   fractional}));
    // A bill takes one row with its own figures, then one row per line that fills only the last
    // two columns. RM-1 is 500 + 250 = 750 for 2 lines and RM-2 is 499.5 for 1, so TOTAL reads 3
    // and 1249.5. Missing finance and GST billing appear as "-".
    const Rows filled{
        {"All Other Sale Details", "05-Mar-2024 to 05-Mar-2024"},
        header,
        {"05-Mar-2024", "RM-1", "Bajaj Finance", "Asha Rao", "9876543210", "YES", "#2", "#750", "",
         ""},
        {"", "", "", "", "", "", "", "", "Charger | Fitting | 18%", "CHG-0001"},
        {"", "", "", "", "", "", "", "", "Screen guard | Fitting | 18%", "SG-0001"},
        {"05-Mar-2024", "RM-2", "-", "Asha Rao", "9876543210", "-", "#1", "#499.5", "", ""},
        {"", "", "", "", "", "", "", "", "Case | Fitting | 18%", "CSE-0001"},
        blank,
        {"TOTAL", "", "", "", "", "", "#3", "#1249.5", "", ""}};
    EXPECT_EQ(sheetTexts(other->excelRows()), filled);

    // A failed load and an unreadable one leave the bills listed, and the rows cover them.
    for (const ScriptedAnswer &answer :
         {ScriptedAnswer::error(500, "ServerError: Down"),
          ScriptedAnswer::json(R"({"data":{"docs":[{"_id":1}],"hasNextPage":false}})"),
          ScriptedAnswer::json(R"({"data":)")}) {
        // Three ways to fail: a server error, a record whose id is a number instead of text, and
        // JSON that breaks off. Editing alone sends nothing; the submit below does.
        other->searchEdited(0, QStringLiteral("RM"));
        // Taken anew in each pass, since each one adds a request: after the two loads above, the
        // passes wait for 3, 4 and 5.
        const std::size_t before = server.requestsTo("common/getAll").size();
        server.answerOnce("common/getAll", answer);
        // The search's load failed: the bills listed before stay, and so do their rows.
        other->searchSubmitted(0);
        ASSERT_NO_FATAL_FAILURE(waitForLoad(before + 1));
        EXPECT_EQ(rows(), 2);
        EXPECT_EQ(sheetTexts(other->excelRows()), filled);
    }
    // The failures must not pass silently; their wording is left open here.
    EXPECT_FALSE(banners.lines().empty());
}

// A row's texts: every total as stored (a fraction is never cut), the lines, the badges.
TEST_F(OtherSaleListTest, RowTexts)
{
    // Two lines at the default 500.0 give the total of 1000.0 expected below.
    Json fractional =
        bill("os1", "RM-1", {{"Charger", "CHG-0001"}, {"Guard", "SG-0001"}}, true, true);
    ASSERT_NO_FATAL_FAILURE(loadBills({fractional, bill("os2", "RM-2", {{"Case", "CSE-1"}})}));
    const QVariantMap row = support::shownRowTexts(other->tab(0), 0);
    // Only the last figure comes from bill(); the first three are the fixture's stored totals, so
    // they are not expected to add up to 1000.0.
    EXPECT_EQ(row["totals"], "847.46 + 152.54 - 0.5 = 1000.0");
    // The same total as above, here formatted as currency with grouping and two decimals.
    EXPECT_EQ(row["netAmount"], "₹1,000.00");
    EXPECT_EQ(row["quantity"], "2 PC");
    EXPECT_EQ(row["finance"], "Bajaj Finance");
    EXPECT_EQ(row["gstMark"], true);
    EXPECT_EQ(row["day"], "05");
    EXPECT_EQ(row["month"], "Mar");
    const QVariantMap line = row["lines"].toList().front().toMap();
    EXPECT_EQ(line["title"], "Charger");
    EXPECT_EQ(line["sku"], "CHG-0001");
    // The line's 500.0 includes GST: 500 / 1.18 = 423.73, and 18% of that is 76.27.
    EXPECT_EQ(line["amounts"], "423.73 + 76.27[18%] - 0.0 = 500.0");
    // No finance gives an empty text here, whereas the spreadsheet writes "-".
    EXPECT_EQ(support::shownRowTexts(other->tab(0), 1)["finance"], "");
    EXPECT_EQ(support::shownRowTexts(other->tab(0), 1)["gstMark"], false);
    // With two bills loaded, index 2 is past the end and gives an empty map.
    EXPECT_TRUE(support::shownRowTexts(other->tab(0), 2).isEmpty());

    // Printing passes on the bill's id and type; the PDF request carries both.
    other->openPrint(QStringLiteral("os1"));
    ASSERT_FALSE(routes.empty());
    EXPECT_EQ(routes.back(), "/print");
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !server.requestsTo("share/getPdf").empty(); }, 3000));
    const Json pdf = server.requestsTo("share/getPdf").back().json();
    EXPECT_EQ(pdf["selectedId"], "os1");
    EXPECT_EQ(pdf["selectedType"], "other_sale");
}

// A row's Delete: asked first, then the soft delete of the last list query; no page closes,
// and the list reloads. The busy flag the app starts with is released when the page shows.
TEST_F(OtherSaleListTest, DeletingABill)
{
    recordFormPages();
    ASSERT_NO_FATAL_FAILURE(loadBills({bill("os1", "RM-1", {{"Charger", "CHG-0001"}})}));
    server.answer("common/updateOne",
                  ScriptedAnswer::fromJson({{"message", "Other Sale Info Deleted Successfully"}}));

    // The reference is set before the question is answered, so it still names the bill after a
    // "no".
    other->deleteBill(QStringLiteral("os1"));
    ASSERT_TRUE(answerConfirmation(false));
    EXPECT_TRUE(server.noRequestWithin(300ms, "common/updateOne")) << "answered no";
    EXPECT_EQ(other->formEditReference(), "os1");

    // While the flag is set the dialog still opens, but a confirmed delete is not sent.
    global->setIsProcessing(true); // as the app starts
    other->deleteBill(QStringLiteral("os1"));
    ASSERT_TRUE(answerConfirmation(true));
    EXPECT_TRUE(server.noRequestWithin(300ms, "common/updateOne")) << "blocked while busy";

    // Releases the busy flag; without this call the next delete would be blocked like the last
    // one.
    other->pageShown();
    other->deleteBill(QStringLiteral("os1"));
    ASSERT_TRUE(answerConfirmation(true));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !server.requestsTo("common/updateOne").empty(); }, 3000));
    const RecordedRequest sent = server.requestsTo("common/updateOne").front();
    EXPECT_EQ(sent.method, "PUT");
    // The body is the last list query with the delete's keys appended. The delete writes status 0,
    // and since the list asks for status 1, the bill no longer matches it.
    EXPECT_EQ(sent.body,
              R"({"useModel":"OtherSale","useSort":"invDate","useMessage":"Other Sale Info",)"
              R"("useWhere":{"$and":[)" +
                  todayRange +
                  R"(,{"status":1}]},"useLimit":1000,"usePage":1,"useData":{"status":0},)"
                  R"("useUpdateWhere":"os1","skipMiddleWare":true,"isDelete":true})");
    // One request from loadBills and one reload after the delete.
    ASSERT_NO_FATAL_FAILURE(waitForLoad(2));
    EXPECT_EQ(banners.lines().back(), "success: Other Sale Info Deleted Successfully");
    EXPECT_EQ(pages->closed, 0) << "a row's delete closes no page";
    // The delete must release the flag when done, or later actions would stay blocked.
    EXPECT_FALSE(global->isProcessing());
}

// Runs with staff who lack the delete right. SetUp signs in with whatever staff() returns, so
// overriding it is enough and the rest of the fixture stays the same.
class LimitedStaffTest : public OtherSaleListTest
{
protected:
    Json staff() const override { return support::recordFixture("singleStaffInfo"); }
};

// Without the delete right the confirmed delete says so and sends nothing.
TEST_F(LimitedStaffTest, DeletingNeedsTheRight)
{
    ASSERT_NO_FATAL_FAILURE(loadBills({bill("os1", "RM-1", {{"Charger", "CHG-0001"}})}));
    // Drops earlier messages, as the comparison below expects the warning to be the only one.
    banners.clear();
    other->deleteBill(QStringLiteral("os1"));
    // The right is checked after the answer, so the dialog appears for this staff member too.
    ASSERT_TRUE(answerConfirmation(true));
    EXPECT_TRUE(server.noRequestWithin(300ms, "common/updateOne"));
    EXPECT_EQ(banners.lines(), std::vector<std::string>{"warning: Limited Access!"});
}

// The search: nothing sent for an empty text (the page opens on the empty view), the text
// as typed in all four conditions, 200 a page, no sort; its delete reuses its own query.
TEST_F(OtherSaleListTest, TheSearchBodiesAndItsDelete)
{
    // Made directly and owned by the test, with no search page opened; it is destroyed when the
    // test body ends, before TearDown.
    auto search = std::make_unique<OtherSearchController>();
    EXPECT_EQ(search->tab1()->title(), "Other Search SKU");
    search->onReady();
    EXPECT_TRUE(server.noRequestWithin(300ms, "common/getAll"));
    // Skipping the request must not leave the tab marked as loading.
    EXPECT_FALSE(search->tab1()->isLoading());

    server.answerOnce("common/getAll",
                      support::listAnswer({bill("os1", "RM-1", {{"Charger", "CHG-0001"}})}));
    // The server is scripted and returns the bill for any text, so this checks the query sent, not
    // the matching.
    search->searchEdited(0, QStringLiteral("Chg-0"));
    search->searchSubmitted(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return search->tab1()->data()->count() == 1; }, 3000));
    const std::string condition = R"({"$regex":"Chg-0","$options":"i"})";
    // One of the four fields has to match and the bill must be active. The string is shared with
    // the delete below, which has to send the same query.
    const std::string where = R"({"$and":[{"$or":[{"stock.otherProduct":)" + condition +
                              R"(},{"stock.otherDescription":)" + condition +
                              R"(},{"stock.otherSku":)" + condition + R"(},{"invNumberDisplay":)" +
                              condition + R"(}]},{"status":1}]})";
    EXPECT_EQ(server.requestsTo("common/getAll").back().body,
              R"({"useModel":"OtherSale","useMessage":"SKU Info","useWhere":)" + where +
                  R"(,"useLimit":200,"usePage":1})");
    EXPECT_EQ(search->tab(0)->data()->textsOf(0)["invoice"], "RM-1");

    server.answer("common/updateOne", ScriptedAnswer::fromJson({{"message", "Deleted"}}));
    // Called before the delete because a set busy flag would block it, as in DeletingABill.
    search->pageShown();
    search->deleteBill(QStringLiteral("os1"));
    ASSERT_TRUE(answerConfirmation(true));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !server.requestsTo("common/updateOne").empty(); }, 3000));
    EXPECT_EQ(server.requestsTo("common/updateOne").front().body,
              R"({"useModel":"OtherSale","useMessage":"SKU Info","useWhere":)" + where +
                  R"(,"useLimit":200,"usePage":1,"useData":{"status":0},)"
                  R"("useUpdateWhere":"os1","skipMiddleWare":true,"isDelete":true})");
    // The first search and its repeat after the delete make two.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return server.requestsTo("common/getAll").size() == 2; }, 3000))
        << "the search runs again";

    const std::size_t before = server.requestsTo("common/getAll").size();
    // Clearing behaves differently from the list page: there it reloads the day's bills, here it
    // empties the rows and sends nothing.
    search->searchEdited(0, QString());
    EXPECT_TRUE(server.noRequestWithin(300ms, "common/getAll"));
    EXPECT_EQ(server.requestsTo("common/getAll").size(), before);
    EXPECT_EQ(search->tab1()->data()->count(), 0);
}

} // namespace
