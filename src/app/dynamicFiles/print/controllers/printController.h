#pragma once

#include "printRequests.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <QTemporaryFile>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

// Print page: asks the server for a bill's PDF, shows it, prints it, saves a copy, and has
// the server mail it.
class PrintController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The viewer's extra actions, in order: "email", then "originalCopy" for the bill kinds.
    Q_PROPERTY(QStringList previewActions READ previewActions NOTIFY argumentsChanged)
    // Whether previewActions has "email" / "originalCopy", for the view's bindings.
    Q_PROPERTY(bool offersEmail READ offersEmail NOTIFY argumentsChanged)
    Q_PROPERTY(bool offersOriginalCopy READ offersOriginalCopy NOTIFY argumentsChanged)
    Q_PROPERTY(QString pdfFileName READ pdfFileName NOTIFY argumentsChanged)
    Q_PROPERTY(bool showPrintHeader READ showPrintHeader NOTIFY showPrintHeaderChanged)
    Q_PROPERTY(bool originalInvoice READ originalInvoice NOTIFY originalInvoiceChanged)
    // Sale and other-sale bills get the header button and the original/copy action.
    Q_PROPERTY(bool isBillKind READ isBillKind NOTIFY argumentsChanged)
    Q_PROPERTY(QString headerToolTip READ headerToolTip NOTIFY showPrintHeaderChanged)
    Q_PROPERTY(QString initialEmail READ initialEmail NOTIFY argumentsChanged)
    // The shown document (a private temporary file); empty before the first one came.
    Q_PROPERTY(QUrl pdfSource READ pdfSource NOTIFY pdfChanged)
public:
    explicit PrintController(QObject *parent = nullptr);
    ~PrintController() override;

    // The page opened with its arguments; without any it goes back and asks for nothing.
    Q_INVOKABLE void onInit(const QVariantMap &arguments);
    // The page is shown: the first load.
    Q_INVOKABLE void onReady();

    // (Re)loads the PDF with the current flags.
    QCoro::Task<> layoutHelper();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void toggleHeader();
    Q_INVOKABLE void toggleOriginal();

    // The e-mail dialog: a new form key, then the view opens it (emailDialogRequested).
    Q_INVOKABLE void serverEmail();
    // The "Email" field's message for this text ("" when valid).
    Q_INVOKABLE QString emailError(const QString &text) const;
    // "Send Email": false (and nothing sent) when the address is not valid.
    Q_INVOKABLE bool sendEmail(const QString &address);
    QCoro::Task<> emailPdf(QString address);

    Q_INVOKABLE void printPdf();
    // Desktop share: saves a copy where the user picks.
    Q_INVOKABLE void sharePdf();
    QCoro::Task<> saveCopy();

    // The bytes of the shown document.
    QByteArray generatePdf() const { return m_pdf; }

    bool isLoading() const { return m_isLoading; }
    QStringList previewActions() const { return m_previewActions; }
    bool offersEmail() const;
    bool offersOriginalCopy() const;
    QString pdfFileName() const { return m_pdfFileName; }
    bool showPrintHeader() const { return m_showPrintHeader; }
    bool originalInvoice() const { return m_originalInvoice; }
    bool isBillKind() const;
    QString headerToolTip() const;
    QString initialEmail() const { return m_args.useEmail(); }
    QUrl pdfSource() const;

signals:
    void isLoadingChanged();
    void argumentsChanged();
    void showPrintHeaderChanged();
    void originalInvoiceChanged();
    void pdfChanged();
    void emailDialogRequested();

private:
    void setIsLoading(bool loading);
    void showPdf(QByteArray bytes);

    PrintArguments m_args;
    bool m_closed = false; // opened without arguments: nothing is ever sent
    bool m_isLoading = true;
    QStringList m_previewActions;
    QString m_pdfFileName = QStringLiteral("document.pdf");
    bool m_showPrintHeader = true;
    bool m_originalInvoice = true;
    int m_loadGeneration = 0;
    QByteArray m_pdf;
    std::unique_ptr<QTemporaryFile> m_pdfFile;
};
