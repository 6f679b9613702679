#pragma once

#include "apiResult.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>
#include <functional>
#include <nlohmann/json_fwd.hpp>

// Receives an upload's progress in whole percents (0.0 to 100.0), each change once.
using UploadProgress = std::function<void(double percent)>;

// The one way commands reach the server.
//
// Each call builds its own QNetworkAccessManager, used for that request only, so no
// connection, cookie or setting is shared between requests. The calls are static so a
// caller cannot let the provider die while its request is still running.
//
// Every failed exchange shows one error banner and comes back as a failed ApiResult;
// "Invalid Login!" or "Invalid Token" on a request made with the token also starts the
// local sign-out.
//
// A request is sent at most once: Qt is never let to send it again by itself when a
// connection closes without an answer. Answers larger than maxAnswerBytes, or nested
// deeper than the records' depth limit, are refused before they are parsed.
class BasicApiProvider
{
public:
    // Sends body as UTF-8 JSON text to the API base address + path ("common/getAll").
    // method: "POST", or "PUT" for "common/updateOne". useToken: send the stored token
    // (every command but the sign-in, sign-up, OTP, password-reset and version commands).
    static QCoro::Task<ApiResult> jsonApi(QString path, QString method, nlohmann::ordered_json body,
                                          bool useToken);
    // The same, the answer's text given first to readText (see AnswerTextReader): a long
    // answer that it reads whole is never parsed into a tree.
    static QCoro::Task<ApiResult> jsonApi(QString path, QString method, nlohmann::ordered_json body,
                                          bool useToken, AnswerTextReader readText);
    // As the first, for a list query: the answer's "data" -> "docs" elements come unparsed, as
    // their texts (ApiResult::docsText), for the list's reader to read aside.
    static QCoro::Task<ApiResult> listApi(QString path, QString method, nlohmann::ordered_json body,
                                          bool useToken);

    // Uploads bytes as one multipart part "mediaFile" named "picture.jpg" to path
    // ("common/media/" + folder), with the token. progress (may be empty) follows the
    // upload; a caller that may die first captures a guard in it.
    static QCoro::Task<ApiResult> formApi(QString path, QByteArray bytes, UploadProgress progress);

    // Whether the server answers at all: a plain GET of the API base address, without the
    // token and without a banner. Any answer counts, save a gateway's "server not there"
    // (502, 503, 504).
    static QCoro::Task<bool> serverAnswers();

    // A request that stays silent this long counts as no answer. 60 s; tests shorten it.
    static std::chrono::milliseconds transferTimeout();
    static void setTransferTimeout(std::chrono::milliseconds timeout);
    // A request not finished this long after it started counts as no answer, however
    // steadily its answer trickles in. 60 s; tests shorten it.
    static std::chrono::milliseconds requestDeadline();
    static void setRequestDeadline(std::chrono::milliseconds deadline);

    static constexpr qint64 maxAnswerBytes = qint64(64) << 20;
};
