/*
 * Sends one file and turns the server's answer into a StoredFile, where ok is true only with a
 * non-empty name.
 */
#include "serverImageUpload.h"

#include "app/lockedFiles/api/apiLog.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include <nlohmann/json.hpp>

QCoro::Task<StoredFile> serverImageUpload(QString folder, QByteArray bytes, UploadProgress progress)
{
    // Clears the percent left by an earlier upload before the first byte goes out.
    if (progress)
        progress(0.0);
    const ApiResult result = co_await BasicApiProvider::formApi(
        QStringLiteral("common/media/") + folder, std::move(bytes), progress);
    if (!result)
        co_return StoredFile{false, {}, result.errorText()};

    const auto &answer = result.answer();
    const auto data = answer.find("data");
    // The order matters: find gives end() when the key is absent, and get<std::string>() throws on
    // a value that is not text.
    if (data == answer.end() || !data->is_string() || data->get<std::string>().empty()) {
        qCDebug(lcApi) << "media upload answer: \"data\" is not a file name";
        const QString text = QStringLiteral("Could not read the server's answer");
        myMaterialBanner(text, QStringLiteral("error"));
        co_return StoredFile{false, {}, text};
    }
    co_return StoredFile{true, QString::fromStdString(data->get<std::string>()), {}};
}
