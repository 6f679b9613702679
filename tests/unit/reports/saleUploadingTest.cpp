/*
 * Checks the upload checklist, the second tab of the sale report controller: the months it offers,
 * the bodies it sends, how overlapping and failed loads end, and how a line is marked as uploaded.
 * openChecklist() brings the controller to that tab with a scripted list; the tests then change a
 * filter, fetch again or mark a line, and compare the traffic with uploadBody() and markBody. A
 * successful mark runs from an update request to a fresh load of the list. Waits count requests
 * since the last clearRequests(), so where that call stands matters.
 */
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "reportsFixture.h"

namespace {

// A bill of the checklist with one line per (unit id, uploaded).
Json bill(const std::string &id, std::vector<std::pair<std::string, bool>> units)
{
    // The fixture's first stock line serves as the template, so the fixture needs at least one. It
    // is copied before "stock" is replaced by an empty array; a reference would be left dangling
    // by that assignment.
    Json made = support::recordFixture("saleInvoice");
    const Json line = made["stock"][0];
    made["_id"] = id;
    made["stock"] = Json::array();
    for (const auto &[unitId, uploaded] : units) {
        Json unit = line;
        unit["_id"] = unitId;
        unit["sku"] = "SKU-" + unitId;
        unit["isUploaded"] = uploaded;
        made["stock"].push_back(unit);
    }
    return made;
}

// Here "data" is the array of bills itself, not an object with "docs" inside; the latter shape is
// one of the failures tested below.
ScriptedAnswer bills(std::vector<Json> docs)
{
    return ScriptedAnswer::fromJson({{"message", "Sale Upload Info"}, {"data", std::move(docs)}});
}

// useStatus is a bare boolean in the body, although the drawer offers words: "Uploaded" is sent as
// true and "Pending" as false.
std::string uploadBody(const std::string &brand, const std::string &month, bool uploaded)
{
    return R"({"useBrand":")" + brand + R"(","useMonth":")" + month + R"(","useStatus":)" +
           (uploaded ? "true" : "false") + "}";
}

// The id "st1" is part of the text, so a test comparing with this body has to mark the line of
// that id.
const char *const markBody =
    R"({"useModel":"PurchaseStock","useMessage":"Sale Upload Info",)"
    R"("useData":{"isUploaded":true},"useUpdateWhere":"st1","skipMiddleWare":true})";

class SaleUploading : public SaleReportTest
{
protected:
    // The page's first load done, then the checklist chosen.
    void openChecklist(ScriptedAnswer answer)
    {
        // onReady() loads the profit and loss tab, so that request is answered and cleared first.
        // The next request counted is then the checklist's own, set off by selectTab(1), where
        // index 1 means tab2().
        server.answer("custom/getProfitLoss", support::listAnswer({}));
        report->onReady();
        ASSERT_TRUE(server.waitForRequests(1));
        server.clearRequests();
        server.answer("custom/getUploadSale", std::move(answer));
        report->selectTab(1);
        ASSERT_TRUE(server.waitForRequests(1));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !report->tab2()->isLoading(); }, 5000));
    }
    // The checklist has its own form, separate from the filtersForm() that the profit and loss tab
    // uses.
    FormField *uploadFilter(const char *key) const
    {
        return report->uploadFiltersForm()->field(QString::fromLatin1(key));
    }
};

} // namespace

// This month back to January, then the whole year before, newest first.
TEST(SaleUploadMonths, FromThisMonthBackToJanuaryOfTheYearBefore)
{
    struct Case
    {
        QDate today;
        qsizetype count;
        const char *first;
        const char *thirteenth;
    };
    // The count is the month number plus the twelve months of the year before: January gives 1 +
    // 12 = 13, June 18 and December 24. The 31st is a day many months lack, and stepping back from
    // it must not skip any.
    const std::vector<Case> cases = {
        {QDate(2024, 1, 31), 13, "2024-01", "2023-01"},
        {QDate(2024, 6, 1), 18, "2024-06", "2023-06"},
        {QDate(2024, 12, 15), 24, "2024-12", "2024-12"},
    };
    for (const Case &c : cases) {
        // The months follow from the date passed in, so this test needs neither the fixed clock
        // nor a signed-in app.
        const QStringList months = AllSaleUploadedController::monthsUpTo(c.today);
        ASSERT_EQ(months.size(), c.count) << c.first;
        EXPECT_EQ(months.first(), QString::fromLatin1(c.first));
        EXPECT_EQ(months.last(), QStringLiteral("%1-01").arg(c.today.year() - 1));
        EXPECT_EQ(months.at(12), c.today.month() == 12 ? QStringLiteral("2023-12")
                                                       : QString::fromLatin1(c.thirteenth));
    }
}

// The checklist asks for the first brand, this month and pending bills; each drawer choice
// reloads it with its value; the title counts the bills.
TEST_F(SaleUploading, TheBodiesFollowTheDrawer)
{
    // Month and list are ready before the checklist is opened: the fixed day in March gives 3 + 12
    // = 15 months.
    EXPECT_EQ(report->uploadMonth(), QStringLiteral("2024-03"));
    EXPECT_EQ(report->monthList().size(), 15);
    openChecklist(bills({bill("b1", {{"st1", false}}), bill("b2", {{"st2", false}})}));
    const RecordedRequest first = server.lastRequest();
    EXPECT_EQ(first.command, "custom/getUploadSale");
    EXPECT_EQ(first.method, "POST");
    // rfind() with position 0 looks only at the start, so the result is 0 just when the header
    // begins with "Bearer ".
    EXPECT_EQ(first.header("authorization").rfind("Bearer ", 0), 0u);
    EXPECT_EQ(first.body, uploadBody("sv5", "2024-03", false));
    EXPECT_EQ(report->tab2()->title(), QStringLiteral("Sale Uploading [2 Bills]"));
    EXPECT_FALSE(report->tab2()->moreData());

    struct Step
    {
        const char *key;
        const char *value;
        std::string body;
    };
    // The choices add up, so the order of the steps matters: the third body still has "sv7" from
    // the second step and true from the first.
    const std::vector<Step> steps = {
        {"filter2Status", "Uploaded", uploadBody("sv5", "2024-03", true)},
        {"filter2Brand", "sv7", uploadBody("sv7", "2024-03", true)},
        {"filter2Month", "2023-11", uploadBody("sv7", "2023-11", true)},
        {"filter2Status", "Pending", uploadBody("sv7", "2023-11", false)},
    };
    server.answer("custom/getUploadSale", bills({}));
    for (const Step &step : steps) {
        server.clearRequests();
        uploadFilter(step.key)->setValue(QString::fromLatin1(step.value));
        // Only the request is awaited here, so the next step may begin while this load is still
        // running. The wait after the loop lets the last one finish before the title is read.
        ASSERT_TRUE(server.waitForRequests(1)) << step.key;
        EXPECT_EQ(server.lastRequest().body, step.body) << step.key;
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return !report->tab2()->isLoading(); }, 5000));
    EXPECT_EQ(report->tab2()->title(), QStringLiteral("Sale Uploading [0 Bills]"));
    EXPECT_EQ(report->tab2()->data()->count(), 0);
}

// Only the newest load is shown; a failed or unreadable one clears the loading flag and
// leaves an empty checklist with its count.
TEST_F(SaleUploading, TheNewestLoadWinsAndFailuresEndTheLoading)
{
    openChecklist(bills({}));
    server.clearRequests();
    // The slow answer is queued first, for the direct fetch, and the quick one second, for the
    // filter change. Waiting for the first request before touching the filter keeps each answer
    // with its own load.
    server.answerOnce(
        "custom/getUploadSale",
        bills({bill("old1", {{"st1", false}}), bill("old2", {{"st2", false}})}).after(400ms));
    server.answerOnce("custom/getUploadSale", bills({bill("new", {{"st3", false}})}));
    report->fetchDataTab2(QStringLiteral("filter"));
    ASSERT_TRUE(server.waitForRequests(1));
    uploadFilter("filter2Status")->setValue(QStringLiteral("Uploaded"));
    ASSERT_TRUE(server.waitForRequests(2));
    // The older answer is held for 400 ms, so 600 ms leaves it time to arrive and do harm. Waiting
    // for the loading flag alone could end before that, and the check would prove nothing.
    QTest::qWait(600); // the older answer arrives after the newer one
    EXPECT_EQ(report->tab2()->data()->count(), 1);
    EXPECT_EQ(report->tab(1)->data()->textsOf(0).value(QStringLiteral("billId")).toString(), "new");
    EXPECT_EQ(report->tab2()->title(), QStringLiteral("Sale Uploading [1 Bills]"));

    // An HTTP error, JSON cut off in the middle, and valid JSON whose "data" is an object instead
    // of an array must all end the same way.
    const std::vector<std::pair<const char *, ScriptedAnswer>> failures = {
        {"failure", ScriptedAnswer::error(500, "Server Down")},
        {"malformed", ScriptedAnswer::json(R"({"data":[)")},
        {"not a list", ScriptedAnswer::fromJson({{"data", {{"docs", Json::array()}}}})},
    };
    for (const auto &[what, answer] : failures) {
        // Without this, front() would return the banner of an earlier round.
        banners.clear();
        server.answer("custom/getUploadSale", answer);
        report->fetchDataTab2(QStringLiteral("filter"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !banners.shown().empty(); }, 5000)) << what;
        ASSERT_TRUE(QTest::qWaitFor([this] { return !report->tab2()->isLoading(); }, 5000)) << what;
        EXPECT_EQ(banners.shown().front().kind, "error") << what;
        // A failed load keeps the bills listed before it, and says it failed.
        EXPECT_EQ(report->tab2()->data()->count(), 1) << what;
        EXPECT_TRUE(report->tab2()->loadFailed()) << what;
        EXPECT_EQ(report->tab2()->title(), QStringLiteral("Sale Uploading [1 Bills]")) << what;
    }
}

// The mark: its body, a second press ignored while it runs, the banner and a reload of the
// shown tab; no page is closed.
TEST_F(SaleUploading, TheUploadMarkIsSentOnceAndReloads)
{
    openChecklist(bills({bill("b1", {{"st1", false}, {"st2", true}})}));
    const QVariantList lines =
        report->tab(1)->data()->textsOf(0).value(QStringLiteral("lines")).toList();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_FALSE(lines[0].toMap().value(QStringLiteral("isUploaded")).toBool());
    EXPECT_TRUE(lines[1].toMap().value(QStringLiteral("isUploaded")).toBool());

    // The page is pushed so that there is a depth to compare: a mark that closed the page would
    // lower it.
    ASSERT_TRUE(navigator.push(QStringLiteral("/all-sale-uploaded")));
    const int depth = navigator.depth();
    server.clearRequests();
    // The 300 ms delay keeps the first mark in flight while the second call and the press arrive.
    server.answer("common/updateOne",
                  ScriptedAnswer::fromJson({{"message", "Sale Upload Info Updated"}}).after(300ms));
    report->saveUploading(QStringLiteral("st1"));
    report->saveUploading(QStringLiteral("st1"));
    report->uploadPressed(QStringLiteral("st1"));
    EXPECT_TRUE(report->tab2()->isLoading());
    // The reload follows the answered mark, so once it is seen, a second update sent by the
    // repeated calls would already be recorded.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !server.requestsTo("custom/getUploadSale").empty(); }, 5000));
    const auto marks = server.requestsTo("common/updateOne");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].method, "PUT");
    EXPECT_EQ(marks[0].body, markBody);
    EXPECT_EQ(ConfirmationService::instance()->current(), nullptr) << "a press while sending";
    ASSERT_FALSE(banners.shown().empty());
    EXPECT_EQ(banners.shown().back().kind, "success");
    EXPECT_EQ(banners.shown().back().text, "Sale Upload Info Updated");
    EXPECT_EQ(navigator.depth(), depth);

    // A refused mark: the banner, the flag cleared, nothing reloaded.
    server.clearRequests();
    banners.clear();
    server.answer("common/updateOne", ScriptedAnswer::error(400, "ValidationError: Not Sold"));
    // That reload may still be running; the refused mark has to start from an idle tab.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !report->tab2()->isLoading(); }, 5000));
    report->saveUploading(QStringLiteral("st1"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !banners.shown().empty(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !report->tab2()->isLoading(); }, 5000));
    EXPECT_TRUE(server.noRequestWithin(150ms, "custom/getUploadSale"));
    EXPECT_FALSE(report->isUploading());
}

// The real page: the checklist from its tab, the upload icon only on lines not uploaded,
// "Uploaded" in the dialog, then the reloaded bill without the icon.
TEST_F(SaleUploading, ThePageMarksALine)
{
    server.answer("custom/getProfitLoss", support::listAnswer({}));
    server.answer("custom/getUploadSale", bills({bill("b1", {{"st1", false}, {"st2", true}})}));
    ASSERT_TRUE(navigator.push(QStringLiteral("/all-sale-uploaded")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("tab2")));
    view.click(QStringLiteral("tab2"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("uploadBillRow0")));
    EXPECT_NE(view.item(QStringLiteral("filterButton")), nullptr);
    EXPECT_EQ(view.item(QStringLiteral("downloadExcel")), nullptr);
    ASSERT_NE(view.itemIn(QStringLiteral("line0"), QStringLiteral("uploadButton")), nullptr);
    EXPECT_EQ(view.itemIn(QStringLiteral("line1"), QStringLiteral("uploadButton")), nullptr);

    server.answer("common/updateOne", ScriptedAnswer::fromJson({{"message", "Marked"}}));
    // This click only opens the dialog; the update goes out after "confirmButton" is clicked.
    view.click(view.itemIn(QStringLiteral("line0"), QStringLiteral("uploadButton")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("confirmButton")));
    EXPECT_EQ(ConfirmationService::instance()->current()->action(), QStringLiteral("Uploaded"));
    EXPECT_EQ(ConfirmationService::instance()->current()->subText(),
              QStringLiteral("You won't be able to revert this!"));
    // The new list must be scripted before confirming, because the reload comes right after the
    // mark. With the old list, line st1 would come back as not uploaded and keep its icon.
    server.answer("custom/getUploadSale", bills({bill("b1", {{"st1", true}, {"st2", true}})}));
    view.click(QStringLiteral("confirmButton"));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !server.requestsTo("common/updateOne").empty(); }, 5000));
    EXPECT_EQ(server.requestsTo("common/updateOne")[0].body, markBody);
    // The icon is also missing while the list has no rows, so the bill's row must be present as
    // well before its absence counts.
    ASSERT_TRUE(view.waitFor([this] {
        return view.itemIn(QStringLiteral("line0"), QStringLiteral("uploadButton")) == nullptr &&
               view.item(QStringLiteral("uploadBillRow0")) != nullptr;
    }));
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}
