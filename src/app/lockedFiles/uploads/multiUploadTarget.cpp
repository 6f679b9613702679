#include "multiUploadTarget.h"

MultiUploadTarget::MultiUploadTarget(QObject *parent)
    : QObject(parent)
{}

void MultiUploadTarget::setProofMedia(const QStringList &names)
{
    if (m_proofMedia == names)
        return;
    m_proofMedia = names;
    emit proofMediaChanged();
}

void MultiUploadTarget::appendProofMedia(const QString &name)
{
    m_proofMedia.append(name);
    emit proofMediaChanged();
}

void MultiUploadTarget::setIsMultiUploading(bool uploading)
{
    if (m_isMultiUploading == uploading)
        return;
    m_isMultiUploading = uploading;
    emit isMultiUploadingChanged();
}
