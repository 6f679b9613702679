#include "bannerService.h"

#include "banners.h"

#include <nlohmann/json.hpp>

namespace {
BannerService *currentInstance = nullptr;

QString normalisedKind(const QString &msgType)
{
    if (msgType == QLatin1String("warning") || msgType == QLatin1String("error"))
        return msgType;
    return QStringLiteral("success");
}
} // namespace

BannerService::BannerService(QObject *parent) : QObject(parent)
{
    currentInstance = this;
}

BannerService::~BannerService()
{
    if (currentInstance == this)
        currentInstance = nullptr;
}

BannerService *BannerService::instance()
{
    return currentInstance;
}

void BannerService::request(const QString &kind, const QString &text)
{
    emit bannerRequested(kind, text);
}

void myMaterialBanner(const QString &message, const QString &msgType)
{
    if (auto *service = BannerService::instance())
        service->request(normalisedKind(msgType), message);
}

void myMaterialBanner(const nlohmann::ordered_json &messageMap, const QString &msgType)
{
    QString text;
    if (messageMap.is_object() && messageMap.contains("message")) {
        const auto &message = messageMap["message"];
        text = message.is_string() ? QString::fromStdString(message.get<std::string>())
                                   : QString::fromStdString(message.dump());
    }
    myMaterialBanner(text, msgType);
}

void myMaterialRetryBanner(const QString &text)
{
    if (auto *service = BannerService::instance())
        service->request(QStringLiteral("retry"), text);
}

void networkFoundBanner(const QString &kind)
{
    if (auto *service = BannerService::instance())
        service->request(QStringLiteral("network"), QStringLiteral("You are Connected to ") + kind);
}
