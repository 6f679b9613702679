/*
 * Forwards calls from QML to the free upload routines and gives the uploading ones a sink that
 * feeds their percent back into one shared value. The routines are coroutines that run on after
 * the call returns, so results reach the form through its target object and not through a return
 * value.
 */
#include "mediaUploader.h"

#include "mediaImages.h"
#include "mediaPath.h"
#include "mediaUploads.h"
#include "multiUploadTarget.h"
#include "uploadTarget.h"

#include <QPointer>
#include <QQmlEngine>

MediaUploader::MediaUploader(QObject *parent)
    : QObject(parent)
{}

MediaUploader *MediaUploader::create(QQmlEngine *engine, QJSEngine *)
{
    noteMediaImageEngine(engine);
    // Created without a parent: the QML engine takes ownership of the singleton it gets from here.
    return new MediaUploader;
}

void MediaUploader::setUploadPercent(double percent)
{
    if (m_percent == percent)
        return;
    m_percent = percent;
    emit uploadPercentChanged();
}

UploadProgress MediaUploader::progressSink()
{
    // An upload can outlive this object; the weak pointer then drops its late percents.
    return [self = QPointer<MediaUploader>(this)](double percent) {
        if (self)
            self->setUploadPercent(percent);
    };
}

QString MediaUploader::percentText(double percent)
{
    // QString::number ignores the user's locale, so 33.333 gives "33.3%" with a point everywhere.
    return QString::number(percent, 'f', 1) + QLatin1Char('%');
}

bool MediaUploader::prepareUploader(UploadTarget *target, const QString &slot,
                                    const QString &folder)
{
    // The leading :: is needed: without it the member of the same name would be found instead.
    return ::prepareUploader(target, slot, folder, progressSink());
}

void MediaUploader::uploadImage(UploadTarget *target, const QString &slot, const QString &source,
                                const QString &folder)
{
    // Any text other than "camera" counts as the gallery.
    const PhotoSource from =
        source == QLatin1String("camera") ? PhotoSource::camera : PhotoSource::gallery;
    ::uploadImage(target, slot, from, folder, progressSink());
}

void MediaUploader::removeImage(UploadTarget *target, const QString &slot)
{
    ::removeImage(target, slot);
}

void MediaUploader::uploadMultiple(MultiUploadTarget *target)
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    uploadMultipleImage(target, progressSink());
#else
    uploadMultipleFile(target, progressSink());
#endif
}

QString MediaUploader::prepareMediaPath(const QString &folder, const QString &fileName) const
{
    return ::prepareMediaPath(folder, fileName);
}
