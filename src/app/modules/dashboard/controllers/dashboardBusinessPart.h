#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class FormModel;
class UploadTarget;

// The settings panel's two forms over the shop's business record, "Business Info" (with the
// logo's upload state) and "Presets Info", and their one save.
class DashboardBusinessSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by DashboardController")
    // The business logo's upload state (firstImageName, isFileSelected, isFileUploading).
    Q_PROPERTY(UploadTarget *logoUpload READ logoUpload CONSTANT)

public:
    explicit DashboardBusinessSettings(QObject *parent = nullptr);

    Q_INVOKABLE void businessInfoDisplay();
    Q_INVOKABLE void softwarePresetDisplay();
    // Validates the open form of that kind ("Business" or "Presets") and saves it.
    QCoro::Task<> saveBusinessInfo(QString kind);

    UploadTarget *logoUpload() const { return m_logo; }
    // The form opened last (null once its page closed).
    FormModel *openForm() const;

private:
    void openBusinessForm(const QString &kind, FormModel *form, const QString &title);

    UploadTarget *m_logo;
    QPointer<FormModel> m_openForm;
    QString m_openFormKind;
};
