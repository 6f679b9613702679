/*
 * Builds the JSON bodies for showing and for mailing a bill and posts both to the same server
 * command. Each body starts with the page's own arguments, and its builder then adds the flags for
 * that purpose. Showing needs the PDF bytes decoded from the answer, while mailing looks only at
 * whether the request succeeded.
 */
#include "printRequests.h"

#include "app/dataModels/pdfBuffer.h"
#include "app/lockedFiles/api/apiJsonHelper.h"
#include "app/lockedFiles/api/apiLog.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

namespace {
const QString command = QStringLiteral("share/getPdf");
const char *const argumentKeys[] = {"selectedId", "selectedType", "useEmail"};

// Keeps the JSON type of the argument: the number 12 is sent as 12, the text "12" as "12".
ordered_json jsonOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    // A key given without a value is sent as null, unlike an absent key, which given() leaves out.
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return nullptr;
    default:
        return value.toString().toStdString();
    }
}
} // namespace

PrintArguments PrintArguments::from(const QVariantMap &arguments)
{
    PrintArguments made;
    made.m_arguments = arguments;
    return made;
}

ordered_json PrintArguments::given() const
{
    ordered_json body = ordered_json::object();
    // The key list both filters and orders. QVariantMap sorts by key and may hold more: useEmail,
    // selectedId and an extra "tab" come out as selectedId, then useEmail.
    for (const char *key : argumentKeys) {
        const auto found = m_arguments.constFind(QLatin1String(key));
        if (found != m_arguments.constEnd())
            body[key] = jsonOf(*found);
    }
    return body;
}

QString PrintArguments::selectedType() const
{
    // Gives an empty string when the argument is absent, which then counts as no bill kind.
    return m_arguments.value(QStringLiteral("selectedType")).toString();
}

QString PrintArguments::useEmail() const
{
    return m_arguments.value(QStringLiteral("useEmail")).toString();
}

ordered_json pdfRequestBody(const PrintArguments &arguments, bool originalInvoice,
                            bool showPrintHeader)
{
    ordered_json body = arguments.given();
    body["originalInvoice"] = originalInvoice;
    body["showPrintHeader"] = showPrintHeader;
    return body;
}

ordered_json emailRequestBody(const PrintArguments &arguments, const QString &address,
                              bool originalInvoice)
{
    ordered_json body = arguments.given();
    // Goes in beside any "useEmail" argument, which keeps its original value.
    body["useThisEmail"] = address.toStdString();
    body["sendEmail"] = true;
    body["originalInvoice"] = originalInvoice;
    return body;
}

QCoro::Task<std::optional<std::vector<std::uint8_t>>> getPdfBuffer(ordered_json body)
{
    const ApiResult result =
        co_await BasicApiProvider::jsonApi(command, QStringLiteral("POST"), std::move(body), true);
    if (!result)
        co_return std::nullopt;
    auto buffer = apiSingleJsonHelper(kovanta::records::pdfBufferFromJson, result.answer());
    // The request succeeded but its answer did not decode: the log gets the exact place, the user
    // a plain banner.
    if (!buffer) {
        qCDebug(lcApi) << "share/getPdf answer refused at"
                       << QString::fromStdString(buffer.error().describe());
        myMaterialBanner("Could not read the server's answer", QStringLiteral("error"));
        co_return std::nullopt;
    }
    // Taken from the expiring result, so a large PDF can be moved out instead of copied.
    co_return std::move(buffer).value().pdfServerBuffer.data;
}

QCoro::Task<bool> sendPdfRequest(ordered_json body)
{
    const ApiResult result =
        co_await BasicApiProvider::jsonApi(command, QStringLiteral("POST"), std::move(body), true);
    // The answer's content is not read, so a reply without a PDF still counts as success.
    co_return result.ok();
}
