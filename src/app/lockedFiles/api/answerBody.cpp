#include "answerBody.h"

#include "apiErrorMessage.h"
#include "apiLog.h"
#include "app/dataModels/core/jsonDepth.h"
#include "app/lockedFiles/banners/banners.h"

#include <nlohmann/json.hpp>
#include <string_view>

ApiResult readAnswerBody(const QString &path, const QByteArray &body)
{
    if (!kovanta::records::jsonDepthWithin(std::string_view(body.constData(), size_t(body.size()))))
        return unreadableAnswer(path, "nested too deep", body.size());
    auto answer = nlohmann::ordered_json::parse(body.constBegin(), body.constEnd(), nullptr,
                                                /*allow_exceptions=*/false);
    if (!answer.is_object())
        return unreadableAnswer(path, "not a JSON object", body.size());
    return ApiResult::success(std::move(answer));
}

ApiResult unreadableAnswer(const QString &path, const char *why, qint64 size)
{
    qCWarning(lcApi).noquote() << path << "answer refused:" << why << "," << size << "bytes";
    myMaterialBanner(unreadableAnswerMessage, QStringLiteral("error"));
    return ApiResult::failure(unreadableAnswerMessage);
}
