#pragma once

#include "app/lockedFiles/api/basicApiProvider.h"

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

// Uploads bytes to "common/media/" + folder; progress (may be empty) hears 0.0 first, then
// the upload's percent. The stored name is the answer's "data" text.
QCoro::Task<StoredFile> serverImageUpload(QString folder, QByteArray bytes,
                                          UploadProgress progress);
