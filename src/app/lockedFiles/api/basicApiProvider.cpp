#include "basicApiProvider.h"

#include "apiErrorMessage.h"
#include "apiLog.h"
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/storage/logoutActions.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "serverAddress.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

namespace {
std::chrono::milliseconds currentTransferTimeout{60000};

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
    // Same origin only, so the bearer token never reaches another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    return request;
}

void setBearerToken(QNetworkRequest &request)
{
    request.setRawHeader("authorization",
                         "Bearer " + getMyStorage(QStringLiteral("token")).toString().toUtf8());
}

// Started on the next turn of the event loop, so the caller handles its failure first.
bool startSignOutFor(const QString &message, bool sentWithToken)
{
    // Without a token there is no session to end, and the sign-in form keeps its values.
    if (!sentWithToken || !isSignOutMessage(message))
        return false;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { localLogoutAction(); });
    return true;
}

ApiResult failWithBanner(const QString &message, bool sentWithToken)
{
    myMaterialBanner(message, QStringLiteral("error"));
    return ApiResult::failure(message, startSignOutFor(message, sentWithToken));
}

// An answer arrived when there is an HTTP status and the transfer was not cut off (network
// errors are numbered below ContentAccessDenied; the others come with an answer).
bool answerArrived(const QNetworkReply &reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() &&
           (reply.error() == QNetworkReply::NoError ||
            reply.error() >= QNetworkReply::ContentAccessDenied);
}

ApiResult readReply(QNetworkReply &reply, bool sentWithToken)
{
    const QString path = reply.url().path();
    if (!answerArrived(reply)) {
        qCInfo(lcApi).noquote() << path << "no answer:" << reply.error() << reply.errorString();
        return failWithBanner(noAnswerMessage, sentWithToken);
    }
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply.readAll();
    qCDebug(lcApi).noquote() << path << "status" << status;
    if (status < 200 || status > 299)
        return failWithBanner(errorMessageFromAnswer(body), sentWithToken);

    auto answer = nlohmann::ordered_json::parse(body.constBegin(), body.constEnd(), nullptr,
                                                /*allow_exceptions=*/false);
    if (!answer.is_object()) {
        qCWarning(lcApi).noquote()
            << path << "answered" << status << "with a body that is not a JSON object,"
            << body.size() << "bytes";
        myMaterialBanner(unreadableAnswerMessage, QStringLiteral("error"));
        return ApiResult::failure(unreadableAnswerMessage);
    }
    return ApiResult::success(std::move(answer));
}

QByteArray utf8JsonText(const nlohmann::ordered_json &body)
{
    const std::string text = body.dump(); // throws on text that is not valid UTF-8
    return QByteArray(text.data(), qsizetype(text.size()));
}

std::unique_ptr<QHttpMultiPart> mediaFileForm(QByteArray bytes)
{
    auto form = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    QHttpPart part;
    // The server takes every upload under this one name, images and documents alike.
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QByteArrayLiteral(R"(form-data; name="mediaFile"; filename="picture.jpg")"));
    part.setHeader(QNetworkRequest::ContentTypeHeader,
                   QByteArrayLiteral("application/octet-stream"));
    part.setBody(bytes);
    form->append(part);
    return form;
}

double wholePercent(qint64 sent, qint64 total)
{
    return std::round(double(sent) / double(total) * 100.0); // halves away from zero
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

QCoro::Task<ApiResult> BasicApiProvider::jsonApi(QString path, QString method,
                                                 nlohmann::ordered_json body, bool useToken)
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
    request.setHeader(QNetworkRequest::ContentLengthHeader, encoded.size());

    NamPointer nam(new QNetworkAccessManager);
    ReplyPointer reply(nam->sendCustomRequest(request, method.toLatin1(), encoded));
    co_await reply.get();
    co_return readReply(*reply, useToken);
}

QCoro::Task<ApiResult> BasicApiProvider::formApi(QString path, QByteArray bytes,
                                                 QPointer<GlobalController> progress)
{
    QNetworkRequest request = commandRequest(path);
    setBearerToken(request);

    NamPointer nam(new QNetworkAccessManager);
    auto form = mediaFileForm(std::move(bytes));
    ReplyPointer reply(nam->post(request, form.get()));
    form.release()->setParent(reply.get());
    QObject::connect(reply.get(), &QNetworkReply::uploadProgress, reply.get(),
                     [progress](qint64 sent, qint64 total) {
                         if (progress && total > 0)
                             progress->setUploadPercent(wholePercent(sent, total));
                     });
    co_await reply.get();
    co_return readReply(*reply, /*sentWithToken=*/true);
}
