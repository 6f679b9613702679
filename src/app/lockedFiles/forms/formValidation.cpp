/*
 * Routes the opening and saving of forms: on a list page by the selected tab, on a single-form
 * page to its one form. Both save routines stop without saving when there is no form or a field
 * fails validation.
 */
#include "formValidation.h"

#include "app/lockedFiles/listPage/listPageController.h"
#include "formModel.h"

SingleFormController::SingleFormController(QObject *parent)
    : QObject(parent)
    , m_form(new FormModel(this))
{}

SingleFormController::~SingleFormController() = default;

void SingleFormController::submit()
{
    outerPageValidation(*this);
}

void prepareInputForm(ListPageController &controller, const QString &formMode,
                      const QString &editReference)
{
    controller.setFormEditReference(QStringLiteral("0"));
    // Tabs count from 0, so index 0 opens myFormTab1; an index outside 0 to 2 opens nothing but
    // has already put the edit reference back to "0".
    switch (controller.selectedTab()) {
    case 0:
        controller.myFormTab1(formMode, editReference);
        break;
    case 1:
        controller.myFormTab2(formMode, editReference);
        break;
    case 2:
        controller.myFormTab3(formMode, editReference);
        break;
    default:
        break;
    }
}

void innerPageValidation(ListPageController &controller)
{
    FormModel *form = controller.currentForm();
    if (!form || !form->validate())
        return;
    if (controller.selectedTab() == 0)
        controller.saveFormData1();
    else
        controller.saveFormData2();
}

void outerPageValidation(SingleFormController &controller)
{
    FormModel *form = controller.builderFormKey();
    if (form && form->validate())
        controller.saveFormData();
}
