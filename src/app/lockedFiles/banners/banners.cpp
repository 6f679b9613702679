/*
 * Turns plain function calls into requests to the one BannerService: the functions here choose a
 * kind and a text, and the service does the rest. The char and JSON overloads reduce their
 * argument to a QString and end in the QString overload, so the kind is mapped in one place. The
 * service is looked up at each call, and without one the call does nothing.
 */
#include "banners.h"

#include "bannerService.h"
#include "standingBanners.h"

#include <nlohmann/json.hpp>

namespace {
QString messageKind(const QString &msgType)
{
    // A msgType of "retry" or "network" becomes "success" too: the kinds with a special button are
    // not reachable through msgType.
    if (msgType == QLatin1String("warning") || msgType == QLatin1String("error"))
        return msgType;
    return QStringLiteral("success");
}

void requestBanner(const QString &kind, const QString &text)
{
    if (auto *service = BannerService::instance())
        service->request(kind, text);
}
} // namespace

void myMaterialBanner(const QString &message, const QString &msgType)
{
    requestBanner(messageKind(msgType), message);
}

void myMaterialBanner(const char *message, const QString &msgType)
{
    myMaterialBanner(QString::fromUtf8(message), msgType);
}

void myMaterialBanner(const nlohmann::ordered_json &messageMap, const QString &msgType)
{
    QString text;
    // The check comes before the read because operator[] on a const map must not be given a
    // missing key. Without the entry the text stays empty.
    if (messageMap.is_object() && messageMap.contains("message")) {
        const auto &message = messageMap["message"];
        // get<std::string>() would throw on a value that is no string, so such a value is shown as
        // its JSON text: 42 gives "42".
        text = message.is_string() ? QString::fromStdString(message.get<std::string>())
                                   : QString::fromStdString(message.dump());
    }
    myMaterialBanner(text, msgType);
}

void myMaterialRetryBanner(const QString &text)
{
    requestBanner(QStringLiteral("retry"), text);
}

void retryBannerWithCause(const QString &text, const QString &cause)
{
    if (auto *service = BannerService::instance())
        service->requestRetry(text, cause);
}

void lastingBanner(const QString &message, const QString &msgType)
{
    if (auto *service = BannerService::instance())
        service->requestLasting(messageKind(msgType), message);
}

void withdrawRetryBanner(const QString &text)
{
    if (auto *service = BannerService::instance())
        service->withdrawRetry(text);
}

void networkFoundBanner(const QString &kind)
{
    requestBanner(QStringLiteral("network"), QStringLiteral("You are Connected to ") + kind);
}

void noNetworkBanner()
{
    requestBanner(QStringLiteral("noNetwork"), QStringLiteral("No Network Connectivity!"));
}
