// The business settings and presets forms of the settings panel, and their save.
#include "dashboardBusinessPart.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/formAction.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/listPage/formPages.h"
#include "app/lockedFiles/uploads/uploadTarget.h"
#include "businessForms.h"
#include "sharedFormActions.h"

#include <nlohmann/json.hpp>

// The logo state is made once and owned by this object; both the form and the save read the same
// one.
DashboardBusinessSettings::DashboardBusinessSettings(QObject *parent)
    : QObject(parent)
    , m_logo(new UploadTarget(this))
{}

FormModel *DashboardBusinessSettings::openForm() const
{
    return m_openForm;
}

// The logo state is reset and refilled before the form is built, because businessInfoForm is
// handed that state. With no business record nothing opens and the logo state stays as it was.
void DashboardBusinessSettings::businessInfoDisplay()
{
    GlobalController *app = appGlobal();
    if (!app || !app->currentBusiness())
        return;
    // Each opening starts from the record: a logo uploaded but not saved is dropped.
    firstImageRemoveAction(m_logo);
    const QString logo = QString::fromStdString(app->currentBusiness()->profileImage);
    // A name of spaces only counts as no logo, so the state stays as the removal left it.
    if (!logo.trimmed().isEmpty()) {
        m_logo->setFirstImageName(logo);
        m_logo->setIsFileSelected(true);
    }
    FormModel *form = businessForms::businessInfoForm(*app->currentBusiness(), m_logo, this);
    if (FormField *logoField = form->field(QStringLiteral("profileImage"))) {
        // With this as the context, the connection ends when either the field or this object is
        // destroyed, so the lambda cannot run with a dead m_logo.
        connect(logoField, &FormField::uploadRequested, this,
                [this] { profilePictureUploadAction(m_logo); });
    }
    openBusinessForm(businessForms::business, form, QStringLiteral("Business Info"));
}

void DashboardBusinessSettings::softwarePresetDisplay()
{
    GlobalController *app = appGlobal();
    if (!app || !app->currentBusiness())
        return;
    openBusinessForm(businessForms::presets,
                     businessForms::presetsInfoForm(*app->currentBusiness(), this),
                     QStringLiteral("Presets Info"));
}

// Both forms are created with this object as parent, so a parent that is still this means no page
// adopted the form. The old form must be deleted before m_openForm is overwritten, or it would
// stay until this object dies. A form already destroyed reads as null through the QPointer and is
// skipped.
void DashboardBusinessSettings::openBusinessForm(const QString &kind, FormModel *form,
                                                 const QString &title)
{
    // A form that no page took (its page could not open) goes with the next opening.
    if (m_openForm && m_openForm->parent() == this)
        delete m_openForm.data();
    m_openForm = form;
    // The kind is kept beside the form so that a save asked for the other kind is refused.
    m_openFormKind = kind;
    // The actions live with the form, which lives with its page.
    auto *save = new FormAction([this, kind] { saveBusinessInfo(kind); }, form);
    auto *noDelete = new FormAction({}, form);
    FormPages::current().open(
        {{QStringLiteral("formTitle"), title},
         {QStringLiteral("formMode"), QStringLiteral("EDIT")},
         {QStringLiteral("formFields"), QVariant::fromValue<QObject *>(form)},
         {QStringLiteral("saveButtonTrigger"), QVariant::fromValue<QObject *>(save)},
         {QStringLiteral("showDelete"), false},
         {QStringLiteral("deleteButtonTrigger"), QVariant::fromValue<QObject *>(noDelete)}});
}

// Checks the form, sends the record, then closes the page and reloads. The kind is taken by value
// because a reference could dangle once the coroutine suspends. After the await no member of this
// object is used, only locals and globals.
QCoro::Task<> DashboardBusinessSettings::saveBusinessInfo(QString kind)
{
    QPointer<GlobalController> app = appGlobal();
    QPointer<FormModel> form = m_openForm;
    if (!app)
        co_return;
    // The tests run left to right, so validate() runs only on a live form of the right kind with a
    // business record present. Clearing the flag keeps one raised earlier from staying on after a
    // refusal.
    if (!form || m_openFormKind != kind || !app->currentBusiness() || !form->validate()) {
        app->setIsProcessing(false);
        co_return;
    }
    const std::optional<nlohmann::ordered_json> data =
        businessForms::formData(*form, kind, m_logo->firstImageName());
    // No data means no request: the form stays open with its input.
    if (!data) {
        myMaterialBanner(QStringLiteral("Invalid Number"), QStringLiteral("error"));
        app->setIsProcessing(false);
        co_return;
    }
    app->setIsProcessing(true);
    const ApiResult result = co_await BasicApiProvider::jsonApi(
        QStringLiteral("common/updateOne"), QStringLiteral("PUT"),
        businessForms::saveBody(kind, *data, app->currentBusiness()->id), true);
    // The global controller may have been destroyed while the request was under way; the QPointer
    // is then null.
    if (!app)
        co_return;
    // On a failed request the page stays open with what was typed, and only the processing flag is
    // cleared.
    if (result) {
        FormPages::current().close();
        myMaterialBanner(result.answer(), QStringLiteral("success"));
        // The whole client takes the new settings: business record, menu, catalogue lists.
        app->startFetchInitData();
    }
    app->setIsProcessing(false);
}
