/*
 * Carries a bill from the opening of the cart page to its saved state, for hosts that supply the
 * cart and the bill's details. openCartPage hands the item form to the page, showSideForm gives
 * that page the billing form, and saveCartBill validates, recalculates and sends it. An accepted
 * bill goes through cartBillSaved, which empties the cart, closes the page and reloads the list.
 * The page is held by a guarded pointer, so the steps that need it test for null first.
 */
#include "cartHostController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/appState/unsavedWork.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/buttonState.h"
#include "app/lockedFiles/forms/formAction.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formValidation.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/stockLines/billChecks.h"
#include "app/lockedFiles/stockLines/cartBillBody.h"
#include "app/lockedFiles/utils/gstType.h"
#include "app/lockedFiles/utils/stdText.h"
#include "app/routes/navigator.h"
#include "partyLookup.h"
#include "shoppingController.h"

#include <QTimer>
#include <memory>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
} // namespace

CartHostController::CartHostController(QObject *parent)
    : ListPageController(parent)
    , m_global(appGlobal())
    , m_party(new PartyLookup(this))
{}

CartHostController::~CartHostController() = default;

ShoppingController *CartHostController::cartPage() const
{
    return m_cartPage;
}

// The pointer clears itself when the page is destroyed, after which itemForm and sideForm return
// null.
void CartHostController::attachCartPage(ShoppingController *page)
{
    m_cartPage = page;
}

bool CartHostController::openCartPage(const QString &formTitle, FormModel *itemForm)
{
    // Owned from the first line, so the early return below also frees the form.
    std::unique_ptr<FormModel> form(itemForm);
    Navigator *navigator = Navigator::instance();
    if (!navigator || !form)
        return false;
    // The trigger belongs to the form, which the page takes, so it may outlive this host; the
    // guarded pointer turns a late call into nothing.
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
    // Released before the push, because the page may take the form during it and a second owner
    // here would delete it twice.
    FormModel *handedOver = form.release();
    if (!navigator->push(QStringLiteral("/shopping"), arguments)) {
        // After a failed push, a parent means someone already took the form. Only a form without
        // one is deleted, and its save trigger goes with it.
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
    // This call takes over the form, so with no page to pass it to, it must be deleted here.
    if (!m_cartPage) {
        delete form;
        return;
    }
    // The drawer opens last, once the new key and form are in place.
    m_cartPage->renewSideFormKey();
    m_cartPage->setSideFormFields(form);
    m_cartPage->scaffoldKey()->openEndDrawer();
}

void CartHostController::finishCartSave()
{
    // The cart is emptied even when the page is already gone, since the lines outlive the page.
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
        // Only keys the form already holds are replaced, so no field is added and the order of the
        // values stays as it was.
        if (f->kind() == FieldKind::typeAhead && values.contains(key)) {
            const QVariant value = f->value();
            values[key] =
                value.isNull() || !value.isValid() ? std::string() : value.toString().toStdString();
        }
    }
    return values;
}

// The description is taken by value because the coroutine still reads its print type after the
// wait, when the caller's copy may be gone.
QCoro::Task<> CartHostController::saveCartBill(CartBillSave save)
{
    const QString saveLabel = QStringLiteral("Save");
    FormModel *form = sideForm();
    if (!form || !form->validate()) {
        apiFailButtonWork(saveLabel);
        co_return;
    }
    prepareButtonState(QStringLiteral("loading"));
    const Json values = sideFormValues(*form);
    if (save.totalsBeforeChecks)
        save.recalculate();
    // The party's refusal comes first; the bill's own check runs only when the party has none and
    // the host gave one.
    std::optional<QString> refusal = m_party->refusal();
    if (!refusal && save.refusal)
        refusal = save.refusal(values);
    if (refused(refusal)) {
        apiFailButtonWork(saveLabel);
        co_return;
    }
    // The totals are computed once on the way to sending, either before the checks or here, and
    // always before the body is built from them.
    if (!save.totalsBeforeChecks)
        save.recalculate();
    const Json body = cartBillBody(save.parts(values));
    const auto email = values.find("memberEmail");
    // A missing, blank or non-text email becomes an invalid variant rather than an empty string.
    const QVariant useEmail = email != values.end() && email->is_string() && !isBlankJson(*email)
                                  ? QVariant(textOf(email->get<std::string>()))
                                  : QVariant();

    QPointer<CartHostController> self(this);
    // The window waits for the bill's answer before the app ends: a sent bill is never left
    // unknown.
    const UnsavedWork::SaveInFlight saving;
    const ApiResult result =
        co_await BasicApiProvider::jsonApi(save.command, QStringLiteral("POST"), body, true);
    // The host may have been destroyed during the wait, so no member may be touched before this
    // test.
    if (!self)
        co_return;
    if (!result) {
        // The lines the refusal names (units sold meanwhile) are marked; the others stay as
        // they were, so the cashier sees which to take out.
        if (!result.startedSignOut())
            baseCart()->markRefusedLines(result.errorText());
        apiFailButtonWork(saveLabel);
        co_return;
    }
    cartBillSaved(result.answer(), save.printType, useEmail);
}

void CartHostController::cartBillSaved(const Json &answer, const QString &printType,
                                       const QVariant &useEmail)
{
    prepareButtonState(QStringLiteral("success"));
    finishCartSave();
    myMaterialBanner(answer, QStringLiteral("success"));
    if (!printType.isEmpty()) {
        // The id is looked up only inside an object, because value() throws on other JSON types. A
        // missing or non-text id leaves selectedId invalid, and the print page is still pushed.
        const auto data = answer.find("data");
        const Json id =
            data != answer.end() && data->is_object() ? data->value("_id", Json()) : Json();
        const QVariantMap arguments{
            {QStringLiteral("selectedId"),
             id.is_string() ? QVariant(textOf(id.get<std::string>())) : QVariant()},
            {QStringLiteral("selectedType"), printType},
            {QStringLiteral("useEmail"), useEmail}};
        // The timer is bound to this host, so destroying the host within the delay cancels the
        // print page. The arguments are copied because the locals are gone by then.
        QTimer::singleShot(printDelay, this, [arguments] {
            if (Navigator *navigator = Navigator::instance())
                navigator->push(QStringLiteral("/print"), arguments);
        });
    }
    // The reload starts at once and does not wait for the print page.
    resetThenFetchNewData(*this, selectedTab(), QStringLiteral("Server"));
}

QString CartHostController::billGstType(const Json &values) const
{
    const auto &business = m_global ? m_global->currentBusiness() : std::nullopt;
    const QString shopState = business ? textOf(business->state) : QString();
    const auto state = values.find("memberState");
    const QString partyState =
        state != values.end() && state->is_string() ? textOf(state->get<std::string>()) : QString();
    // The party's state goes first and the shop's second; either is empty text when unknown.
    return gstType(partyState, shopState);
}
