#include "cartHostController.h"

#include "app/lockedFiles/forms/formAction.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formValidation.h"
#include "app/routes/navigator.h"
#include "shoppingController.h"

#include <memory>
#include <nlohmann/json.hpp>

CartHostController::CartHostController(QObject *parent)
    : ListPageController(parent)
{}

CartHostController::~CartHostController() = default;

ShoppingController *CartHostController::cartPage() const
{
    return m_cartPage;
}

void CartHostController::attachCartPage(ShoppingController *page)
{
    m_cartPage = page;
}

bool CartHostController::openCartPage(const QString &formTitle, FormModel *itemForm)
{
    std::unique_ptr<FormModel> form(itemForm);
    Navigator *navigator = Navigator::instance();
    if (!navigator || !form)
        return false;
    QPointer<CartHostController> self(this);
    // The page only checks that it is there.
    auto *saveTrigger = new FormAction(
        [self] {
            if (self)
                innerPageValidation(*self);
        },
        form.get());
    const QVariantMap arguments{
        {QStringLiteral("formTitle"), formTitle},
        {QStringLiteral("formMode"), QStringLiteral("NEW")},
        {QStringLiteral("formFields"), QVariant::fromValue<QObject *>(form.get())},
        {QStringLiteral("saveButtonTrigger"), QVariant::fromValue<QObject *>(saveTrigger)},
        {QStringLiteral("baseController"), QVariant::fromValue<QObject *>(this)},
        {QStringLiteral("baseCart"), QVariant::fromValue<QObject *>(baseCart())}};
    FormModel *handedOver = form.release();
    if (!navigator->push(QStringLiteral("/shopping"), arguments)) {
        if (!handedOver->parent())
            delete handedOver;
        return false;
    }
    return true;
}

FormModel *CartHostController::itemForm() const
{
    return m_cartPage ? m_cartPage->formFields() : nullptr;
}

FormModel *CartHostController::sideForm() const
{
    return m_cartPage ? m_cartPage->sideFormFields() : nullptr;
}

void CartHostController::showSideForm(FormModel *form)
{
    if (!m_cartPage) {
        delete form;
        return;
    }
    m_cartPage->renewSideFormKey();
    m_cartPage->setSideFormFields(form);
    m_cartPage->scaffoldKey()->openEndDrawer();
}

void CartHostController::finishCartSave()
{
    if (CartListModel *cart = baseCart())
        cart->clear();
    if (m_cartPage)
        m_cartPage->closeAfterSave();
}

void CartHostController::setSideBarTitle(const QString &title)
{
    if (title == m_sideBarTitle)
        return;
    m_sideBarTitle = title;
    emit sideBarTitleChanged();
}

void CartHostController::setSideBarSaveBtn(const QString &label)
{
    if (label == m_sideBarSaveBtn)
        return;
    m_sideBarSaveBtn = label;
    emit sideBarSaveBtnChanged();
}

nlohmann::ordered_json CartHostController::sideFormValues(const FormModel &form)
{
    nlohmann::ordered_json values = form.heldValuesJson();
    for (const FormField *f : form.fields()) {
        const std::string key = f->key().toStdString();
        if (f->kind() == FieldKind::typeAhead && values.contains(key)) {
            const QVariant value = f->value();
            values[key] =
                value.isNull() || !value.isValid() ? std::string() : value.toString().toStdString();
        }
    }
    return values;
}
