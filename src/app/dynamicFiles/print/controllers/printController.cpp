/*
 * Takes the print page from its arguments to a PDF on screen, and from there to the printer, a
 * saved copy or an e-mail. onInit() has to run before onReady(), because the first load builds its
 * request from the arguments and header flag set there. Later loads also go through layoutHelper()
 * with the flags of that moment. showPdf() then replaces both the bytes, used for printing and
 * saving, and the temporary file the viewer reads. The coroutines guard themselves with a
 * QPointer, since the page can close while they wait.
 */
#include "printController.h"

#include "pdfPrinting.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/fieldCheck.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/platform/devicePicker.h"
#include "app/routes/navigator.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <nlohmann/json.hpp>

namespace {
const QString emailAction = QStringLiteral("email");
const QString originalCopyAction = QStringLiteral("originalCopy");
} // namespace

PrintController::PrintController(QObject *parent)
    : QObject(parent)
{}

PrintController::~PrintController() = default;

void PrintController::onInit(const QVariantMap &arguments)
{
    m_args = PrintArguments::from(arguments);
    if (m_args.isEmpty()) {
        // Nothing to show: leave again (once the page is on the stack) and send nothing.
        m_closed = true;
        // The flag starts out true, so without this the spinner would stay on a page that never
        // loads.
        setIsLoading(false);
        QTimer::singleShot(0, this, [] {
            if (Navigator *navigator = Navigator::instance())
                navigator->back();
        });
        return;
    }
    setIsLoading(true);
    // With no current business the header flag keeps its default, true.
    if (const GlobalController *global = appGlobal(); global && global->currentBusiness()) {
        m_showPrintHeader = global->currentBusiness()->showPrintHeader;
        emit showPrintHeaderChanged();
    }
    m_previewActions = {emailAction};
    if (isBillKind())
        m_previewActions.append(originalCopyAction);
    // Also the document name for printing and the name suggested when saving: "sale_invoice" gives
    // "sale_invoice.pdf".
    m_pdfFileName = m_args.selectedType() + QStringLiteral(".pdf");
    emit argumentsChanged();
}

void PrintController::onReady()
{
    layoutHelper();
}

bool PrintController::isBillKind() const
{
    const QString kind = m_args.selectedType();
    return kind == QLatin1String("sale_invoice") || kind == QLatin1String("other_sale");
}

bool PrintController::offersEmail() const
{
    return m_previewActions.contains(emailAction);
}

bool PrintController::offersOriginalCopy() const
{
    return m_previewActions.contains(originalCopyAction);
}

QString PrintController::headerToolTip() const
{
    // Names what a click will do, not the present state: while the header is shown it reads "Hide
    // Header Data".
    return (m_showPrintHeader ? QStringLiteral("Hide") : QStringLiteral("Show")) +
           QStringLiteral(" Header Data");
}

QUrl PrintController::pdfSource() const
{
    return m_pdfFile ? QUrl::fromLocalFile(m_pdfFile->fileName()) : QUrl();
}

QCoro::Task<> PrintController::layoutHelper()
{
    if (m_closed)
        co_return;
    QPointer<PrintController> self = this;
    // Numbers this load so that only the latest one may finish. If the header is toggled while
    // load 1 waits, load 2 raises the counter to 2; answer 1 then finds 1 != 2 and leaves both
    // document and spinner to load 2.
    const int generation = ++m_loadGeneration;
    setIsLoading(true);
    auto bytes =
        co_await getPdfBuffer(pdfRequestBody(m_args, m_originalInvoice, m_showPrintHeader));
    // self is tested first because the counter is a member and must not be read once the
    // controller is gone.
    if (!self || generation != m_loadGeneration)
        co_return;
    // A failed load keeps the document already shown.
    if (bytes)
        showPdf(
            QByteArray(reinterpret_cast<const char *>(bytes->data()), qsizetype(bytes->size())));
    setIsLoading(false);
}

void PrintController::reload()
{
    layoutHelper();
}

void PrintController::toggleHeader()
{
    m_showPrintHeader = !m_showPrintHeader;
    emit showPrintHeaderChanged();
    layoutHelper();
}

void PrintController::toggleOriginal()
{
    m_originalInvoice = !m_originalInvoice;
    emit originalInvoiceChanged();
    layoutHelper();
}

void PrintController::serverEmail()
{
    if (GlobalController *global = appGlobal())
        global->renewGlobalFormKey();
    emit emailDialogRequested();
}

QString PrintController::emailError(const QString &text) const
{
    return checkField(text, {FieldCheck::required(), FieldCheck::email()});
}

bool PrintController::sendEmail(const QString &address)
{
    // Checks the address again, whatever the dialog showed, with the same rules as the field's
    // message; an empty message means valid.
    if (m_closed || !emailError(address).isEmpty())
        return false;
    // Not awaited, so the true below means the request was started, not that the mail went out.
    emailPdf(address);
    return true;
}

QCoro::Task<> PrintController::emailPdf(QString address)
{
    QPointer<PrintController> self = this;
    setIsLoading(true);
    const bool sent = co_await sendPdfRequest(emailRequestBody(m_args, address, m_originalInvoice));
    if (!self)
        co_return;
    // The shown document stays; the spinner goes whatever the answer.
    setIsLoading(false);
    if (sent)
        myMaterialBanner("Email Sent");
}

void PrintController::printPdf()
{
    if (!m_pdf.isEmpty())
        printPdfBytes(m_pdf, m_pdfFileName);
}

void PrintController::sharePdf()
{
    saveCopy();
}

QCoro::Task<> PrintController::saveCopy()
{
    if (m_pdf.isEmpty())
        co_return;
    QPointer<PrintController> self = this;
    const QString path =
        co_await DevicePicker::current().pickSaveFile(m_pdfFileName, QStringLiteral("PDF (*.pdf)"));
    // An empty path means no file was chosen, which ends the save without a banner.
    if (!self || path.isEmpty())
        co_return;
    QFile file(path);
    // The flush belongs to the test: a buffered write can look complete and fail only when it
    // reaches the disk. The bytes are read after the wait, so a document loaded while the dialog
    // was open is the one saved.
    if (file.open(QIODevice::WriteOnly) && file.write(m_pdf) == m_pdf.size() && file.flush())
        myMaterialBanner(QStringLiteral("File Saved : ") + QDir::toNativeSeparators(path));
    else
        myMaterialBanner("File Not Saved", QStringLiteral("error"));
}

void PrintController::setIsLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void PrintController::showPdf(QByteArray bytes)
{
    // A new file each time, so the viewer sees a new source and loads it afresh.
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/kovanta-print-XXXXXX.pdf"));
    // Fails before any member is touched, so the previous document stays shown, printable and on
    // disk.
    if (!file->open() || file->write(bytes) != bytes.size() || !file->flush()) {
        myMaterialBanner("Could not show the document", QStringLiteral("error"));
        return;
    }
    file->close();
    // Bytes and file change together before the signal, so a handler reading pdfSource() gets the
    // new document. Replacing the pointer also deletes the previous temporary file.
    m_pdf = std::move(bytes);
    m_pdfFile = std::move(file);
    emit pdfChanged();
}
