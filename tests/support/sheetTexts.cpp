/*
 * Turns spreadsheet cells into plain strings, each helper building on the one before: the cell
 * text feeds both the nested rows and the "|"-joined lines, so a number style reads alike in both.
 * Two more helpers serve the saved file, waiting for the export to end and reading a zip member
 * through a separate process.
 */
#include "sheetTexts.h"

#include "app/lockedFiles/export/sheetExport.h"

#include <QProcess>
#include <QtTest/QTest>

namespace support {

std::string cellText(const SheetCell &cell, SheetNumbers numbers)
{
    if (const auto *text = std::get_if<QString>(&cell))
        return text->toStdString();
    if (numbers == SheetNumbers::hidden)
        return "<number>";
    // Twelve significant digits hide rounding noise: 0.1 + 0.2 reads "0.3". From 13 digits on the
    // exponent form can appear, 1000000000000 reading "1e+12".
    const std::string value = QString::number(std::get<double>(cell), 'g', 12).toStdString();
    return numbers == SheetNumbers::marked ? "#" + value : value;
}

std::vector<std::string> rowTexts(const SheetRow &row, SheetNumbers numbers)
{
    std::vector<std::string> texts;
    for (const SheetCell &cell : row)
        texts.push_back(cellText(cell, numbers));
    return texts;
}

std::vector<std::vector<std::string>> sheetTexts(const SheetRows &rows, SheetNumbers numbers)
{
    std::vector<std::vector<std::string>> texts;
    for (const SheetRow &row : rows)
        texts.push_back(rowTexts(row, numbers));
    return texts;
}

std::vector<std::string> sheetLines(const SheetRows &rows, SheetNumbers numbers)
{
    std::vector<std::string> lines;
    for (const SheetRow &row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i)
            line += (i == 0 ? "" : "|") + cellText(row[i], numbers);
        lines.push_back(line);
    }
    return lines;
}

QString xlsxMember(const QString &zipPath, const QString &member)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zipPath, member});
    if (!unzip.waitForFinished(10000) || unzip.exitCode() != 0)
        return QStringLiteral("<no %1>").arg(member);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

bool sheetExportEnded(int ms)
{
    // Runs the event loop while it waits; true at once when no export is running.
    return QTest::qWaitFor([] { return !SheetExport::instance()->running(); }, ms);
}

} // namespace support
