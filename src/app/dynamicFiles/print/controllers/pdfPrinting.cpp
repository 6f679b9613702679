/*
 * Passes each print call on through the on-demand module's function table, so callers need not
 * touch Qt's printing classes.
 */
#include "pdfPrinting.h"

#include "app/lockedFiles/utils/onDemandModule.h"
#include "pdfPrintModule.h"

bool printPdfBytes(const QByteArray &pdf, const QString &documentName)
{
    return onDemandModule::table<pdfPrintModule::Table>(pdfPrintModule::moduleName,
                                                        pdfPrintModule::entryName)
        .printPdfBytes(pdf, documentName);
}
