/*
 * Runs the page that hosts one form for adding or editing. The caller passes the form and its save
 * and delete actions to start(), which must come first; save() and askDelete() then only trigger
 * those actions. The busy flag belongs to the shared GlobalController, so work elsewhere in the
 * app blocks these buttons too.
 */
#include "commonAreaController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/appState/unsavedWork.h"
#include "app/lockedFiles/forms/formAction.h"
#include "app/lockedFiles/forms/formFocus.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/listPage/formPages.h"
#include "app/lockedFiles/widgets/confirmationService.h"

CommonAreaController::CommonAreaController(QObject *parent)
    : QObject(parent)
    , m_global(appGlobal())
{
    if (m_global) {
        connect(m_global, &GlobalController::isProcessingChanged, this,
                &CommonAreaController::isProcessingChanged);
    }
}

CommonAreaController::~CommonAreaController()
{
    // The check registered in start() is tied to this object, so it has to go along with it.
    UnsavedWork::instance().unwatch(this);
}

void CommonAreaController::start(const QVariantMap &arguments)
{
    if (arguments.isEmpty()) {
        FormPages::current().close();
        return;
    }
    m_arguments = arguments;
    m_formTitle = arguments.value(QStringLiteral("formTitle")).toString();
    m_formMode = arguments.value(QStringLiteral("formMode")).toString();
    // The cast gives null for a missing argument or another type, hence the null checks on the
    // form further down.
    m_form =
        qobject_cast<FormModel *>(arguments.value(QStringLiteral("formFields")).value<QObject *>());
    m_saveButtonTrigger = qobject_cast<FormAction *>(
        arguments.value(QStringLiteral("saveButtonTrigger")).value<QObject *>());
    m_triggerConfirmBox = qobject_cast<FormAction *>(
        arguments.value(QStringLiteral("deleteButtonTrigger")).value<QObject *>());
    m_showDelete = arguments.value(QStringLiteral("showDelete"), true).toBool();
    // "EDIT" with the title "Brand" gives "Edit Brand"; each other mode, even an empty one, gives
    // "New Brand".
    m_pageTitle =
        (m_formMode == QLatin1String("EDIT") ? QStringLiteral("Edit ") : QStringLiteral("New ")) +
        m_formTitle;
    if (m_form) {
        m_form->setParent(this); // the form lives as long as its page
        // What is typed from here on is lost with the app: the window asks before it closes.
        m_form->markUnchanged();
        UnsavedWork::instance().watch(this, [form = m_form] { return form && form->hasChanges(); });
    }
    if (m_global) {
        // Renewed before it is read below, so the form gets the new key.
        m_global->renewGlobalFormKey();
        if (m_form)
            m_form->setFormKey(m_global->globalFormKey());
    }
    // A flag left set by earlier work would make save() and askDelete() do nothing.
    releaseBusyFlag();
    emit started();
}

bool CommonAreaController::pageShown()
{
    releaseBusyFlag();
    return focusFirstField(m_form);
}

void CommonAreaController::save()
{
    if (isProcessing() || !m_saveButtonTrigger)
        return;
    m_saveButtonTrigger->trigger();
}

void CommonAreaController::askDelete()
{
    if (showsDeleteButton() && !isProcessing())
        confirmDelete();
}

QCoro::Task<> CommonAreaController::confirmDelete()
{
    // The page may be destroyed while the dialog is open; this pointer then turns null, and the
    // check after the wait skips the action.
    QPointer<CommonAreaController> self(this);
    const bool yes = co_await ConfirmationService::instance()->confirm(
        QStringLiteral("Delete"), QStringLiteral("You won't be able to revert this!"),
        ConfirmationRequest::Style::Delete);
    if (yes && self && self->m_triggerConfirmBox)
        self->m_triggerConfirmBox->trigger();
}

bool CommonAreaController::showsDeleteButton() const
{
    return m_formMode == QLatin1String("EDIT") && m_showDelete;
}

bool CommonAreaController::isProcessing() const
{
    return m_global && m_global->isProcessing();
}

void CommonAreaController::releaseBusyFlag()
{
    if (m_global)
        m_global->setIsProcessing(false);
}
