#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The list of proof pictures of a form that takes several at once (the pre-owned purchase's
// ID proofs), and whether a multiple upload runs.
class MultiUploadTarget : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the form's controller")
    Q_PROPERTY(QStringList proofMedia READ proofMedia WRITE setProofMedia NOTIFY proofMediaChanged)
    Q_PROPERTY(bool isMultiUploading READ isMultiUploading WRITE setIsMultiUploading NOTIFY
                   isMultiUploadingChanged)
public:
    explicit MultiUploadTarget(QObject *parent = nullptr);

    QStringList proofMedia() const { return m_proofMedia; }
    void setProofMedia(const QStringList &names);
    void appendProofMedia(const QString &name);
    // A proof's delete icon: after the confirmed "Delete" the entry at that place leaves the
    // list (the stored file stays; the next save sends the shorter list).
    Q_INVOKABLE void confirmRemoval(int index);
    void removeAt(int index);
    bool isMultiUploading() const { return m_isMultiUploading; }
    void setIsMultiUploading(bool uploading);

signals:
    void proofMediaChanged();
    void isMultiUploadingChanged();

private:
    QStringList m_proofMedia;
    bool m_isMultiUploading = false;
};
