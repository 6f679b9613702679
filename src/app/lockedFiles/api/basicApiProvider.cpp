#include "basicApiProvider.h"

#include "answerBody.h"
#include "apiErrorMessage.h"
#include "apiLog.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "forcedSignOut.h"
#include "oneShotBody.h"
#include "rightsRecheck.h"
#include "serverAddress.h"
#include "serverClock.h"
#include "tlsLoading.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSslError>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

namespace {
std::chrono::milliseconds currentTransferTimeout{60000};
std::chrono::milliseconds currentRequestDeadline{60000};

// Both objects may be deleted only after the reply's finished signal has returned.
struct DeleteLater
{
    void operator()(QObject *object) const { object->deleteLater(); }
};
using NamPointer = std::unique_ptr<QNetworkAccessManager, DeleteLater>;
using ReplyPointer = std::unique_ptr<QNetworkReply, DeleteLater>;

QNetworkRequest commandRequest(const QString &path)
{
    QNetworkRequest request(QUrl(apiBaseUrl() + path));
    request.setTransferTimeout(int(currentTransferTimeout.count()));
    // Redirects are followed here (see exchange), not by Qt, which would need to rewind the
    // body on its own.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // Qt must send the body straight from the one-shot device, never from a copy it could
    // send again (see OneShotBody).
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    return request;
}

// Only visible ASCII may go into the header: a CR or LF would start a header of its own.
bool isHeaderSafe(const QByteArray &token)
{
    return std::all_of(token.begin(), token.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

void setBearerToken(QNetworkRequest &request)
{
    QByteArray token = getMyStorage(QStringLiteral("token")).toString().toUtf8();
    if (!isHeaderSafe(token)) {
        // The server then refuses the request as unsigned, which ends the session.
        qCWarning(lcApi) << "stored token holds characters no header may carry; not sent";
        token.clear();
    }
    request.setRawHeader("authorization", "Bearer " + token);
}

// Started on the next turn of the event loop, so the caller handles its failure first.
bool startSignOutFor(const QString &message, bool sentWithToken)
{
    // Without a token there is no session to end, and the sign-in form keeps its values.
    if (!sentWithToken || !isSignOutMessage(message))
        return false;
    startForcedSignOut();
    return true;
}

ApiResult failWithBanner(const QString &message, const QByteArray &authorization)
{
    myMaterialBanner(message, QStringLiteral("error"));
    const bool signsOut = startSignOutFor(message, !authorization.isEmpty());
    // Nothing more goes out with that token: the sign-out it started is under way.
    if (signsOut)
        refuseStoredToken(QString::fromUtf8(authorization.mid(int(sizeof("Bearer ")) - 1)));
    return ApiResult::failure(message, signsOut);
}

// An answer arrived when there is an HTTP status and the transfer was not cut off (network
// errors are numbered below ContentAccessDenied; the others come with an answer).
bool answerArrived(const QNetworkReply &reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() &&
           (reply.error() == QNetworkReply::NoError ||
            reply.error() >= QNetworkReply::ContentAccessDenied);
}

// Every answer that arrived says what the server's clock shows (serverClock.h).
void noteServerClock(const QNetworkReply &reply)
{
    if (answerArrived(reply))
        serverClock::noteAnswerDate(reply.rawHeader("date"));
}

// What cut a request short on the client's side.
struct Limits
{
    bool deadlinePassed = false;
    qint64 tooLargeBytes = -1;  // the size seen when the answer went over the limit
    QString certificateRefusal; // the first check the server's certificate failed
};

// Ends the request at the overall deadline, and as soon as its answer is known or seen to
// be over the size limit (announced length first, then the bytes as they come).
void watchLimits(QNetworkReply *reply, const std::shared_ptr<Limits> &limits)
{
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply, limits] {
        limits->deadlinePassed = true;
        reply->abort();
    });
    deadline->start(currentRequestDeadline);
    const auto refuseOver = [reply, limits](qint64 size) {
        if (size <= BasicApiProvider::maxAnswerBytes || limits->tooLargeBytes >= 0)
            return;
        limits->tooLargeBytes = size;
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, refuseOver] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            refuseOver(length.toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [refuseOver](qint64 received, qint64) { refuseOver(received); });
    // Never ignored: the handshake fails and the request is not sent.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                     [limits](const QList<QSslError> &errors) {
                         if (!errors.isEmpty() && limits->certificateRefusal.isEmpty())
                             limits->certificateRefusal = errors.constFirst().errorString();
                     });
}

// The answer's bytes, gathered as they arrive into room for its announced length: a long
// answer is then copied while the rest of it is still on its way, not all at once at its end.
void gatherBody(QNetworkReply *reply, const std::shared_ptr<QByteArray> &body)
{
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, body] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() <= BasicApiProvider::maxAnswerBytes)
            body->reserve(qsizetype(length.toLongLong()));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply,
                     [reply, body] { body->append(reply->readAll()); });
}

// How a 2xx answer's body is read: whole, its text first offered to readText when one is
// given, or as a list answer (answerBody.h).
struct AnswerReading
{
    bool listDocs = false;
    AnswerTextReader readText;
};

// body: what gatherBody gathered.
QCoro::Task<ApiResult> readReply(QNetworkReply &reply, QByteArray body, QByteArray sentWithToken,
                                 Limits limits, AnswerReading reading)
{
    const QString path = reply.url().path();
    if (limits.deadlinePassed) {
        qCInfo(lcApi).noquote() << path << "no whole answer within"
                                << currentRequestDeadline.count() << "ms";
        co_return failWithBanner(noAnswerMessage, sentWithToken);
    }
    if (limits.tooLargeBytes >= 0)
        co_return unreadableAnswer(path, "larger than the answer limit", limits.tooLargeBytes);
    if (!answerArrived(reply) && !limits.certificateRefusal.isEmpty()) {
        qCWarning(lcApi).noquote() << path << "certificate refused:" << limits.certificateRefusal;
        co_return failWithBanner(certificateRefusedMessage(limits.certificateRefusal),
                                 sentWithToken);
    }
    if (!answerArrived(reply)) {
        qCInfo(lcApi).noquote() << path << "no answer:" << reply.error() << reply.errorString();
        co_return failWithBanner(noAnswerMessage, sentWithToken);
    }
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    body.append(reply.readAll());
    qCDebug(lcApi).noquote() << path << "status" << status;
    if (status < 200 || status > 299) {
        ApiResult refused = failWithBanner(errorMessageFromAnswer(body), sentWithToken);
        // Forbidden to a signed-in login that stays signed in: its rights may have changed.
        if (status == 403 && !sentWithToken.isEmpty() && !refused.startedSignOut())
            startRightsRecheck();
        co_return refused;
    }

    if (reading.listDocs)
        co_return co_await readListAnswerBodyAside(path, body);
    co_return co_await readAnswerBodyAside(path, body, std::move(reading.readText));
}

QByteArray utf8JsonText(const nlohmann::ordered_json &body)
{
    const std::string text = body.dump(); // throws on text that is not valid UTF-8
    return QByteArray(text.data(), qsizetype(text.size()));
}

// The multipart body, built here rather than by QHttpMultiPart, whose device Qt could
// rewind and send again.
struct MediaFileForm
{
    QByteArray contentType;
    QByteArray body;
};

MediaFileForm mediaFileForm(const QByteArray &bytes)
{
    const QByteArray boundary =
        "boundary_.oOo._" +
        QByteArray::number(QRandomGenerator::global()->generate64(), 36).rightJustified(13, '0') +
        QByteArray::number(QRandomGenerator::global()->generate64(), 36).rightJustified(13, '0');
    MediaFileForm form;
    form.contentType = "multipart/form-data; boundary=\"" + boundary + '"';
    // The server takes every upload under this one name, images and documents alike.
    form.body = "--" + boundary +
                "\r\nContent-Disposition: form-data; name=\"mediaFile\"; filename=\"picture.jpg\""
                "\r\nContent-Type: application/octet-stream\r\n\r\n" +
                bytes + "\r\n--" + boundary + "--\r\n";
    return form;
}

double wholePercent(qint64 sent, qint64 total)
{
    return std::round(double(sent) / double(total) * 100.0); // halves away from zero
}

constexpr int maxRedirects = 5;

// The address a redirect answer sends the request to; nothing for any other answer.
std::optional<QUrl> redirectTarget(const QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool redirect =
        status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    const QByteArray location = reply.rawHeader("location");
    if (!redirect || location.isEmpty())
        return std::nullopt;
    return reply.url().resolved(QUrl::fromEncoded(location));
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const auto port = [](const QUrl &url) {
        return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
    };
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           port(a) == port(b);
}

// Sends one request, each time with a one-shot body, and waits for the end of the exchange.
// Redirects are followed here: same origin only (the bearer token never reaches another
// host), at most five; 307 and 308 keep the method and body, the others continue as GET.
QCoro::Task<ApiResult> exchange(QNetworkRequest request, QByteArray method, QByteArray body,
                                UploadProgress progress, AnswerReading reading)
{
    // A refused KOVANTA_SERVER_URL names no server: nothing goes anywhere.
    if (const QString refusal = serverAddressRefusal(); !refusal.isEmpty())
        co_return failWithBanner(refusal, {});
    // Empty for the commands sent without the token.
    const QByteArray sentWithToken = request.rawHeader("authorization");
    if (!sentWithToken.isEmpty() && isStoredTokenRefused()) {
        qCInfo(lcApi).noquote() << request.url().path()
                                << "not sent: its token was refused already";
        co_return ApiResult::failure(invalidTokenMessage, /*startedSignOut=*/true);
    }
    const QUrl origin = request.url();
    if (origin.scheme() == QLatin1String("https")) {
        // Named, not a temporary of the co_await: g++ 12 destroys such temporaries twice.
        const QFuture<void> tls = tlsLoaded();
        co_await tls;
    }
    for (int redirects = 0;; ++redirects) {
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        NamPointer nam(new QNetworkAccessManager);
        auto *device = new OneShotBody(body, nam.get());
        ReplyPointer reply(nam->sendCustomRequest(request, method, device));
        auto limits = std::make_shared<Limits>();
        watchLimits(reply.get(), limits);
        auto received = std::make_shared<QByteArray>();
        gatherBody(reply.get(), received);
        if (progress) {
            QObject::connect(reply.get(), &QNetworkReply::uploadProgress, reply.get(),
                             [progress, last = -1.0](qint64 sent, qint64 total) mutable {
                                 if (total <= 0)
                                     return;
                                 const double percent = wholePercent(sent, total);
                                 if (percent != last)
                                     progress(percent);
                                 last = percent;
                             });
        }
        co_await reply.get();
        noteServerClock(*reply);
        const std::optional<QUrl> target = limits->deadlinePassed || limits->tooLargeBytes >= 0
                                               ? std::nullopt
                                               : redirectTarget(*reply);
        if (!target)
            co_return co_await readReply(*reply, std::move(*received), sentWithToken, *limits,
                                         std::move(reading));
        if (!sameOrigin(*target, origin) || redirects == maxRedirects) {
            qCInfo(lcApi).noquote() << origin.path() << "redirect not followed:"
                                    << (redirects == maxRedirects ? "too many" : "other origin");
            co_return failWithBanner(noAnswerMessage, sentWithToken);
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 307 && status != 308) {
            method = QByteArrayLiteral("GET");
            body.clear();
        }
        request.setUrl(*target);
    }
}

} // namespace

std::chrono::milliseconds BasicApiProvider::transferTimeout()
{
    return currentTransferTimeout;
}

void BasicApiProvider::setTransferTimeout(std::chrono::milliseconds timeout)
{
    currentTransferTimeout = timeout;
}

std::chrono::milliseconds BasicApiProvider::requestDeadline()
{
    return currentRequestDeadline;
}

void BasicApiProvider::setRequestDeadline(std::chrono::milliseconds deadline)
{
    currentRequestDeadline = deadline;
}

QCoro::Task<bool> BasicApiProvider::serverAnswers()
{
    QNetworkRequest request = commandRequest(QString());
    if (request.url().scheme() == QLatin1String("https")) {
        // Named, not a temporary of the co_await: g++ 12 destroys such temporaries twice.
        const QFuture<void> tls = tlsLoaded();
        co_await tls;
    }
    NamPointer nam(new QNetworkAccessManager);
    ReplyPointer reply(nam->get(request));
    auto limits = std::make_shared<Limits>();
    watchLimits(reply.get(), limits);
    co_await reply.get();
    noteServerClock(*reply);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool gatewayOnly = status == 502 || status == 503 || status == 504;
    co_return !limits->deadlinePassed && answerArrived(*reply) && !gatewayOnly;
}

namespace {
QCoro::Task<ApiResult> jsonExchange(QString path, QString method, nlohmann::ordered_json body,
                                    bool useToken, AnswerReading reading)
{
    QByteArray encoded;
    try {
        encoded = utf8JsonText(body);
    } catch (const nlohmann::json::exception &error) {
        // Not an exchange failure: nothing was sent, so no banner.
        qCWarning(lcApi).noquote() << path << "body not sent:" << error.what();
        co_return ApiResult::failure(QString::fromUtf8(error.what()));
    }

    QNetworkRequest request = commandRequest(path);
    if (useToken) {
        request.setRawHeader("content-type", "application/json");
        setBearerToken(request);
    } else {
        request.setRawHeader("content-type", "application/json; charset=utf-8");
    }
    co_return co_await exchange(std::move(request), method.toLatin1(), std::move(encoded), {},
                                std::move(reading));
}
} // namespace

QCoro::Task<ApiResult> BasicApiProvider::jsonApi(QString path, QString method,
                                                 nlohmann::ordered_json body, bool useToken)
{
    // Named arguments: g++ 12 destroys temporaries of a co_await expression twice.
    AnswerReading reading;
    co_return co_await jsonExchange(std::move(path), std::move(method), std::move(body), useToken,
                                    std::move(reading));
}

QCoro::Task<ApiResult> BasicApiProvider::jsonApi(QString path, QString method,
                                                 nlohmann::ordered_json body, bool useToken,
                                                 AnswerTextReader readText)
{
    AnswerReading reading{.readText = std::move(readText)};
    co_return co_await jsonExchange(std::move(path), std::move(method), std::move(body), useToken,
                                    std::move(reading));
}

QCoro::Task<ApiResult> BasicApiProvider::listApi(QString path, QString method,
                                                 nlohmann::ordered_json body, bool useToken)
{
    AnswerReading reading{.listDocs = true};
    co_return co_await jsonExchange(std::move(path), std::move(method), std::move(body), useToken,
                                    std::move(reading));
}

QCoro::Task<ApiResult> BasicApiProvider::formApi(QString path, QByteArray bytes,
                                                 UploadProgress progress)
{
    QNetworkRequest request = commandRequest(path);
    setBearerToken(request);
    MediaFileForm form = mediaFileForm(bytes);
    bytes.clear(); // the form holds the only copy now
    request.setRawHeader("content-type", form.contentType);
    // Named: g++ 12 destroys temporaries of a co_await expression twice.
    AnswerReading reading;
    co_return co_await exchange(std::move(request), QByteArrayLiteral("POST"), std::move(form.body),
                                std::move(progress), std::move(reading));
}
