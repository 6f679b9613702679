#pragma once

#include <QByteArray>
#include <QString>

// Qt PDF and Qt Print Support behind the on-demand module "kovanta_pdfprint", loaded at
// the first print.
namespace pdfPrintModule {

inline constexpr char moduleName[] = "kovanta_pdfprint";
inline constexpr char entryName[] = "kovantaPdfPrint";

struct Table
{
    // See printPdfBytes in pdfPrinting.h.
    bool (*printPdfBytes)(const QByteArray &pdf, const QString &documentName);
};

} // namespace pdfPrintModule
