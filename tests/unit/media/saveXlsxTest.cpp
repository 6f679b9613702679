#include "mediaFixture.h"

#include "app/lockedFiles/export/saveXlsx.h"
#include "app/lockedFiles/utils/appClock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {
// One member of the .xlsx zip, read with the system's unzip.
QString zipMember(const QString &zipPath, const QString &member)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zipPath, member});
    if (!unzip.waitForFinished(10000) || unzip.exitCode() != 0)
        return QStringLiteral("<no %1>").arg(member);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}
} // namespace

class SaveXlsxTest : public MediaTest
{
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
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
    void drawInTurn(std::vector<int> parts)
    {
        auto queue = std::make_shared<std::vector<int>>(std::move(parts));
        setXlsxRandomSource([queue] {
            const int next = queue->front();
            queue->erase(queue->begin());
            return next;
        });
    }

    QString downloads;
};

TEST_F(SaveXlsxTest, WritesOneSheetWithTextsAsStringsAndNumbersAsNumbers)
{
    const SheetRows rows = {{QString("Bill No"), QString("Amount")},
                            {QString("=SUM(A1:A9)"), 1180.0},
                            {QString("+91 98765"), 0.125}};

    const auto path = saveXlsx(rows, "saleBills");

    ASSERT_TRUE(path);
    EXPECT_TRUE(QRegularExpression(R"(^saleBills_\d+_2024-03-05\.xlsx$)")
                    .match(QFileInfo(*path).fileName())
                    .hasMatch())
        << path->toStdString();
    EXPECT_EQ(QFileInfo(*path).absolutePath(), QDir(downloads).absolutePath());
    EXPECT_EQ(banners.shown(),
              (std::vector<Banner>{{"success", ("File Saved : " + *path).toStdString()}}));
    EXPECT_FALSE(global()->isProcessing());

    const QString workbook = zipMember(*path, "xl/workbook.xml");
    EXPECT_TRUE(workbook.contains(R"(<sheet name="Sheet1" sheetId="1")")) << workbook.toStdString();
    EXPECT_EQ(workbook.count("<sheet "), 1);

    const QString sheet = zipMember(*path, "xl/worksheets/sheet1.xml");
    EXPECT_FALSE(sheet.contains("<f>")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(R"(<c r="A1" t="s"><v>0</v></c>)")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(R"(<c r="A2" t="s"><v>2</v></c>)"));
    EXPECT_TRUE(sheet.contains(R"(<c r="B2"><v>1180</v></c>)"));
    EXPECT_TRUE(sheet.contains(R"(<c r="B3"><v>0.125</v></c>)"));
    const QString strings = zipMember(*path, "xl/sharedStrings.xml");
    for (const char *text : {"Bill No", "Amount", "=SUM(A1:A9)", "+91 98765"})
        EXPECT_TRUE(strings.contains(QString("<t>%1</t>").arg(text))) << text;
}

TEST_F(SaveXlsxTest, NoRowsGiveAnEmptySheet)
{
    const auto path = saveXlsx({}, "otherSale");
    ASSERT_TRUE(path);
    EXPECT_TRUE(zipMember(*path, "xl/worksheets/sheet1.xml").contains("<sheetData/>"));
}

TEST_F(SaveXlsxTest, NeverOverwritesAFileOfTheSameName)
{
    const QString taken = QDir(downloads).filePath("saleReport_4242_2024-03-05.xlsx");
    QFile existing(taken);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();
    drawInTurn({4242, 4242, 77777});

    const auto path = saveXlsx({{QString("x")}}, "saleReport");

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
    const QString fresh = folder.filePath("newHome/Downloads");
    setXlsxDownloadsFolder(fresh);

    const auto path = saveXlsx({{QString("x")}}, "saleBills");

    ASSERT_TRUE(path);
    EXPECT_EQ(QFileInfo(*path).absolutePath(), QDir(fresh).absolutePath());
    EXPECT_TRUE(QFileInfo(*path).isFile());
    EXPECT_EQ(banners.shown(),
              (std::vector<Banner>{{"success", ("File Saved : " + *path).toStdString()}}));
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
        const QString blocked = writeFile("blockedDownloads", "not a folder");
        setXlsxDownloadsFolder(blocked);
        reason = "could not create the folder " + blocked.toStdString();
    }

    EXPECT_FALSE(saveXlsx(GetParam().rows, "saleBills"));

    EXPECT_EQ(banners.shown(),
              (std::vector<Banner>{{"error", "Could not save the spreadsheet: " + reason}}));
    EXPECT_FALSE(global()->isProcessing());
    EXPECT_TRUE(QDir(downloads).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SaveXlsxFailureTest,
    ::testing::Values(XlsxFailureCase{"DownloadsFolderCannotBeMade", true, {{QString("a")}}, ""},
                      XlsxFailureCase{"TextTooLongForACell",
                                      false,
                                      {{QString(40000, QLatin1Char('x'))}},
                                      "String exceeds Excel's limit of 32,767 characters."}),
    [](const auto &info) { return std::string(info.param.name); });
