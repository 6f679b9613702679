/*
 * Holds a form's two image names and two upload flags, and signals only real changes, so writing
 * the value already held ends there. The named setters and the writes by slot share one path,
 * setImageName, and both names share one signal.
 */
#include "uploadTarget.h"

#include "uploadRules.h"

UploadTarget::UploadTarget(QObject *parent)
    : QObject(parent)
{}

void UploadTarget::setIsFileSelected(bool selected)
{
    if (m_isFileSelected == selected)
        return;
    m_isFileSelected = selected;
    emit isFileSelectedChanged();
}

void UploadTarget::setIsFileUploading(bool uploading)
{
    if (m_isFileUploading == uploading)
        return;
    m_isFileUploading = uploading;
    emit isFileUploadingChanged();
}

void UploadTarget::setFirstImageName(const QString &name)
{
    setImageName(UploadRules::firstImageSlot, name);
}

void UploadTarget::setSecondImageName(const QString &name)
{
    setImageName(UploadRules::secondImageSlot, name);
}

QString UploadTarget::imageName(const QString &slot) const
{
    if (slot == UploadRules::firstImageSlot)
        return m_firstImageName;
    if (slot == UploadRules::secondImageSlot)
        return m_secondImageName;
    return {};
}

bool UploadTarget::setImageName(const QString &slot, const QString &name)
{
    QString *stored = slot == UploadRules::firstImageSlot    ? &m_firstImageName
                      : slot == UploadRules::secondImageSlot ? &m_secondImageName
                                                             : nullptr;
    // An unknown slot changes nothing and gives false. A known one gives true even when the name
    // was already stored, so true does not mean a signal went out.
    if (!stored)
        return false;
    if (*stored != name) {
        *stored = name;
        emit imageNamesChanged();
    }
    return true;
}
