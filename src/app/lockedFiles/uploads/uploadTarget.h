#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The image slots of a form with picture fields, and their upload state. A controller whose
// form uploads pictures owns one and hands it to the upload areas and routines.
class UploadTarget : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the form's controller")
    Q_PROPERTY(bool isFileSelected READ isFileSelected WRITE setIsFileSelected NOTIFY
                   isFileSelectedChanged)
    Q_PROPERTY(bool isFileUploading READ isFileUploading WRITE setIsFileUploading NOTIFY
                   isFileUploadingChanged)
    Q_PROPERTY(
        QString firstImageName READ firstImageName WRITE setFirstImageName NOTIFY imageNamesChanged)
    Q_PROPERTY(QString secondImageName READ secondImageName WRITE setSecondImageName NOTIFY
                   imageNamesChanged)
public:
    explicit UploadTarget(QObject *parent = nullptr);

    bool isFileSelected() const { return m_isFileSelected; }
    void setIsFileSelected(bool selected);
    bool isFileUploading() const { return m_isFileUploading; }
    void setIsFileUploading(bool uploading);
    QString firstImageName() const { return m_firstImageName; }
    void setFirstImageName(const QString &name);
    QString secondImageName() const { return m_secondImageName; }
    void setSecondImageName(const QString &name);

    // Slots by name: "firstImage" or "secondImage"; any other name is ignored (empty).
    Q_INVOKABLE QString imageName(const QString &slot) const;
    bool setImageName(const QString &slot, const QString &name);

signals:
    void isFileSelectedChanged();
    void isFileUploadingChanged();
    void imageNamesChanged();

private:
    bool m_isFileSelected = false;
    bool m_isFileUploading = false;
    QString m_firstImageName;
    QString m_secondImageName;
};
