#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app/lockedFiles/forms/formAction.h"
#include "app/lockedFiles/forms/formModel.h"

class GlobalController;

// The generic form page: new and edit forms of every record. The opener passes the form
// and what saving and deleting do; the page gives them a title, a busy save button and a
// confirmed delete.
//
// Arguments: "formTitle", "formMode" ("NEW" or "EDIT"), "formFields" (a FormModel),
// "saveButtonTrigger" and "deleteButtonTrigger" (FormActions), "showDelete".
class CommonAreaController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY started)
    Q_PROPERTY(QString formTitle READ formTitle NOTIFY started)
    Q_PROPERTY(QString formMode READ formMode NOTIFY started)
    Q_PROPERTY(FormModel *formFields READ formFields NOTIFY started)
    Q_PROPERTY(bool showDelete READ showDelete NOTIFY started)
    // The delete action is offered: an EDIT form with "showDelete".
    Q_PROPERTY(bool showsDeleteButton READ showsDeleteButton NOTIFY started)
    // A save or delete is running: the save button shows a spinner and ignores presses.
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY isProcessingChanged)

public:
    explicit CommonAreaController(QObject *parent = nullptr);
    ~CommonAreaController() override;

    // The page opened with these arguments. Without any the page closes at once. Renews the
    // shared form key, takes the form, and releases the app-wide busy flag (once per
    // opening, not per render, so a running save keeps its guard).
    Q_INVOKABLE void start(const QVariantMap &arguments);
    // The page is shown (opened, or again after a page on top of it closed): its first field
    // takes the focus; false when the form has none that takes typing (the page's Save then).
    Q_INVOKABLE bool pageShown();
    // The save button: ignored while a save or delete runs.
    Q_INVOKABLE void save();
    // The delete button: asks "Are you sure?" ("Delete"); the delete action runs on yes.
    Q_INVOKABLE void askDelete();

    QString pageTitle() const { return m_pageTitle; }
    QString formTitle() const { return m_formTitle; }
    QString formMode() const { return m_formMode; }
    FormModel *formFields() const { return m_form; }
    bool showDelete() const { return m_showDelete; }
    bool showsDeleteButton() const;
    bool isProcessing() const;

signals:
    void started();
    void isProcessingChanged();

private:
    QCoro::Task<> confirmDelete();
    void releaseBusyFlag();

    QPointer<GlobalController> m_global;
    QVariantMap m_arguments;
    QString m_pageTitle;
    QString m_formTitle;
    QString m_formMode = QStringLiteral("NEW");
    QPointer<FormModel> m_form;
    QPointer<FormAction> m_saveButtonTrigger;
    QPointer<FormAction> m_triggerConfirmBox;
    bool m_showDelete = true;
};
