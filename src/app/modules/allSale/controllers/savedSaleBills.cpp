// The saved sale bills' edits from a row of "Sale Records": the read-only payment form, a
// unit added to a bill, the bill's date, finance and GST flag (its delete cancels the bill),
// and one line removed.
#include "allSaleController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/formPages.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/stockLines/billChecks.h"
#include "app/lockedFiles/stockLines/cartLineSplit.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"
#include "app/lockedFiles/utils/roundTo.h"
#include "app/lockedFiles/utils/stdText.h"
#include "app/lockedFiles/widgets/confirmationService.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::SaleInvoice;

const QString post = QStringLiteral("POST");
} // namespace

// Builds a form for reading only from the bill already in tab 0, so nothing is fetched, and an id
// that is not in that list opens nothing. The bill's id is kept in m_selectedInvoice before the
// form opens. Credit and second-hand come first, then one field per known payment method; without
// the global controller only the first two are shown.
void AllSaleController::myFormPayment(const QString &billId)
{
    const SaleInvoice *bill = recordsOf<SaleInvoice>(0)->findById(billId);
    if (!bill)
        return;
    m_selectedInvoice = billId;
    // Each field shows the first log entry holding its key; a key never logged shows "0".
    const auto logged = [bill](const std::string &key) {
        // The first hit wins and later entries are not added up: with logs {"cash": 500} and
        // {"cash": 200, "credit": 300}, "cash" reads 500 and "credit" reads 300. An entry that is
        // not an object is treated as lacking the key, because find is called on objects only.
        for (const auto &entry : bill->paymentLogs) {
            const Json &log = entry.get();
            const auto found = log.is_object() ? log.find(key) : log.end();
            if (found == log.end())
                continue;
            // Integers are tested before other numbers because is_number is true for both; a whole
            // amount is then printed digit for digit without passing through double. Values that
            // are neither number nor text fall through to their JSON form, so a logged true shows
            // as "true".
            if (found->is_number_integer())
                return QString::number(found->get<std::int64_t>());
            if (found->is_number())
                return decimalText(found->get<double>());
            return found->is_string() ? textOf(found->get<std::string>())
                                      : QString::fromStdString(found->dump());
        }
        return QStringLiteral("0");
    };
    const auto shown = [&logged](const std::string &key, const QString &label) {
        return field(textOf(key), label)
            .withValue(logged(key))
            .readOnly()
            .span(CellSpans::of(12, 6, 4));
    };
    auto *form = new FormModel;
    form->add(shown("credit", QStringLiteral("Credit Amount")));
    form->add(shown("second", QStringLiteral("Second Hand")));
    if (m_global) {
        for (const auto &method : m_global->paymentMethods())
            form->add(shown(method.id, textOf(method.methodName)));
    }
    QPointer<AllSaleController> self(this);
    RecordFormOptions options;
    options.right = FormRight::none;
    options.showDelete = false;
    options.formTitle = QStringLiteral("Payment Info : Total : ") +
                        indianPriceFormat(decimalText(bill->finalNetAmount)).value_or(QString());
    // Nothing is sent from this form: its save action just closes the page. The pointer is checked
    // first because the action may run after the controller is gone, and the page is closed only
    // while a form page is on top.
    options.save = [self] {
        if (QObject *page = self ? self->formPageOnTop() : nullptr; page)
            FormPages::current().close();
    };
    openRecordForm(0, QStringLiteral("NEW"), QString(), form, std::move(options));
}

// Opens the item form for one more unit on a bill that is still in the list. The contact and bill
// id are copied into the save action, since the references passed in end with this call while the
// form stays open.
void AllSaleController::addItemLater(const QString &memberContact, const QString &billId)
{
    if (!recordsOf<SaleInvoice>(0)->findById(billId))
        return;
    QPointer<AllSaleController> self(this);
    RecordFormOptions options;
    options.right = FormRight::edit;
    options.showDelete = false;
    options.formTitle = QStringLiteral("Sale Item");
    options.save = [self, memberContact, billId] {
        if (self)
            self->saveLaterUnit(memberContact, billId);
    };
    if (!openRecordForm(0, QStringLiteral("NEW"), QString(), makeItemForm(), std::move(options)))
        return;
    // Done only once the form has opened: when opening fails, the method has already returned and
    // the selected unit is left as it was.
    setFormEditReference(billId);
    // The cart's last unit is not this form's: the form starts with none.
    m_selectedStock.reset();
}

// Both texts are taken by value because the coroutine outlives the call that starts it, and its
// caller's copies may go while the request is under way. A missing form or a request already
// running ends it at once, so a second press sends nothing.
QCoro::Task<> AllSaleController::saveLaterUnit(QString memberContact, QString billId)
{
    FormModel *form = currentForm();
    if (!form || isProcessing())
        co_return;
    // Only the unit the box names: a look-up of another SKU that failed leaves the old one.
    const FormField *skuBox = form->field(QStringLiteral("skuHelp"));
    const QString named = skuBox ? skuBox->value().toString().trimmed() : QString();
    // The look-up result and the box must agree, ignoring case and outer spaces: "ab12 " in the
    // box matches a selected unit "AB12", while "AB13" is refused even though a unit is still
    // held.
    if (!m_selectedStock || textOf(m_selectedStock->sku).toCaseFolded() != named.toCaseFolded()) {
        myMaterialBanner(QStringLiteral("No Product Selected"), QStringLiteral("error"));
        co_return;
    }
    const std::int64_t percent = m_selectedStock->product.productType.gstPercent;
    // A price or discount that cannot be read counts as 0. The refusal check sees the discount as
    // typed, before it is rounded for sending.
    const double price = form->checkedNumber(QStringLiteral("sellingPrice")).value_or(0);
    const double typedDiscount = form->checkedNumber(QStringLiteral("discount")).value_or(0);
    if (refused(lineDiscountRefusal(price, typedDiscount, savedLineDecimals)))
        co_return;
    const double discount = roundTo(typedDiscount, savedLineDecimals);
    // The GST split is taken from the price before discount, while sellingPrice carries the price
    // after it. With a price of 1180 and a discount of 80, the split is made of 1180 and
    // sellingPrice is 1100.
    const GstSplit split = splitGstIncluded(price, percent, savedLineDecimals);
    const Json body{{"productId", m_selectedStock->id},
                    {"saleBasicPrice", split.basic},
                    {"saleGstAmount", split.gst},
                    {"saleDiscount", discount},
                    {"sellingPrice", roundTo(price - discount, savedLineDecimals)},
                    {"hideSku", form->field(QStringLiteral("hideSku"))->value().toBool()},
                    {"currentStatus", "soldOut"},
                    {"saleContact", memberContact.toStdString()},
                    {"useUpdateWhere", billId.toStdString()},
                    {"skipMiddleWare", true}};
    QPointer<AllSaleController> self(this);
    // The unit is dropped only after a successful save, so the next one needs a fresh look-up;
    // after a failure it stays selected and the same form can be sent again.
    const bool saved = co_await submitFormData(this, selectedTab(),
                                               QStringLiteral("custom/addSaleLater"), post, body);
    if (self && saved)
        self->m_selectedStock.reset();
}

// Fills the edit form from the loaded bill by hand. A date that cannot be read leaves the required
// date box empty, and a bill without a finance company starts with no choice.
void AllSaleController::myFormInvoice(const QString &billId)
{
    const SaleInvoice *bill = recordsOf<SaleInvoice>(0)->findById(billId);
    if (!bill)
        return;
    QVariantList companies;
    if (m_global) {
        for (const auto &company : m_global->financeCompanies())
            companies.append(dropDownItem(textOf(company.id), textOf(company.valueName)));
    }
    const std::optional<QDateTime> day = readServerDate(textOf(bill->invDate.toString()));
    const CellSpans whole = CellSpans::full();
    auto *form = new FormModel;
    form->add(field(QStringLiteral("invDate"), QStringLiteral("Sale Date"), FieldKind::date)
                  .withValue(day ? myDateForInput(*day) : QString())
                  .required()
                  .span(whole));
    form->add(
        field(QStringLiteral("financeCompany"), QStringLiteral("Finance"), FieldKind::dropDown)
            .withValue(bill->financeCompany ? textOf(bill->financeCompany->id) : QString())
            .options(companies)
            .span(whole));
    form->add(
        field(QStringLiteral("isGstBilling"), QStringLiteral("Gst Billing"), FieldKind::tickBox)
            .withValue(bill->isGstBilling)
            .span(whole));
    // The unit ids are copied now because the delete action runs later, when the list may have
    // been reloaded and the bill pointer may no longer hold.
    std::vector<std::string> stockIds;
    for (const auto &line : bill->stock)
        stockIds.push_back(line.id);

    QPointer<AllSaleController> self(this);
    RecordFormOptions options;
    options.right = FormRight::edit;
    options.fillFromRecord = false; // the nested finance company must land as its id
    options.formTitle = QStringLiteral("Sale Invoice");
    // The member's GST text travels with the action because the form has no field for it, yet the
    // GST check on saving needs it.
    options.save = [self, billId, memberGst = textOf(bill->memberId.memberGst)] {
        if (self)
            self->saveInvoiceEdit(billId, memberGst);
    };
    options.remove = [self, billId, stockIds] {
        if (self)
            self->cancelInvoice(billId, stockIds);
    };
    openRecordForm(0, QStringLiteral("EDIT"), billId, form, std::move(options));
}

// Turns the form's values into one update of the bill. The GST check comes before anything is
// sent, and a form without the isGstBilling key counts as not GST.
void AllSaleController::saveInvoiceEdit(const QString &billId, const QString &memberGst)
{
    const FormModel *form = currentForm();
    if (!form)
        return;
    Json values = form->heldValuesJson();
    // The edit may not make a GST bill that billing itself would refuse.
    if (refused(gstBillingRefusal(values.value("isGstBilling", false) == true, memberGst)))
        return;
    // The company is sent only as a text that is not a missing one. Otherwise its key is removed,
    // so the update carries no financeCompany at all rather than an empty or null one.
    const auto finance = values.find("financeCompany");
    if (finance != values.end() &&
        (!finance->is_string() || isMissingText(textOf(finance->get<std::string>()))))
        values.erase("financeCompany");
    // The body starts from tab 0's base query, and the bill id in useUpdateWhere picks the record
    // to change; the edited values go under useData.
    Json body = tab(0)->baseQuery();
    body["useData"] = std::move(values);
    body["useUpdateWhere"] = billId.toStdString();
    body["skipMiddleWare"] = true;
    submitFormData(this, selectedTab(), QStringLiteral("common/updateOne"), QStringLiteral("PUT"),
                   std::move(body));
}

// Sends the bill with all the unit ids collected when the form opened; an empty list goes out as
// an empty array.
void AllSaleController::cancelInvoice(const QString &billId,
                                      const std::vector<std::string> &stockIds)
{
    const Json body{
        {"skipMiddleWare", true}, {"invId", billId.toStdString()}, {"stockIds", stockIds}};
    submitFormData(this, 0, QStringLiteral("custom/cancelInvoice"), post, body);
}

void AllSaleController::deleteSaleLine(const QString &billId, const QString &stockId)
{
    removeSaleLine(billId, stockId);
}

// Checks that the line is still on the bill, asks, then sends one of two requests. Whatever is
// needed from the bill is read before the first wait, since the pointer may not outlast a reload
// of the list.
QCoro::Task<> AllSaleController::removeSaleLine(QString billId, QString stockId)
{
    const SaleInvoice *bill = recordsOf<SaleInvoice>(0)->findById(billId);
    if (!bill || m_lineDeleting)
        co_return;
    const bool listed = std::any_of(bill->stock.begin(), bill->stock.end(),
                                    [&](const auto &line) { return textOf(line.id) == stockId; });
    if (!listed)
        co_return;
    // The bill's only line goes with the bill.
    const bool onlyLine = bill->stock.size() == 1;
    // Set before the question is asked, so a second press while the dialog or the request is open
    // is ignored.
    m_lineDeleting = true;
    QPointer<AllSaleController> self(this);
    const bool yes = co_await ConfirmationService::instance()->confirm(
        onlyLine ? QStringLiteral("Cancel Invoice") : QStringLiteral("Delete Item"),
        QStringLiteral("You won't be able to revert this!"), ConfirmationRequest::Style::Delete);
    if (!self)
        co_return;
    if (yes) {
        const Json id = stockId.toStdString();
        // A bill with three lines sends a single stockId to custom/deleteSaleSingle; a bill with
        // one line sends stockIds as a one-element array to custom/cancelInvoice. Json::array
        // keeps that single id a list, the shape cancelInvoice sends too.
        const Json body =
            onlyLine
                ? Json{{"skipMiddleWare", true},
                       {"invId", billId.toStdString()},
                       {"stockIds", Json::array({id})}}
                : Json{{"skipMiddleWare", true}, {"invId", billId.toStdString()}, {"stockId", id}};
        co_await submitFormData(this, 0,
                                onlyLine ? QStringLiteral("custom/cancelInvoice")
                                         : QStringLiteral("custom/deleteSaleSingle"),
                                post, body);
        if (!self)
            co_return;
    }
    // Reached after a refusal, a failed request and a success alike, so the next removal can
    // start.
    m_lineDeleting = false;
}
