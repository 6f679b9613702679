#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include <cstdint>

// The bill a print page shows, from its page arguments.
struct PrintArguments
{
    // "selectedId", "selectedType", "useEmail" in that order, as given (absent ones left out).
    nlohmann::ordered_json given() const;
    QString selectedType() const;
    QString useEmail() const;
    bool isEmpty() const { return m_arguments.isEmpty(); }

    static PrintArguments from(const QVariantMap &arguments);

private:
    QVariantMap m_arguments;
};

// "share/getPdf" for showing: the arguments, "originalInvoice", "showPrintHeader".
nlohmann::ordered_json pdfRequestBody(const PrintArguments &arguments, bool originalInvoice,
                                      bool showPrintHeader);
// "share/getPdf" for mailing: the arguments, "useThisEmail", "sendEmail", "originalInvoice".
nlohmann::ordered_json emailRequestBody(const PrintArguments &arguments, const QString &address,
                                        bool originalInvoice);

// Sends "share/getPdf" and gives the PDF file's bytes; nothing when the request failed or
// its answer is not a PDF buffer (then the error banner has shown).
QCoro::Task<std::optional<std::vector<std::uint8_t>>> getPdfBuffer(nlohmann::ordered_json body);
// Sends "share/getPdf" when only the outcome matters (the e-mail request).
QCoro::Task<bool> sendPdfRequest(nlohmann::ordered_json body);
