#pragma once

#include "sheetRows.h"

#include <QByteArray>
#include <QString>

// The bytes of an .xlsx workbook with one sheet "Sheet1" holding rows from its first row,
// or why it could not be made.
struct XlsxBytes
{
    QByteArray bytes;
    QString errorText; // empty on success
};
XlsxBytes xlsxWorkbookBytes(const SheetRows &rows);
