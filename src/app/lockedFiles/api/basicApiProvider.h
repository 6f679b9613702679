#pragma once

#include "apiResult.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <chrono>
#include <nlohmann/json_fwd.hpp>

class GlobalController;

// The one way commands reach the server.
//
// Each call builds its own QNetworkAccessManager, used for that request only, so no
// connection, cookie or setting is shared between requests. The calls are static so a
// caller cannot let the provider die while its request is still running.
//
// Every failed exchange shows one error banner and comes back as a failed ApiResult;
// "Invalid Login!" or "Invalid Token" on a request made with the token also starts the
// local sign-out.
class BasicApiProvider
{
public:
    // Sends body as UTF-8 JSON text to the API base address + path ("common/getAll").
    // method: "POST", or "PUT" for "common/updateOne". useToken: send the stored token
    // (every command but the sign-in, sign-up, OTP, password-reset and version commands).
    static QCoro::Task<ApiResult> jsonApi(QString path, QString method, nlohmann::ordered_json body,
                                          bool useToken);

    // Uploads bytes as one multipart part "mediaFile" named "picture.jpg" to path
    // ("common/media/" + folder), with the token. progress->uploadPercent follows the
    // upload (whole percents as a decimal) while progress is alive.
    static QCoro::Task<ApiResult> formApi(QString path, QByteArray bytes,
                                          QPointer<GlobalController> progress);

    // A request that stays silent this long counts as no answer. 60 s; tests shorten it.
    static std::chrono::milliseconds transferTimeout();
    static void setTransferTimeout(std::chrono::milliseconds timeout);
};
