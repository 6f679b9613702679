#include "mediaUploader.h"

#include "mediaImages.h"
#include "mediaPath.h"
#include "mediaUploads.h"
#include "multiUploadTarget.h"
#include "uploadTarget.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/listPage/appGlobal.h"

#include <QQmlEngine>

MediaUploader::MediaUploader(QObject *parent)
    : QObject(parent)
{
    if (GlobalController *global = appGlobal())
        connect(global, &GlobalController::uploadPercentChanged, this,
                &MediaUploader::uploadPercentChanged);
}

MediaUploader *MediaUploader::create(QQmlEngine *engine, QJSEngine *)
{
    noteMediaImageEngine(engine);
    return new MediaUploader;
}

double MediaUploader::uploadFraction() const
{
    const GlobalController *global = appGlobal();
    return global ? global->uploadPercent() / 100.0 : 0.0;
}

QString MediaUploader::uploadPercentText() const
{
    const GlobalController *global = appGlobal();
    return percentText(global ? global->uploadPercent() : 0.0);
}

QString MediaUploader::percentText(double percent)
{
    return QString::number(percent, 'f', 1) + QLatin1Char('%');
}

bool MediaUploader::prepareUploader(UploadTarget *target, const QString &slot,
                                    const QString &folder)
{
    return ::prepareUploader(target, slot, folder);
}

void MediaUploader::uploadImage(UploadTarget *target, const QString &slot, const QString &source,
                                const QString &folder)
{
    const PhotoSource from =
        source == QLatin1String("camera") ? PhotoSource::camera : PhotoSource::gallery;
    ::uploadImage(target, slot, from, folder);
}

void MediaUploader::removeImage(UploadTarget *target, const QString &slot)
{
    ::removeImage(target, slot);
}

void MediaUploader::uploadMultiple(MultiUploadTarget *target)
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    uploadMultipleImage(target);
#else
    uploadMultipleFile(target);
#endif
}

QString MediaUploader::prepareMediaPath(const QString &folder, const QString &fileName) const
{
    return ::prepareMediaPath(folder, fileName);
}
