#pragma once

#include "app/lockedFiles/api/basicApiProvider.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

class UploadTarget;
class MultiUploadTarget;

// The pick-and-upload routines of image fields. Each keeps its target's flags straight on
// every way out (nothing picked, refused, failed, target gone). progress receives the
// running upload's percent (may be empty). A picked file that goes unchanged is size-checked
// before it is read; a picked file that is no image is never sent ("Not an Image").

enum class PhotoSource { camera, gallery };

// Starts a pick-and-upload for the slot ("firstImage", "secondImage"). On macOS and Windows
// this opens the file dialog at once and gives false; elsewhere it gives true and the caller
// shows the "Upload Media" sheet, whose choices run uploadImage. A second press while the
// target uploads is ignored (false).
bool prepareUploader(UploadTarget *target, const QString &slot, const QString &folder,
                     UploadProgress progress = {});

// One photo from the camera or one picture from the device, narrowed to the folder's width.
QCoro::Task<> uploadImage(QPointer<UploadTarget> target, QString slot, PhotoSource source,
                          QString folder, UploadProgress progress = {});
// One image file from the file dialog, re-encoded by its size.
QCoro::Task<> uploadFile(QPointer<UploadTarget> target, QString slot, QString folder,
                         UploadProgress progress = {});

// Forgets the slot's file (the stored file stays on the server).
void removeImage(UploadTarget *target, const QString &slot);

// The ID-proof pictures of a form, uploaded in order to "documents" and appended to
// proofMedia. uploadMultipleImage narrows each to 800 pixels (phones); uploadMultipleFile
// re-encodes each by its size and warns "No Media Selected" when the dialog is cancelled.
QCoro::Task<> uploadMultipleImage(QPointer<MultiUploadTarget> target, UploadProgress progress = {});
QCoro::Task<> uploadMultipleFile(QPointer<MultiUploadTarget> target, UploadProgress progress = {});
