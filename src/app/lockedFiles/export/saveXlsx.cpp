#include "saveXlsx.h"

#include "xlsxWorkbook.h"

#include "app/lockedFiles/appState/appState.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/utils/appClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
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
    QString errorText;
};
Written writeNewFile(const QString &folder, const QString &reportName, const QByteArray &bytes)
{
    if (folder.isEmpty())
        return {{}, QStringLiteral("no downloads folder is known")};
    const QDir dir(folder);
    // A fresh home folder on a minimal desktop may have none yet.
    if (!dir.exists() && !QDir().mkpath(folder))
        return {{},
                QStringLiteral("could not create the folder ") + QDir::toNativeSeparators(folder)};
    const QDate today = AppClock::today();
    for (int attempt = 0; attempt < nameAttempts; ++attempt) {
        const QString path = dir.filePath(xlsxFileName(reportName, drawRandomPart(), today));
        QFile file(path);
        // NewOnly fails when the name exists, at the moment of creation: no overwrite race.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFile::exists(path))
                continue;
            return {{}, file.errorString()};
        }
        const bool complete = file.write(bytes) == bytes.size() && file.flush();
        file.close();
        if (!complete || QFileInfo(path).size() != bytes.size()) {
            QFile::remove(path);
            return {{}, QStringLiteral("The file could not be written")};
        }
        return {path, {}};
    }
    return {{}, QStringLiteral("No free file name")};
}
} // namespace

QString xlsxFileName(const QString &reportName, int randomPart, const QDate &day)
{
    return reportName + QLatin1Char('_') + QString::number(randomPart) + QLatin1Char('_') +
           myDateForInput(QDateTime(day, QTime(12, 0))) + QStringLiteral(".xlsx");
}

std::optional<QString> saveXlsx(const SheetRows &rows, const QString &reportName)
{
    // Writing is synchronous: the flag cannot outlive the call.
    appState::BusyFlag *busy = appState::busyFlag();
    if (busy)
        busy->setIsProcessing(true);

    const XlsxBytes book = xlsxWorkbookBytes(rows);
    const Written written = book.errorText.isEmpty()
                                ? writeNewFile(downloadsFolder(), reportName, book.bytes)
                                : Written{{}, book.errorText};
    if (written.errorText.isEmpty())
        myMaterialBanner(QStringLiteral("File Saved : ") + written.path);
    else {
        qCWarning(lcExport) << "spreadsheet not saved:" << written.errorText;
        myMaterialBanner(QStringLiteral("Could not save the spreadsheet: ") + written.errorText,
                         QStringLiteral("error"));
    }

    if (busy)
        busy->setIsProcessing(false);
    if (!written.errorText.isEmpty())
        return std::nullopt;
    return written.path;
}

void setXlsxDownloadsFolder(std::optional<QString> folder)
{
    downloadsOverride() = std::move(folder);
}

void setXlsxRandomSource(std::function<int()> source)
{
    randomSource() = std::move(source);
}
