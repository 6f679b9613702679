#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

// The outcome of one upload: the stored file name, or the failure's text (already shown).
struct StoredFile
{
    bool ok = false;
    QString fileName;
    QString errorText;
};

// Uploads bytes to "common/media/" + folder; the progress goes into the app-wide controller's
// uploadPercent (reset to 0.0 first). The stored name is the answer's "data" text.
QCoro::Task<StoredFile> serverImageUpload(QString folder, QByteArray bytes);
