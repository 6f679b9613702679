/*
 * Runs the bill export against scripted pages and checks its possible ends: a complete file, a
 * short file with a warning, or no file at all. showFirstPage loads the first page and then clears
 * the recorded requests and banners, so the tests see only what the export itself causes. Answers
 * for the remaining pages must be queued before downloadExcel, and sheetExportEnded has to return
 * before files and banners are read. One test leaves the list out and hands its own job straight
 * to saveXlsxMadeAside. Files go to a temporary directory that belongs to the fixture.
 */
#include "app/lockedFiles/export/saveXlsx.h"
#include "app/lockedFiles/export/sheetExport.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "purchaseFixture.h"
#include "support/sheetTexts.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <nlohmann/json.hpp>

// "Download Excel" of a date range longer than one page: the rest of the range is loaded
// first, page after page, by the list's own query; the sheet then holds the whole range, or
// says how many of how many bills it holds.
namespace {

using purchaseRecords::bill;

// One page of the bill list as the server answers it, with the whole list's size.
ScriptedAnswer billPage(const std::vector<Json> &bills, int total, int nextPage = 0)
{
    // A nextPage of 0 marks the last page: hasNextPage is false and nextPage is sent as null. The
    // total is independent of the bills given, so two bills can be announced as part of 3007.
    Json data{{"docs", bills}, {"totalDocs", total}, {"hasNextPage", nextPage > 0}};
    data["nextPage"] = nextPage > 0 ? Json(nextPage) : Json(nullptr);
    return ScriptedAnswer::fromJson({{"message", "Purchase Info List"}, {"data", data}});
}

// Only the page number varies, so comparing whole bodies shows that the export repeats the list's
// dates, sort and limit for each further page.
std::string billQuery(int page)
{
    return R"({"useModel":"PurchaseInvoice","useSort":"invDate","useMessage":"Purchase Info",)"
           R"("useWhere":{"$and":[{"$and":[{"invDate":{"$gte":"2024-03-01"}},)"
           R"({"invDate":{"$lte":"2024-03-05"}}]},{"status":1}]},"useLimit":1000,"usePage":)" +
           std::to_string(page) + "}";
}

class PurchaseSheetRangeTest : public PurchaseTest
{
protected:
    void SetUp() override
    {
        PurchaseTest::SetUp();
        setXlsxDownloadsFolder(downloads.path());
    }
    void TearDown() override
    {
        // The folder override goes first, while the directory still exists: the member is
        // destroyed only after TearDown.
        setXlsxDownloadsFolder(std::nullopt);
        PurchaseTest::TearDown();
    }

    // The range 1-5 March shown with its first page: bills V-1 and V-2 of `total`.
    void showFirstPage(int total)
    {
        // The answer names page 2 as next, which leaves the export something to load. It is queued
        // before the range is picked because the end pick starts the request.
        server.answerOnce("common/getAll", billPage({bill("b1", "V-1", "SGST", 10, "2024-03-01"),
                                                     bill("b2", "V-2", "IGST", 20, "2024-03-02")},
                                                    total, 2));
        FormField *range = purchase->filtersForm()->field(QStringLiteral("date_range_1"));
        range->pickRangeStart(QDate(2024, 3, 1));
        range->pickRangeEnd(QDate(2024, 3, 5));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return purchase->tab(0)->data()->count() == 2 && !purchase->tab(0)->isLoading();
            },
            5000));
        // Drops the request for page 1, so sentBodies() starts with the first page the export asks
        // for.
        server.clearRequests();
        banners.clear();
    }
    std::vector<std::string> sentBodies() const
    {
        std::vector<std::string> bodies;
        for (const RecordedRequest &sent : server.requestsTo("common/getAll"))
            bodies.push_back(sent.body);
        return bodies;
    }
    QStringList savedFiles() const { return QDir(downloads.path()).entryList(QDir::Files); }
    // The window's export bar, as the app window shows it.
    bool showExportBar()
    {
        return view.pushPage(
            QUrl(QStringLiteral("qrc:/qt/qml/Kovanta/app/lockedFiles/export/SheetExportBar.qml")),
            {});
    }

    // GoogleTest builds a new fixture object for each test, so the directory starts empty and
    // savedFiles() lists only the files of the running test.
    QTemporaryDir downloads;
};

TEST_F(PurchaseSheetRangeTest, ASheetOfARangeLongerThanOnePageHoldsEveryBill)
{
    ASSERT_NO_FATAL_FAILURE(showFirstPage(5));
    // With the two bills already shown, page 2 adds two and page 3 adds one, 2 + 2 + 1 = 5. Page 3
    // names no next page, which ends the loading.
    server.answerOnce("common/getAll", billPage({bill("b3", "V-3", "SGST", 30, "2024-03-03"),
                                                 bill("b4", "V-4", "SGST", 40, "2024-03-04")},
                                                5, 3));
    server.answerOnce("common/getAll",
                      billPage({bill("b5", "BIGBOX-300", "IGST", 50, "2024-03-05")}, 5));

    purchase->downloadExcel();
    ASSERT_TRUE(support::sheetExportEnded());

    EXPECT_EQ(sentBodies(), (std::vector<std::string>{billQuery(2), billQuery(3)}));
    EXPECT_EQ(purchase->tab(0)->data()->count(), 5) << "appended as the list's end would";
    const QStringList saved = savedFiles();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0].startsWith("purchaseBills_")) << saved[0].toStdString();
    EXPECT_EQ(banners.lines(),
              std::vector<std::string>{"success: File Saved : " +
                                       QDir(downloads.path()).filePath(saved[0]).toStdString()});
    const std::vector<std::string> lines = support::sheetLines(purchase->excelRows());
    ASSERT_EQ(lines.size(), 9u) << "title, header, five bills, blank, total";
    EXPECT_EQ(lines[0], "All Purchase|01-Mar-2024 to 05-Mar-2024");
    EXPECT_EQ(lines[6].substr(0, 32), "05-Mar-2024|BIGBOX-300|Asha Rao|") << lines[6];
    // Looks into the written file as well as the rows in memory. The workbook keeps its texts in
    // this shared table, and the invoices checked come from all three pages.
    const QString strings =
        support::xlsxMember(QDir(downloads.path()).filePath(saved[0]), "xl/sharedStrings.xml");
    for (const char *invoice : {"V-1", "V-3", "V-4", "BIGBOX-300"})
        EXPECT_TRUE(strings.contains(QString("<t>%1</t>").arg(invoice))) << invoice;
    EXPECT_FALSE(strings.contains("could not be loaded"));
}

TEST_F(PurchaseSheetRangeTest, APageThatFailsGivesASheetAndBannerOfHowManyOfHowManyBills)
{
    // The list claims 3007 bills but only two are loaded, which gives the "2 of 3,007" below.
    ASSERT_NO_FATAL_FAILURE(showFirstPage(3007));
    server.answerOnce("common/getAll", ScriptedAnswer::error(500, "Server busy"));

    purchase->downloadExcel();
    ASSERT_TRUE(support::sheetExportEnded());

    // The failed page is asked for once: it is not retried, and no later page is tried.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{billQuery(2)});
    const QStringList saved = savedFiles();
    ASSERT_EQ(saved.size(), 1);
    const QString path = QDir(downloads.path()).filePath(saved[0]);
    // The same sentence must appear in the banner, in brackets after the path, and in the
    // workbook, so the file still tells it is incomplete when opened later.
    const std::string holds = "Holds 2 of 3,007 rows: the rest could not be loaded";
    ASSERT_FALSE(banners.lines().empty());
    EXPECT_EQ(banners.lines().back(),
              "warning: File Saved : " + path.toStdString() + " (" + holds + ")");
    const QString sheet = support::xlsxMember(path, "xl/worksheets/sheet1.xml");
    // The type "s" means the cell holds an index into the shared strings and not the text itself,
    // so the note's wording has to be looked up in the other part of the file.
    EXPECT_TRUE(sheet.contains(R"(<c r="A1" t="s"><v>0</v></c>)")) << sheet.toStdString();
    const QString strings = support::xlsxMember(path, "xl/sharedStrings.xml");
    EXPECT_TRUE(strings.startsWith(QString())); // read
    EXPECT_NE(strings.indexOf(QString::fromStdString("<si><t>" + holds + "</t></si>")), -1)
        << strings.toStdString();
    EXPECT_TRUE(strings.contains("<t>V-2</t>"));
}

// While the rest loads the window's export bar counts it and offers Cancel; a second press
// asks for nothing more; Cancel writes nothing.
TEST_F(PurchaseSheetRangeTest, LoadingShowsProgressIgnoresASecondPressAndCancels)
{
    ASSERT_TRUE(showExportBar());
    ASSERT_NO_FATAL_FAILURE(showFirstPage(5));
    // The delay keeps the export in its loading phase long enough for the progress check, the
    // second press and the cancel.
    server.answerOnce("common/getAll",
                      billPage({bill("b3", "V-3", "SGST", 30, "2024-03-03")}, 5, 3).after(800ms));

    purchase->downloadExcel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentBodies().size() == 1; }, 5000));
    ASSERT_TRUE(view.waitFor(QStringLiteral("sheetExportCancel")));
    // The 2 is the number of rows already in the list, the 5 the total the server gave with the
    // first page.
    EXPECT_EQ(item(QStringLiteral("sheetExportStatus"))->property("text").toString(),
              "Loading the list for the spreadsheet: 2 of 5 rows");
    EXPECT_TRUE(global->isProcessing());
    purchase->downloadExcel();
    view.click(QStringLiteral("sheetExportCancel"));
    ASSERT_TRUE(support::sheetExportEnded());

    // Waits longer than the 800 ms delay, so the late answer has time to arrive. It names page 3
    // as next, and a cancelled export must not go on to ask for it.
    EXPECT_TRUE(server.noRequestWithin(1200ms, "common/getAll"));
    EXPECT_EQ(sentBodies(), std::vector<std::string>{billQuery(2)});
    EXPECT_TRUE(savedFiles().isEmpty());
    EXPECT_FALSE(global->isProcessing());
    EXPECT_EQ(item(QStringLiteral("sheetExportStatus")), nullptr) << "the bar is gone";
}

// The rows are made and written on another thread: the window swaps frames meanwhile (the job
// here waits for them), the bar says it is saving, and then "File Saved".
TEST_F(PurchaseSheetRangeTest, TheWindowDrawsWhileTheSheetIsWritten)
{
    ASSERT_TRUE(showExportBar());
    // Atomic because the count is read by the job on its own thread, while Qt may emit
    // frameSwapped from the render thread.
    std::atomic<int> framesSeen = 0;
    const auto counting = QObject::connect(view.window(), &QQuickWindow::frameSwapped,
                                           [&framesSeen] { ++framesSeen; });
    std::atomic<bool> drewMeanwhile = false;
    const SheetJob job = [&]() -> SheetRows {
        const int before = framesSeen;
        // Waits for three more frames but at most 1000 × 5 ms = 5 s. If the window were blocked by
        // the save, the job would still end and the test would fail on the flag instead of
        // hanging.
        for (int wait = 0; wait < 1000 && framesSeen < before + 3; ++wait)
            QThread::msleep(5);
        drewMeanwhile = framesSeen >= before + 3;
        return {{QString("Temp Purchase")}};
    };
    bool ended = false;
    // The task and the flag are parameters and not captures, because a coroutine keeps its
    // parameters in its own frame, while captures would go with the temporary lambda. The flag is
    // a reference, so the test has to wait for the end before it returns.
    [](QCoro::Task<std::optional<QString>> save, bool &done) -> QCoro::Task<> {
        co_await save;
        done = true;
    }(saveXlsxMadeAside(job, "temporaryStock"), ended);
    ASSERT_TRUE(view.waitFor(QStringLiteral("sheetExportStatus")));
    EXPECT_EQ(item(QStringLiteral("sheetExportStatus"))->property("text").toString(),
              QString::fromUtf8("Saving the spreadsheet\u2026"));
    // Cancel belongs to the loading of pages; while the file is being written the bar offers none.
    EXPECT_EQ(item(QStringLiteral("sheetExportCancel")), nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Asks for a new frame at each poll, since an idle window may draw nothing and the job
            // would then use up its whole wait.
            view.window()->update();
            return ended;
        },
        10000));
    // The handler refers to the local counter, so it is disconnected before that counter goes out
    // of scope.
    QObject::disconnect(counting);
    EXPECT_TRUE(drewMeanwhile);
    ASSERT_EQ(savedFiles().size(), 1);
    EXPECT_EQ(banners.lines().back().rfind("success: File Saved : ", 0), 0u);
}

// The page gone while its rest loads: its answer is dropped and nothing is saved.
TEST_F(PurchaseSheetRangeTest, NothingIsSavedOnceThePageIsGone)
{
    ASSERT_NO_FATAL_FAILURE(showFirstPage(5));
    // This answer would complete the list, so if it were still used, a file would be saved and the
    // checks below would fail.
    server.answerOnce("common/getAll",
                      billPage({bill("b3", "V-3", "SGST", 30, "2024-03-03")}, 5).after(300ms));
    purchase->downloadExcel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentBodies().size() == 1; }, 5000));
    // Deleted only after the request has reached the server, so the answer is still on its way.
    // The pointer is then cleared so that it does not dangle.
    delete purchase;
    purchase = nullptr;

    ASSERT_TRUE(support::sheetExportEnded());
    // Longer than the 300 ms delay, so the answer has had time to arrive before the checks for
    // files and banners.
    QTest::qWait(500);
    EXPECT_TRUE(savedFiles().isEmpty());
    EXPECT_TRUE(banners.lines().empty());
}

} // namespace
