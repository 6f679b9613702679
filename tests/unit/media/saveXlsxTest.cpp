/*
 * Tests saving rows as an xlsx file by saving into a folder of the test's own and then reading
 * back the file's name, its XML members and the banners shown. The fixture fixes the clock and the
 * folder before a test and resets them, with the random source, afterwards, because they are set
 * through free functions and outlive the fixture. A save is a coroutine: saved() waits for its
 * path, while the test that must look on during a running save awaits it in a coroutine of its
 * own. The last suite makes saves fail and checks the reason in the error banner.
 */
#include "mediaFixture.h"

#include "app/lockedFiles/export/saveXlsx.h"
#include "app/lockedFiles/utils/appClock.h"
#include "support/sheetTexts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <atomic>

using support::xlsxMember;

class SaveXlsxTest : public MediaTest
{
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
        // The day is part of the file name, so a fixed clock makes names end in 2024-03-05
        // whenever the tests run.
        AppClock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
        downloads = folder.filePath("Downloads");
        QDir().mkpath(downloads);
        setXlsxDownloadsFolder(downloads);
    }
    void TearDown() override
    {
        setXlsxDownloadsFolder(std::nullopt);
        setXlsxRandomSource(nullptr);
        AppClock::reset();
        MediaTest::TearDown();
    }
    // Feeds the given numbers, one per draw, to the random part of the file name. Pass at least as
    // many as the test will draw: front() on an emptied queue is undefined behaviour.
    void drawInTurn(std::vector<int> parts)
    {
        // The queue is shared because the source is called after this method has returned, and
        // copies of the lambda must go on taking from the same list.
        auto queue = std::make_shared<std::vector<int>>(std::move(parts));
        setXlsxRandomSource([queue] {
            const int next = queue->front();
            queue->erase(queue->begin());
            return next;
        });
    }

    // The saved path once the save has ended (none when it failed or did not end).
    static std::optional<QString> saved(QCoro::Task<std::optional<QString>> save)
    {
        // The outer optional is empty when the wait gave up, the inner one when the save gave no
        // path. Both come out as nullopt, so a caller can't tell the two apart.
        const auto ended = waitForTask(std::move(save));
        return ended ? *ended : std::nullopt;
    }

    QString downloads;
};

TEST_F(SaveXlsxTest, WritesOneSheetWithTextsAsStringsAndNumbersAsNumbers)
{
    // Shared strings are numbered in reading order: Bill No 0, Amount 1, =SUM(A1:A9) 2, +91 98765
    // 3. Cell A2 is therefore expected to hold 2 as a string index, while B2 and B3 hold their
    // numbers directly.
    const SheetRows rows = {{QString("Bill No"), QString("Amount")},
                            {QString("=SUM(A1:A9)"), 1180.0},
                            {QString("+91 98765"), 0.125}};

    const auto path = saved(saveXlsx(rows, "saleBills"));

    ASSERT_TRUE(path);
    // No random source is set in this test, so the middle part may be any run of digits.
    EXPECT_TRUE(QRegularExpression(R"(^saleBills_\d+_2024-03-05\.xlsx$)")
                    .match(QFileInfo(*path).fileName())
                    .hasMatch())
        << path->toStdString();
    EXPECT_EQ(QFileInfo(*path).absolutePath(), QDir(downloads).absolutePath());
    EXPECT_EQ(banners.shown(),
              (std::vector<Banner>{{"success", ("File Saved : " + *path).toStdString()}}));
    EXPECT_FALSE(global()->isProcessing());

    const QString workbook = xlsxMember(*path, "xl/workbook.xml");
    EXPECT_TRUE(workbook.contains(R"(<sheet name="Sheet1" sheetId="1")")) << workbook.toStdString();
    EXPECT_EQ(workbook.count("<sheet "), 1);

    const QString sheet = xlsxMember(*path, "xl/worksheets/sheet1.xml");
    // A text that begins with "=" must stay text; as a formula it would sit in an f element.
    EXPECT_FALSE(sheet.contains("<f>")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(R"(<c r="A1" t="s"><v>0</v></c>)")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(R"(<c r="A2" t="s"><v>2</v></c>)"));
    EXPECT_TRUE(sheet.contains(R"(<c r="B2"><v>1180</v></c>)"));
    EXPECT_TRUE(sheet.contains(R"(<c r="B3"><v>0.125</v></c>)"));
    const QString strings = xlsxMember(*path, "xl/sharedStrings.xml");
    for (const char *text : {"Bill No", "Amount", "=SUM(A1:A9)", "+91 98765"})
        EXPECT_TRUE(strings.contains(QString("<t>%1</t>").arg(text))) << text;
}

TEST_F(SaveXlsxTest, NoRowsGiveAnEmptySheet)
{
    const auto path = saved(saveXlsx(SheetRows{}, "otherSale"));
    ASSERT_TRUE(path);
    EXPECT_TRUE(xlsxMember(*path, "xl/worksheets/sheet1.xml").contains("<sheetData/>"));
}

TEST_F(SaveXlsxTest, NeverOverwritesAFileOfTheSameName)
{
    const QString taken = QDir(downloads).filePath("saleReport_4242_2024-03-05.xlsx");
    QFile existing(taken);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();
    // Both draws of 4242 lead to the name that is taken, so the save has to draw again until 77777
    // gives a free one.
    drawInTurn({4242, 4242, 77777});

    const auto path = saved(saveXlsx({{QString("x")}}, "saleReport"));

    ASSERT_TRUE(path);
    EXPECT_EQ(QFileInfo(*path).fileName(), "saleReport_77777_2024-03-05.xlsx");
    QFile kept(taken);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep me");
}

TEST_F(SaveXlsxTest, FileNamesFollowTheReportRandomPartAndDay)
{
    EXPECT_EQ(xlsxFileName("saleBills", 48213, QDate(2024, 3, 5)),
              "saleBills_48213_2024-03-05.xlsx");
}

// A new user's home folder may have no downloads folder yet: it is made, then written.
TEST_F(SaveXlsxTest, MakesAMissingDownloadsFolder)
{
    // Neither newHome nor the folder inside it exists, so two levels have to be made.
    const QString fresh = folder.filePath("newHome/Downloads");
    setXlsxDownloadsFolder(fresh);

    const auto path = saved(saveXlsx({{QString("x")}}, "saleBills"));

    ASSERT_TRUE(path);
    EXPECT_EQ(QFileInfo(*path).absolutePath(), QDir(fresh).absolutePath());
    EXPECT_TRUE(QFileInfo(*path).isFile());
    EXPECT_EQ(banners.shown(),
              (std::vector<Banner>{{"success", ("File Saved : " + *path).toStdString()}}));
}

// The rows are made and the file written on another thread while the window's thread goes on:
// the job here waits for a timer of the window's thread, which would never fire were it run
// there. Meanwhile the export shows as running, the busy flag is up and a second press starts
// nothing; at the end one file, one "File Saved" banner, and the flag is down.
TEST_F(SaveXlsxTest, MakesAndWritesAsideWhileTheWindowGoesOn)
{
    // Both flags are shared between the window's thread and the thread that runs the job, hence
    // atomic.
    std::atomic<bool> released = false;
    std::atomic<bool> madeOnWindowThread = false;
    QThread *windowThread = QThread::currentThread();
    const auto job = [&]() -> SheetRows {
        madeOnWindowThread = QThread::currentThread() == windowThread;
        // The wait is bounded at 1000 rounds of 10 ms, about 10 seconds. Were the job run on the
        // window's thread, it would still end and the thread check below would fail, instead of
        // the test hanging.
        for (int wait = 0; wait < 1000 && !released; ++wait)
            QThread::msleep(10);
        return {{QString("Bill No")}, {QString("S-1")}};
    };
    auto first = std::make_shared<std::optional<QString>>();
    bool firstEnded = false;
    // The lambda captures nothing and takes what it needs as parameters: the closure is gone after
    // this statement, while the coroutine's own copies of its parameters live until it ends.
    [](QCoro::Task<std::optional<QString>> save, std::shared_ptr<std::optional<QString>> into,
       bool &ended) -> QCoro::Task<> {
        *into = co_await save;
        ended = true;
    }(saveXlsxMadeAside(job, "saleBills"), first, firstEnded);

    EXPECT_FALSE(firstEnded);
    EXPECT_TRUE(SheetExport::instance()->running());
    EXPECT_EQ(SheetExport::instance()->status(), QString::fromUtf8("Saving the spreadsheet\u2026"));
    EXPECT_FALSE(SheetExport::instance()->cancellable());
    EXPECT_TRUE(global()->isProcessing());
    // The first job is still held back by released, so this save meets a running one. It must end
    // within the two seconds with an empty path, not queue up behind the first.
    const auto second = waitForTask(saveXlsx({{QString("again")}}, "saleBills"), 2s);
    ASSERT_TRUE(second) << "a second press while one is written ends at once";
    EXPECT_FALSE(*second);

    // A timer fires only when this thread's event loop runs, which happens inside the qWaitFor
    // below. Up to there the job stays blocked and the checks above see a save in progress.
    QTimer::singleShot(0, [&] { released = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstEnded; }, 15000));
    EXPECT_FALSE(madeOnWindowThread);
    ASSERT_TRUE(*first);
    EXPECT_EQ(QDir(downloads).entryList(QDir::Files), QStringList{QFileInfo(**first).fileName()});
    EXPECT_EQ(banners.shown(),
              (std::vector<Banner>{{"success", ("File Saved : " + **first).toStdString()}}));
    EXPECT_FALSE(SheetExport::instance()->running());
    EXPECT_FALSE(global()->isProcessing());
}

// A sheet of part of its list says so in its first row and in the banner.
TEST_F(SaveXlsxTest, ASheetOfPartOfItsListSaysHowManyOfHowManyRowsItHolds)
{
    const auto path = saved(saveXlsxMadeAside(
        SheetExport::instance()->begin(), [] { return SheetRows{{QString("All Purchase")}}; },
        "purchaseBills", SheetShortfall{1000, 3007}));

    ASSERT_TRUE(path);
    const std::string holds = "Holds 1,000 of 3,007 rows: the rest could not be loaded";
    EXPECT_EQ(banners.shown(),
              (std::vector<Banner>{
                  {"warning", ("File Saved : " + *path).toStdString() + " (" + holds + ")"}}));
    const QString sheet = xlsxMember(*path, "xl/worksheets/sheet1.xml");
    // The note takes the first row and moves the caller's row down: A1 points to string 0, the
    // note, and A2 to string 1, All Purchase.
    EXPECT_TRUE(sheet.contains(R"(<c r="A1" t="s"><v>0</v></c>)")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(R"(<c r="A2" t="s"><v>1</v></c>)")) << sheet.toStdString();
    const QString strings = xlsxMember(*path, "xl/sharedStrings.xml");
    EXPECT_LT(strings.indexOf(QString::fromStdString("<t>" + holds + "</t>")),
              strings.indexOf("<t>All Purchase</t>"))
        << strings.toStdString();
    // With a total of -1 the text leaves out the "of" part and names only the rows held.
    EXPECT_EQ(shortfallText({12, -1}), "Holds 12 rows: the rest could not be loaded");
}

struct XlsxFailureCase
{
    const char *name;
    bool downloadsIsAFile; // a file sits where the folder should be made
    SheetRows rows;
    const char *reason; // empty: the folder's own reason
};

class SaveXlsxFailureTest : public SaveXlsxTest,
                            public ::testing::WithParamInterface<XlsxFailureCase>
{};

TEST_P(SaveXlsxFailureTest, ShowsWhyInAnErrorBannerAndNoSuccess)
{
    std::string reason = GetParam().reason;
    if (GetParam().downloadsIsAFile) {
        // A plain file stands at the folder's path, so the folder can't be created. The path is
        // known only at run time, which is why the reason is built here and not in the case table.
        const QString blocked = writeFile("blockedDownloads", "not a folder");
        setXlsxDownloadsFolder(blocked);
        reason = "could not create the folder " + blocked.toStdString();
    }

    EXPECT_FALSE(saved(saveXlsx(GetParam().rows, "saleBills")));

    EXPECT_EQ(banners.shown(),
              (std::vector<Banner>{{"error", "Could not save the spreadsheet: " + reason}}));
    EXPECT_FALSE(global()->isProcessing());
    // A failed save must leave no partly written file behind.
    EXPECT_TRUE(QDir(downloads).isEmpty());
}

// The second case passes the folder step and fails on the content: 40,000 characters are more than
// the 32,767 a cell can hold.
INSTANTIATE_TEST_SUITE_P(
    Failures, SaveXlsxFailureTest,
    ::testing::Values(XlsxFailureCase{"DownloadsFolderCannotBeMade", true, {{QString("a")}}, ""},
                      XlsxFailureCase{"TextTooLongForACell",
                                      false,
                                      {{QString(40000, QLatin1Char('x'))}},
                                      "String exceeds Excel's limit of 32,767 characters."}),
    [](const auto &info) { return std::string(info.param.name); });
