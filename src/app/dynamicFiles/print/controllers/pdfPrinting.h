#pragma once

#include <QByteArray>
#include <QString>

// Prints a PDF document through the system's print dialog, page by page at the printer's
// resolution. False when it was cancelled or could not be read.
bool printPdfBytes(const QByteArray &pdf, const QString &documentName);
