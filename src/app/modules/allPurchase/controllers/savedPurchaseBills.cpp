// The saved bills of the purchase page: a bill's body, its edit form (whose delete cancels
// the bill), a unit added later and a unit taken out.
#include "allPurchaseController.h"

#include "app/dataModels/purchaseInvoice.h"
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/stockLines/billChecks.h"
#include "app/lockedFiles/stockLines/cartLineSplit.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/stdText.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "modelPickerEntry.h"
#include "purchaseBillBodies.h"
#include "purchaseRows.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::ProductModel;
using kovanta::records::PurchaseInvoice;

const QString post = QStringLiteral("POST");
const QString modifyPurchase = QStringLiteral("custom/modifyPurchase");
const QString cancelPurchaseInvoice = QStringLiteral("custom/cancelPurchaseInvoice");

// The field's value as the form holds it: a date as "y-MM-dd", not as shown.
QString textIn(const FormModel &form, const char *key)
{
    // A key the form does not have reads as an empty text, the same as a field left blank.
    const FormField *f = form.field(QString::fromLatin1(key));
    return f ? f->value().toString() : QString();
}

std::vector<std::string> unitIds(const PurchaseInvoice &bill)
{
    std::vector<std::string> ids;
    ids.reserve(bill.stock.size());
    for (const auto &line : bill.stock)
        ids.push_back(line.id);
    return ids;
}
} // namespace

// Null when the first tab has no records or the bill is not among them. The pointer is only
// borrowed from the list: copy what is needed before anything that lets the list reload, such as a
// co_await.
const PurchaseInvoice *AllPurchaseController::loadedBill(const QString &billId) const
{
    const auto *bills = recordsOf<PurchaseInvoice>(0);
    return bills ? bills->findById(billId) : nullptr;
}

QVariantMap AllPurchaseController::billBody(const QString &billId) const
{
    const PurchaseInvoice *bill = loadedBill(billId);
    return bill ? purchaseBillBody(*bill) : QVariantMap();
}

void AllPurchaseController::myFormInvoice(const QString &billId)
{
    // Reset before the lookup, so an early return does not leave the reference on a record edited
    // earlier.
    setFormEditReference(QStringLiteral("0"));
    const PurchaseInvoice *bill = loadedBill(billId);
    if (!bill)
        return; // the bill has left the list: nothing to edit
    // A date that cannot be read leaves the field empty, and as the field is required the user has
    // to pick one.
    const std::optional<QDateTime> day = readServerDate(textOf(bill->invDate.toString()));
    const CellSpans half = CellSpans::of(12, 6, 6);
    auto *form = new FormModel;
    form->add(field(QStringLiteral("invDate"), QStringLiteral("Purchase Date"), FieldKind::date)
                  .withValue(day ? myDateForInput(*day) : QString())
                  .required()
                  .span(half));
    form->add(field(QStringLiteral("invNumber"), QStringLiteral("Invoice #"))
                  .withHint(QStringLiteral("-"))
                  .withValue(textOf(bill->invNumber))
                  .required()
                  .set(QStringLiteral("capitalise"), true)
                  .span(half));
    form->add(moneyField(QStringLiteral("invDiscount"), QStringLiteral("Discount - If Any"))
                  .withValue(decimalText(bill->invDiscount))
                  .span(half));
    form->add(moneyField(QStringLiteral("invAddCharges"), QStringLiteral("Charges - If Any"))
                  .withValue(decimalText(bill->invAddCharges))
                  .span(half));

    // What the cancel sends is taken now: the rows may reload while the form is open.
    const std::vector<std::string> stockIds = unitIds(*bill);
    const std::string transactionId = bill->transaction.id;
    // The callbacks below may run after the controller is destroyed. The QPointer is null by then,
    // and they do nothing.
    QPointer<AllPurchaseController> self(this);
    RecordFormOptions options;
    options.right = FormRight::edit;
    options.fillFromRecord = false; // the form's start values are its own
    options.formTitle = QStringLiteral("Purchase Invoice");
    // Deleting here cancels the whole bill, so one unit that has left the stock is enough to hide
    // the button.
    options.showDelete = allUnitsInStock(*bill);
    // The subtotal is copied at opening, so the discount check does not need the bill to be still
    // in the list when the user saves.
    options.save = [self, subTotal = bill->finalSubTotal] {
        if (self)
            self->saveInvoiceEdit(subTotal);
    };
    options.remove = [self, billId, stockIds, transactionId] {
        if (self)
            submitFormData(self.data(), 0, cancelPurchaseInvoice, post,
                           invoiceCancelBody(billId, stockIds, transactionId));
    };
    openRecordForm(0, QStringLiteral("EDIT"), billId, form, std::move(options));
}

void AllPurchaseController::saveInvoiceEdit(double subTotal)
{
    const FormModel *form = currentForm();
    if (!form)
        return;
    // An amount that gives no number counts as 0 in this check, and a refusal ends the save before
    // anything is sent. The body below takes the fields' own texts, not these numbers.
    if (refused(billDiscountRefusal(
            subTotal, form->checkedNumber(QStringLiteral("invAddCharges")).value_or(0),
            form->checkedNumber(QStringLiteral("invDiscount")).value_or(0))))
        return;
    const InvoiceEditTexts texts{textIn(*form, "invDate"), textIn(*form, "invNumber"),
                                 textIn(*form, "invDiscount"), textIn(*form, "invAddCharges")};
    submitFormData(this, selectedTab(), modifyPurchase, post,
                   invoiceEditBody(formEditReference(), texts));
}

void AllPurchaseController::removeUnitLine(const QString &billId, const QString &lineId)
{
    confirmLineRemoval(billId, lineId);
}

// The ids are taken by value because the coroutine goes on after its caller has returned, when
// references to the caller's strings could be dangling.
QCoro::Task<> AllPurchaseController::confirmLineRemoval(QString billId, QString lineId)
{
    const PurchaseInvoice *bill = loadedBill(billId);
    // m_lineRemoving covers the time the question is open, and isProcessing() a request already
    // running. Either one makes a second press do nothing.
    if (!bill || m_lineRemoving || (m_global && m_global->isProcessing()))
        co_return;
    const auto line = std::find_if(bill->stock.begin(), bill->stock.end(),
                                   [&](const auto &unit) { return textOf(unit.id) == lineId; });
    if (line == bill->stock.end())
        co_return;
    // The same function names the row's button, so the question carries the button's words, judged
    // again on the unit's present status.
    const QString action =
        purchaseLineDeleteTooltip(bill->stock.size(), allUnitsInStock(*bill), line->currentStatus);
    if (action.isEmpty())
        co_return; // the unit has left the stock: it stays on the bill
    // The bill's only unit goes with the bill.
    const bool onlyLine = bill->stock.size() < 2;
    // Built before the question is asked: bill and line point into the list, which may reload
    // while the dialog waits. onlyLine is kept as well, so that body and address stay a pair: a
    // bill with 1 unit sends the cancel, one with 2 sends the line delete.
    const Json body = onlyLine ? invoiceCancelBody(billId, {line->id}, bill->transaction.id)
                               : lineDeleteBody(billId, lineId);
    m_lineRemoving = true;
    QPointer<AllPurchaseController> self(this);
    const bool yes = co_await ConfirmationService::instance()->confirm(
        action, QStringLiteral("You won't be able to revert this!"),
        ConfirmationRequest::Style::Delete);
    // Each co_await may outlast the controller, so self is tested after both of them, before any
    // member is touched.
    if (!self)
        co_return;
    if (yes) {
        co_await submitFormData(this, 0, onlyLine ? cancelPurchaseInvoice : modifyPurchase, post,
                                body);
        if (!self)
            co_return;
    }
    // Reached after a "no" as well as after the request, whatever its result, so the next removal
    // can start.
    m_lineRemoving = false;
}

void AllPurchaseController::addItemLater(const QString &billId)
{
    setFormEditReference(QStringLiteral("0"));
    if (!loadedBill(billId))
        return;
    QPointer<AllPurchaseController> self(this);
    RecordFormOptions options;
    options.right = FormRight::edit;
    options.showDelete = false;
    // The delete button is hidden here, so the handler has nothing to do.
    options.remove = [] {};
    options.formTitle = QStringLiteral("Purchase Item");
    options.trimmedFields = {QStringLiteral("sku")};
    options.save = [self] {
        if (self)
            self->saveLaterUnit();
    };
    if (!openRecordForm(0, QStringLiteral("NEW"), QString(), makeItemForm(), std::move(options)))
        return;
    // The form opens as "NEW" without a record id, so the bill is noted here, after the opening
    // has succeeded. saveLaterUnit reads it to tell which bill gets the unit.
    setFormEditReference(billId);
}

QCoro::Task<> AllPurchaseController::saveLaterUnit()
{
    FormModel *form = currentForm();
    if (!form || (m_global && m_global->isProcessing()))
        co_return;
    // A colour of an earlier model is no pick for this one.
    FormField *colour = form->field(QStringLiteral("pcolor"));
    // Has to come before validate(), so that the checks see the field as it is after the clearing.
    clearUnlistedValue(colour);
    if (!form->validate())
        co_return;
    // The unit is built from the model record, not from the picker's text. Without a model that
    // matches the form, nothing is sent.
    const ProductModel *model = modelShownIn(m_chosenModel, *form);
    if (!model)
        co_return;
    const double price = form->checkedNumber(QStringLiteral("dealerPrice")).value_or(0);
    const PurchaseCart unit = makePurchaseCart(
        *model, colour->pickedId().toStdString(), textIn(*form, "sku").toStdString(), price,
        form->field(QStringLiteral("priceFormat"))->pickedId());
    QPointer<AllPurchaseController> self(this);
    const bool saved = co_await submitFormData(this, selectedTab(), modifyPurchase, post,
                                               addUnitBody(formEditReference(), unit));
    // The chosen model is dropped only after a successful save. After a failed one it stays, so
    // the user can press save again without picking it anew.
    if (self && saved) {
        self->m_chosenModel.reset();
        emit self->modelPickerChanged();
    }
}
