// The on-demand module over Qt PDF and Qt Print Support (see pdfPrintModule.h).
#include "app/dynamicFiles/print/controllers/pdfPrintModule.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>

namespace {
// False covers bytes that do not load, a document without pages, a cancelled dialog and a printer
// that will not start.
bool printPdfBytes(const QByteArray &pdf, const QString &documentName)
{
    // The document reads from this buffer while pages are rendered, so the buffer is declared
    // first and outlives it.
    QBuffer source;
    source.setData(pdf);
    source.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&source);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() < 1)
        return false;

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setFromTo(1, document.pageCount());
    QPrintDialog dialog(&printer);
    dialog.setMinMax(1, document.pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return false;

    // The printer counts pages from 1 and uses 0 for no range, while the document counts from 0.
    // Pages 2 to 4 become 1 to 3; with 0 and 0, a five-page document gives 0 to 4.
    const int first = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
    const int last = printer.toPage() > 0 ? printer.toPage() - 1 : document.pageCount() - 1;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int page = first; page <= last; ++page) {
        // Beginning the painter has already opened the first sheet; a new page there too would put
        // a blank one in front.
        if (page > first)
            printer.newPage();
        const QRect target = painter.viewport();
        const QSizeF points = document.pagePointSize(page);
        // The page grows until one side fills the target: 595 x 842 points in 4760 x 7000 pixels
        // gives 4760 x 6736. The lower bound keeps a very thin page from rounding to zero pixels.
        const QSize pixels =
            points.scaled(target.size(), Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
        painter.drawImage(QRect(target.topLeft(), pixels), document.render(page, pixels));
    }
    painter.end();
    return true;
}

const pdfPrintModule::Table table{printPdfBytes};
} // namespace

extern "C" __attribute__((visibility("default"))) const pdfPrintModule::Table *kovantaPdfPrint()
{
    return &table;
}
