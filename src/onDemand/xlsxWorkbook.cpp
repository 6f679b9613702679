// The on-demand module over libxlsxwriter (see xlsxModule.h).
#include "app/lockedFiles/export/xlsxModule.h"

#include <QFile>
#include <QTemporaryDir>
#include <xlsxwriter.h>

namespace {
QString failure(lxw_error error)
{
    return QString::fromUtf8(lxw_strerror(error));
}

// Positions count from 0 and follow the vectors, so rows may differ in length and an empty one
// leaves a blank row. The first cell that fails ends the writing.
lxw_error writeRows(lxw_worksheet *sheet, const SheetRows &rows)
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const auto row = static_cast<lxw_row_t>(r);
            const auto col = static_cast<lxw_col_t>(c);
            const SheetCell &cell = rows[r][c];
            lxw_error error = LXW_NO_ERROR;
            // Text is tried first; anything else is read as a double, so a further kind of cell
            // would need its own branch here. The UTF-8 copy lives until the call returns.
            if (const auto *text = std::get_if<QString>(&cell))
                error =
                    worksheet_write_string(sheet, row, col, text->toUtf8().constData(), nullptr);
            else
                error = worksheet_write_number(sheet, row, col, std::get<double>(cell), nullptr);
            if (error != LXW_NO_ERROR)
                return error;
        }
    }
    return LXW_NO_ERROR;
}

// The result holds either the file's bytes and an empty error, or no bytes and the error's text.
XlsxBytes workbookBytes(const SheetRows &rows)
{
    // The library writes only to a named file: a private folder of our own, removed after.
    QTemporaryDir folder;
    if (!folder.isValid())
        return {{}, folder.errorString()};
    const QString path = folder.filePath(QStringLiteral("book.xlsx"));

    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return {{}, QStringLiteral("Could not create the workbook")};
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Sheet1");
    // A missing sheet becomes an error code instead of an early return, so that the close below
    // still runs. Closing is what frees the workbook, and it must happen on failure too.
    const lxw_error written = sheet ? writeRows(sheet, rows) : LXW_ERROR_MEMORY_MALLOC_FAILED;
    const lxw_error closed = workbook_close(book);
    // The writing error is reported ahead of the closing one, since it came first.
    if (written != LXW_NO_ERROR)
        return {{}, failure(written)};
    if (closed != LXW_NO_ERROR)
        return {{}, failure(closed)};

    // The file is complete on disk only once the workbook is closed, and it must be read before
    // the folder goes out of scope and takes it along.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    return {file.readAll(), {}};
}

const xlsxModule::Table table{workbookBytes};
} // namespace

extern "C" __attribute__((visibility("default"))) const xlsxModule::Table *kovantaXlsx()
{
    return &table;
}
