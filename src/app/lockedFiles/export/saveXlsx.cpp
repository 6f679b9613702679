/*
 * Makes a workbook from rows and writes it to the downloads folder under a new name, with the slow
 * part on a worker thread. The saveXlsx() and saveXlsxMadeAside() overloads all end in the one
 * that takes a ticket, which gathers the inputs into a SaveWork, runs makeAndWrite() aside and
 * then shows the banner. The worker reports back only through SaveWork::written, which is read
 * after the wait. The ticket is held throughout, so no other export starts before this one ends.
 */
#include "saveXlsx.h"

#include "xlsxWorkbook.h"

#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/lockedFiles/utils/runAside.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcExport, "kovanta.export")

namespace {
constexpr int firstRandomPart = 1000;
constexpr int randomPartCount = 100'000;
// Enough draws that a clash of every one is never the reason a save fails.
constexpr int nameAttempts = 50;

std::optional<QString> &downloadsOverride()
{
    static std::optional<QString> folder;
    return folder;
}

std::function<int()> &randomSource()
{
    static std::function<int()> source;
    return source;
}

int drawRandomPart()
{
    if (randomSource())
        return randomSource()();
    // bounded() excludes its argument, so the draw is 0 to 99999 before the offset is added.
    return firstRandomPart + int(QRandomGenerator::global()->bounded(randomPartCount));
}

QString downloadsFolder()
{
    if (downloadsOverride())
        return *downloadsOverride();
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

// Writes bytes under a name not yet taken in folder; the full path, or the failure's text.
struct Written
{
    QString path;
    // Empty means success; the code that shows the banner tests this and not the path.
    QString errorText;
};
Written writeNewFile(const QString &folder, const QString &reportName, const QByteArray &bytes,
                     const QDate &today)
{
    if (folder.isEmpty())
        return {{}, QStringLiteral("no downloads folder is known")};
    const QDir dir(folder);
    // A fresh home folder on a minimal desktop may have none yet.
    if (!dir.exists() && !QDir().mkpath(folder))
        return {{},
                QStringLiteral("could not create the folder ") + QDir::toNativeSeparators(folder)};
    for (int attempt = 0; attempt < nameAttempts; ++attempt) {
        const QString path = dir.filePath(xlsxFileName(reportName, drawRandomPart(), today));
        QFile file(path);
        // NewOnly fails when the name exists, at the moment of creation: no overwrite race.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Only a taken name is worth another draw. Any other failure, such as a folder without
            // write permission, would repeat for each name, so it is returned at once.
            if (QFile::exists(path))
                continue;
            return {{}, file.errorString()};
        }
        const bool complete = file.write(bytes) == bytes.size() && file.flush();
        file.close();
        // The size on disk is compared after closing, and an incomplete file is removed so that no
        // truncated workbook stays under a finished name.
        if (!complete || QFileInfo(path).size() != bytes.size()) {
            QFile::remove(path);
            return {{}, QStringLiteral("The file could not be written")};
        }
        return {path, {}};
    }
    return {{}, QStringLiteral("No free file name")};
}

// What the worker is handed and gives back. The job goes with the work: what it holds is let
// go of on the worker too.
struct SaveWork
{
    SheetJob job;
    std::optional<SheetShortfall> shortfall;
    QString folder;
    QString reportName;
    QDate today;
    Written written;
};

void makeAndWrite(SaveWork &work)
{
    // An empty job gives no rows, and a workbook is still made from them.
    SheetRows rows = work.job ? work.job() : SheetRows();
    // Frees what the job holds before the workbook is built, so the records and the workbook need
    // not be in memory together.
    work.job = nullptr;
    // The note goes in front of the rows the job made, so any heading row moves down to second
    // place.
    if (work.shortfall)
        rows.insert(rows.begin(), SheetRow{shortfallText(*work.shortfall)});
    XlsxBytes book = xlsxWorkbookBytes(rows);
    // The cells are not needed once the bytes exist; letting them go here lowers memory use during
    // the write.
    rows = {};
    work.written = book.errorText.isEmpty()
                       ? writeNewFile(work.folder, work.reportName, book.bytes, work.today)
                       : Written{{}, book.errorText};
}

QString savingStatus()
{
    return QStringLiteral("Saving the spreadsheet\u2026");
}
} // namespace

QString xlsxFileName(const QString &reportName, int randomPart, const QDate &day)
{
    // Noon keeps the date clear of daylight-saving changes around midnight when it is formatted as
    // local time.
    return reportName + QLatin1Char('_') + QString::number(randomPart) + QLatin1Char('_') +
           myDateForInput(QDateTime(day, QTime(12, 0))) + QStringLiteral(".xlsx");
}

QString shortfallText(const SheetShortfall &shortfall)
{
    // A fixed locale groups digits with commas on any system: 3007 gives "3,007".
    const QLocale numbers(QLocale::English, QLocale::UnitedStates);
    const QString held = numbers.toString(shortfall.held);
    const QString rows = shortfall.total < 0
                             ? held
                             : held + QStringLiteral(" of ") + numbers.toString(shortfall.total);
    return QStringLiteral("Holds ") + rows + QStringLiteral(" rows: the rest could not be loaded");
}

SheetJob rowsJob(SheetRows rows)
{
    // The rows sit behind a shared pointer, so copying the job does not copy them. Each run
    // returns a fresh copy, which leaves the job usable again.
    return [rows = std::make_shared<const SheetRows>(std::move(rows))] { return *rows; };
}

QCoro::Task<std::optional<QString>> saveXlsx(SheetRows rows, QString reportName)
{
    return saveXlsxMadeAside(rowsJob(std::move(rows)), std::move(reportName));
}

QCoro::Task<std::optional<QString>> saveXlsxMadeAside(SheetJob job, QString reportName)
{
    // The ticket is taken before any work starts, so a refused call makes no rows and shows no
    // banner.
    SheetExport::Ticket ticket = SheetExport::instance()->begin();
    if (!ticket)
        co_return std::nullopt; // one sheet at a time: a second press starts nothing
    co_return co_await saveXlsxMadeAside(std::move(ticket), std::move(job), std::move(reportName),
                                         std::nullopt);
}

QCoro::Task<std::optional<QString>> saveXlsxMadeAside(SheetExport::Ticket ticket, SheetJob job,
                                                      QString reportName,
                                                      std::optional<SheetShortfall> shortfall)
{
    if (!ticket)
        co_return std::nullopt;
    // Cancel is switched off because nothing from here on looks at cancelled(). The ticket is a
    // parameter, so it lives in the coroutine's frame across the wait and ends the export when
    // that frame goes.
    ticket.setStatus(savingStatus(), false);
    // Shared by this coroutine and the worker, so the worker's data stays valid even if the
    // coroutine is destroyed during the wait. The folder and the day are read here, on the calling
    // thread, and the worker gets plain values.
    auto work = std::make_shared<SaveWork>(SaveWork{std::move(job),
                                                    shortfall,
                                                    downloadsFolder(),
                                                    std::move(reportName),
                                                    AppClock::today(),
                                                    {}});
    // Named, not a temporary of the co_await: g++ 12 destroys such temporaries twice.
    const QFuture<void> done = runAside([work] { makeAndWrite(*work); });
    co_await done;

    // The worker has finished by now, so its result can be read without a lock.
    const Written &written = work->written;
    if (!written.errorText.isEmpty()) {
        qCWarning(lcExport) << "spreadsheet not saved:" << written.errorText;
        myMaterialBanner(QStringLiteral("Could not save the spreadsheet: ") + written.errorText,
                         QStringLiteral("error"));
        co_return std::nullopt;
    }
    const QString saved = QStringLiteral("File Saved : ") + written.path;
    // The file is complete as a workbook but short of rows, so the user gets a warning with the
    // counts instead of a plain success.
    if (shortfall)
        myMaterialBanner(saved + QStringLiteral(" (") + shortfallText(*shortfall) +
                             QLatin1Char(')'),
                         QStringLiteral("warning"));
    else
        myMaterialBanner(saved);
    co_return written.path;
}

void setXlsxDownloadsFolder(std::optional<QString> folder)
{
    downloadsOverride() = std::move(folder);
}

// The source is read on the worker thread without a lock, so set it before a save starts and not
// during one.
void setXlsxRandomSource(std::function<int()> source)
{
    randomSource() = std::move(source);
}
