/*
 * Holds a form's list of stored file names and its uploading flag, and signals their changes. A
 * removal asked for by the user runs from confirmRemoval through askThenRemove to removeAt. The
 * list can change while the dialog is open, so the index and the name are both checked again after
 * the answer.
 */
#include "multiUploadTarget.h"

#include "app/lockedFiles/widgets/confirmationService.h"

#include <QCoro/QCoroTask>
#include <QPointer>

namespace {
QCoro::Task<> askThenRemove(QPointer<MultiUploadTarget> target, QString name, int index)
{
    const bool yes = co_await ConfirmationService::instance()->confirm(
        QStringLiteral("Delete"), QStringLiteral("You won't be able to revert this!"),
        ConfirmationRequest::Style::Delete);
    // The list may have moved meanwhile: only the entry asked about goes.
    if (yes && target && index < target->proofMedia().size() &&
        target->proofMedia().at(index) == name)
        target->removeAt(index);
}
} // namespace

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
    // Repeated names are kept, so the list always changes and the signal needs no comparison.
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

void MultiUploadTarget::confirmRemoval(int index)
{
    if (index < 0 || index >= m_proofMedia.size())
        return;
    // The name is copied now. If entry 1 of a, b, c is asked about and a leaves meanwhile, place 1
    // holds c, not b, and nothing is removed.
    askThenRemove(this, m_proofMedia.at(index), index);
}

void MultiUploadTarget::removeAt(int index)
{
    if (index < 0 || index >= m_proofMedia.size())
        return;
    m_proofMedia.removeAt(index);
    emit proofMediaChanged();
}
