#pragma once

#include "multiUploadTarget.h"
#include "uploadTarget.h"

#include "app/lockedFiles/api/basicApiProvider.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The upload routines as the upload areas call them, and the shared progress they show:
// the latest upload's percent, whichever form started it.
class MediaUploader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The running upload's progress, 0 to 1, and as text ("57.0%").
    Q_PROPERTY(double uploadFraction READ uploadFraction NOTIFY uploadPercentChanged)
    Q_PROPERTY(QString uploadPercentText READ uploadPercentText NOTIFY uploadPercentChanged)
public:
    explicit MediaUploader(QObject *parent = nullptr);
    static MediaUploader *create(QQmlEngine *engine, QJSEngine *);

    double uploadFraction() const { return m_percent / 100.0; }
    QString uploadPercentText() const { return percentText(m_percent); }
    double uploadPercent() const { return m_percent; }
    void setUploadPercent(double percent);
    // Where the routines started here send their progress; safe after this object is gone.
    UploadProgress progressSink();
    // "57.0%" for 57: one fractional digit.
    static QString percentText(double percent);

    // True when the caller is to show the "Upload Media" sheet (see prepareUploader).
    Q_INVOKABLE bool prepareUploader(UploadTarget *target, const QString &slot,
                                     const QString &folder);
    // source: "camera" or "gallery" (the sheet's two choices).
    Q_INVOKABLE void uploadImage(UploadTarget *target, const QString &slot, const QString &source,
                                 const QString &folder);
    Q_INVOKABLE void removeImage(UploadTarget *target, const QString &slot);
    // The multiple upload of this build's platform.
    Q_INVOKABLE void uploadMultiple(MultiUploadTarget *target);
    Q_INVOKABLE QString prepareMediaPath(const QString &folder, const QString &fileName) const;

signals:
    void uploadPercentChanged();

private:
    double m_percent = 0.0;
};
