/*
 * Serves a page with two lists: units on hold, which can be returned to stock, and unpaid sale
 * bills, which can be settled. Tab 0 uses the shared list loading, while tab 1 has its own fetch
 * so that its title can follow the row count. paymentInfo() copies a bill into m_selectedInvoice,
 * myFormPayment() builds the form from it, and fetchSecondDropData() fills the trade-in picker. On
 * save, savePayment() combines the form, the bill and the picked unit into a plan and posts it
 * only when the amounts balance. The network steps are coroutines that check the controller still
 * exists before using it again.
 */
#include "holdPurchaseController.h"

#include "app/dataModels/onHold.h"
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/api/apiErrorMessage.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/listPage/listLog.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/listPage/listQuery.h"
#include "app/lockedFiles/models/searchableDropDown.h"
#include "app/lockedFiles/stockLines/pendingPayment.h"
#include "app/lockedFiles/stockLines/saleBillRows.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "app/lockedFiles/utils/stdText.h"
#include "app/lockedFiles/utils/strictNumber.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/routes/navigator.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::OnHold;
using kovanta::records::SaleInvoice;
using kovanta::records::SecondStock;

const QString post = QStringLiteral("POST");
// Both tabs and the paging in fetchPendingBills() share this value, so the page arithmetic stays
// consistent.
constexpr int pageSize = 1000;

// An amount that cannot be formatted becomes an empty text.
QString money(double amount)
{
    return indianPriceFormat(decimalText(amount)).value_or(QString());
}

// An amount of the payment form; its checks have passed, so it reads.
double amountOf(const FormModel &form, const QString &key)
{
    // A field that is missing from the form, or whose text does not parse, counts as 0.
    const FormField *f = form.field(key);
    return f ? parseTypedAmount(f->text()).value_or(0) : 0;
}

// Starts at "0", so an amount the user leaves alone adds nothing to the payment.
FieldSpec amountField(const QString &key, const QString &label, const CellSpans &spans)
{
    return moneyField(key, label).withValue(QStringLiteral("0")).span(spans);
}

// The id is what secondPurchasePicked() later looks up. The second text runs invoice and SKU
// together in lower case, so "AB12" and "X9" give "ab12x9".
QVariant pickerEntry(const SecondStock &unit)
{
    const QString invoice = textOf(unit.invNumberDisplay);
    const QString sku = textOf(unit.sku);
    return QVariant::fromValue(SearchableDropDown{
        textOf(unit.id), invoice.toLower() + sku.toLower(), money(unit.costPrice),
        QStringList{invoice, sku, textOf(unit.brand.valueName), textOf(unit.modelName)}.join(
            QStringLiteral(" | "))});
}

// The texts of a held unit's row.
QVariantMap holdRowTexts(const OnHold &hold, std::size_t)
{
    const auto &unit = hold.stock;
    const QString sku = textOf(unit.sku);
    // The info text ends with the GST rate: a gstPercent of 18 gives "18%".
    return {{QStringLiteral("holdId"), textOf(hold.id)},
            {QStringLiteral("stockId"), textOf(unit.id)},
            {QStringLiteral("serverDate"), textOf(hold.holdDate.toString())},
            {QStringLiteral("name"), textOf(hold.memberId.memberName)},
            {QStringLiteral("contact"), textOf(hold.memberId.memberContact)},
            {QStringLiteral("price"), money(unit.sellingPrice)},
            {QStringLiteral("sku"), sku},
            {QStringLiteral("info"),
             QStringList{textOf(unit.product.brand.valueName), textOf(unit.product.modelName),
                         textOf(unit.pcolor.valueName),
                         QString::number(unit.gstPercent) + QStringLiteral("%")}
                 .join(QStringLiteral(" | "))}};
}

QVariantMap pendingBillTexts(const SaleInvoice &bill, std::size_t)
{
    return saleBillRowMap(saleBillRowTexts(bill, SaleBillRowUse::pending));
}
} // namespace

HoldPurchaseController::HoldPurchaseController(QObject *parent)
    : ListPageController(parent)
    , m_global(appGlobal())
{
    // On-Hold has no search: its "useWhere" is the plain live-status map.
    addTab<OnHold>({.title = QStringLiteral("On-Hold"),
                    .model = "OnHold",
                    .sort = Json("holdDate"),
                    .message = "OnHold Info",
                    .pageSize = pageSize,
                    .whereShape = listQuery::WhereShape::plain});
    // This tab must stay second: the code below addresses it as index 1 and reads its records as
    // SaleInvoice.
    addTab<SaleInvoice>({.title = QStringLiteral("Pending Sale"),
                         .model = "SaleInvoice",
                         .sort = Json("invNumber"),
                         .message = "Payment Info",
                         .pageSize = pageSize,
                         .searchFields = {QStringLiteral("invNumberDisplay")}});
    recordsOf<OnHold>(0)->setRowTexts(holdRowTexts);
    recordsOf<SaleInvoice>(1)->setRowTexts(pendingBillTexts);
}

HoldPurchaseController::~HoldPurchaseController() = default;

void HoldPurchaseController::onReady()
{
    // Only the first tab is loaded here; the pending bills wait until fetchDataTab() is called for
    // tab 1.
    fetchDataTab(0, QStringLiteral("init"));
}

std::vector<Json> HoldPurchaseController::tabFilters(int tabIndex) const
{
    // The pending tab combines its search text with the unpaid condition, so a bill that has been
    // paid drops out at the next load. The on-hold tab adds no filter.
    if (tabIndex == 1)
        return {searchFilterOf(1), Json{{"isPaymentReceived", false}}};
    return {};
}

void HoldPurchaseController::fetchDataTab(int tabIndex, const QString &reason)
{
    // The pending tab takes its own route because its title has to be rewritten after the rows
    // arrive; the reason is not used there.
    if (tabIndex == 1)
        fetchPendingBills();
    else
        ListPageController::fetchDataTab(tabIndex, reason);
}

QCoro::Task<> HoldPurchaseController::fetchPendingBills()
{
    ListTab *t = tab(1);
    // Nothing is fetched when the list is complete or when a fetch for the current generation is
    // already running. A running fetch of an older generation does not block a new one.
    if (!t->moreData() || t->fetchingGeneration() == t->generation())
        co_return;
    const Json where = listQuery::where(tabFilters(1), t->statusFilter());
    QPointer<HoldPurchaseController> self(this);
    co_await fetchBodyData(
        this, 1, listQuery::next(t->baseQuery(), where, listQuery::Paging{pageSize, t->usePage()}));
    if (self)
        self->retitlePending(); // failed fetches too: the count of what is listed
}

void HoldPurchaseController::retitlePending()
{
    // With 25 rows loaded the title reads "Pending Sale [25 Bills]".
    tab(1)->setTitle(QStringLiteral("Pending Sale [%1 Bills]").arg(tab(1)->data()->count()));
}

void HoldPurchaseController::copySku(const QString &sku) const
{
    ::copySku(sku);
}

void HoldPurchaseController::openPrint(const QString &billId)
{
    // The bill is looked up among the loaded rows because the print page also needs the customer's
    // email from it.
    const SaleInvoice *bill = recordsOf<SaleInvoice>(1)->findById(billId);
    if (!bill || !Navigator::instance())
        return;
    Navigator::instance()->push(QStringLiteral("/print"),
                                {{QStringLiteral("selectedId"), billId},
                                 {QStringLiteral("selectedType"), QStringLiteral("sale_invoice")},
                                 {QStringLiteral("useEmail"), textOf(bill->memberId.memberEmail)}});
}

// ---------------------------------------------------------------------------------------
// Returning a held unit

void HoldPurchaseController::askReturn(const QString &holdId, const QString &stockId)
{
    if (m_returning)
        return; // a return is being confirmed or sent
    m_returning = true;
    QPointer<HoldPurchaseController> self(this);
    // The lambda captures nothing and takes its values as parameters. Parameters are copied into
    // the coroutine frame, while captures would live in the temporary lambda object, which is gone
    // once this statement ends.
    [](QPointer<HoldPurchaseController> self, QString holdId, QString stockId) -> QCoro::Task<> {
        const bool yes = co_await ConfirmationService::instance()->confirm(
            QStringLiteral("Return"), QStringLiteral("You won't be able to revert this!"));
        if (self && yes)
            co_await self->saveReturned(holdId, stockId);
        // Reached after a refusal as well as after the post, so the next tap on a row can ask
        // again.
        if (self)
            self->m_returning = false;
    }(self, holdId, stockId);
}

// The ids are taken by value so that they live in the coroutine frame for as long as the post
// takes.
QCoro::Task<> HoldPurchaseController::saveReturned(QString holdId, QString stockId)
{
    const Json body{{"useId", holdId.toStdString()},
                    {"stockId", stockId.toStdString()},
                    {"skipMiddleWare", true}};
    // From a row: no page closes; the banner and the reload of the selected tab.
    co_await submitFormData(this, selectedTab(), QStringLiteral("custom/returnOnHold"), post, body);
}

// ---------------------------------------------------------------------------------------
// The payment form

void HoldPurchaseController::paymentInfo(const QString &billId)
{
    const SaleInvoice *bill = recordsOf<SaleInvoice>(1)->findById(billId);
    if (!bill)
        return;
    // A copy, so the open form keeps its bill even when the rows are reloaded beneath it.
    m_selectedInvoice = *bill;
    myFormPayment();
}

void HoldPurchaseController::myFormPayment()
{
    if (!m_selectedInvoice)
        return;
    const SaleInvoice &bill = *m_selectedInvoice;
    // A unit picked in an earlier form must not count as a trade-in for this bill.
    m_selectedSecondPurchase.reset();
    const CellSpans thirds = CellSpans::of(12, 6, 4);
    auto *form = new FormModel;
    form->add(amountField(QStringLiteral("creditAmount"), QStringLiteral("Credit Amount"), thirds));
    form->add(amountField(QStringLiteral("additionalDiscount"),
                          QStringLiteral("Additional Discount"), thirds));
    form->add(field(QStringLiteral("secondPurchase"), QStringLiteral("Second Purchase"),
                    FieldKind::searchPick)
                  .withHint(QStringLiteral("Select Second Purchase"))
                  .span(thirds));
    // Each payment method gets an amount field whose key is the method's id; savePayment() reads
    // the amounts back by the same key.
    if (m_global) {
        for (const auto &method : m_global->paymentMethods())
            form->add(
                amountField(textOf(method.id), textOf(method.methodName), CellSpans::of(12, 6, 6)));
    }
    // The instalment fields exist only for a bill with a finance company. They start empty, unlike
    // the other amounts, which start at "0".
    if (bill.financeCompany) {
        const auto emiAmount = [](const char *key, const char *label) {
            return moneyField(QString::fromLatin1(key), QString::fromLatin1(label))
                .withValue(QString());
        };
        form->add(
            group(textOf(bill.financeCompany->valueName) + QStringLiteral(" Info"),
                  {emiAmount("downPayment", "Down Payment"), emiAmount("emiAmount", "EMI Amount"),
                   field(QStringLiteral("totalEmis"), QStringLiteral("Total Emi's"))
                       .withValue(QString())
                       .required()
                       .number()
                       .set(QStringLiteral("digitsOnly"), true),
                   field(QStringLiteral("emiRemarks"), QStringLiteral("Remarks"))
                       .withValue(QString())
                       .set(QStringLiteral("capitalise"), true)}));
    }
    FormField *picker = form->field(QStringLiteral("secondPurchase"));
    // The raw picker pointer is valid inside the lambda because the connection ends when the
    // picker is destroyed.
    connect(picker, &FormField::valueChanged, this,
            [this, picker] { secondPurchasePicked(picker->pickedId()); });

    RecordFormOptions options;
    options.right = FormRight::none;
    options.showDelete = false;
    options.formTitle = textOf(tab(1)->baseQuery().value("useMessage", std::string())) +
                        QStringLiteral(" : Total : ") + money(bill.finalNetAmount);
    // No own save: the shared validation runs saveFormData2 for "Pending Sale".
    if (openRecordForm(1, QStringLiteral("NEW"), QString(), form, std::move(options)))
        fetchSecondDropData();
}

void HoldPurchaseController::secondPurchasePicked(const QString &unitId)
{
    // The selection is dropped first, so an empty id or one that is not in the list leaves no
    // trade-in.
    m_selectedSecondPurchase.reset();
    for (const SecondStock &unit : m_secondPurchaseUnits) {
        if (!unitId.isEmpty() && textOf(unit.id) == unitId) {
            m_selectedSecondPurchase = unit;
            break;
        }
    }
}

void HoldPurchaseController::setSecondPurchaseLoading(bool loading)
{
    m_isSecondPurchaseLoading = loading;
    // The picker is looked up afresh each time, because the form may have closed since the load
    // began.
    if (FormField *picker =
            currentForm() ? currentForm()->field(QStringLiteral("secondPurchase")) : nullptr)
        picker->setBusy(loading);
    emit secondPurchaseChanged();
}

QCoro::Task<> HoldPurchaseController::fetchSecondDropData()
{
    if (!m_selectedInvoice)
        co_return;
    // Each load takes a new number. If bill A starts load 1 and bill B then starts load 2, A's
    // late answer finds 1 against 2 and is ignored.
    const int generation = ++m_secondPurchaseGeneration;
    // Emptied before the request, so units of the previous customer cannot be picked during the
    // wait.
    m_secondPurchaseUnits.clear();
    m_secondPurchaseChoices.clear();
    if (FormField *picker =
            currentForm() ? currentForm()->field(QStringLiteral("secondPurchase")) : nullptr)
        picker->setOptions({});
    setSecondPurchaseLoading(true);
    // Asks for the units bought from this bill's customer that have status 1, sorted by invoice
    // number.
    const Json body{{"useModel", "SecondStock"},
                    {"useWhere",
                     {{"$and", Json::array({{{"purchaseMember", m_selectedInvoice->memberId.id}},
                                            {{"status", 1}}})}}},
                    {"useSort", "invNumber"}};
    QPointer<HoldPurchaseController> self(this);
    const ApiResult result =
        co_await BasicApiProvider::jsonApi(QStringLiteral("common/getAll"), post, body, true);
    if (!self || generation != m_secondPurchaseGeneration)
        co_return; // gone, or a newer opening loads its own
    if (result) {
        const Json &answer = result.answer();
        // Stays null unless the answer has an object "data" holding "docs". It points into result,
        // which outlives its use here.
        const Json *docs = nullptr;
        if (const auto data = answer.find("data"); data != answer.end() && data->is_object()) {
            if (const auto found = data->find("docs"); found != data->end())
                docs = &*found;
        }
        // The empty array only gives read a value when there are no docs; the test on docs below
        // still treats that answer as unreadable.
        auto read = docs ? RecordList<SecondStock>::readDocs(*docs)
                         : RecordList<SecondStock>::readDocs(Json::array());
        if (!docs || !read) {
            qCWarning(lcLists).noquote()
                << "second purchase answer refused:"
                << (read ? QStringLiteral("data.docs") : textOf(read.error().describe()));
            myMaterialBanner(unreadableAnswerMessage, QStringLiteral("error"));
        } else {
            m_secondPurchaseUnits = std::move(read).value();
            for (const SecondStock &unit : m_secondPurchaseUnits)
                m_secondPurchaseChoices.append(pickerEntry(unit));
            // The form may have been closed during the wait; the choices are kept in the member
            // either way.
            if (FormField *picker = currentForm()
                                        ? currentForm()->field(QStringLiteral("secondPurchase"))
                                        : nullptr)
                picker->setOptions(m_secondPurchaseChoices);
        }
    }
    // Success, an unreadable answer and a failed request all end here. The early return above
    // skips it because the newer load ends the loading itself.
    setSecondPurchaseLoading(false);
}

void HoldPurchaseController::saveFormData2()
{
    savePayment();
}

QCoro::Task<> HoldPurchaseController::savePayment()
{
    FormModel *form = currentForm();
    // Also stops a second save while the application is still processing another request.
    if (!form || !m_selectedInvoice || (m_global && m_global->isProcessing()))
        co_return;
    const SaleInvoice &bill = *m_selectedInvoice;
    PendingPaymentInput input;
    // The trade-in is worth the picked unit's cost price; without a pick the input keeps its
    // default.
    if (m_selectedSecondPurchase)
        input.tradeIn = m_selectedSecondPurchase->costPrice;
    input.credit = amountOf(*form, QStringLiteral("creditAmount"));
    input.additionalDiscount = amountOf(*form, QStringLiteral("additionalDiscount"));
    // Every method is passed on, including those left at 0.
    if (m_global) {
        for (const auto &method : m_global->paymentMethods())
            input.methods.push_back({method.id, amountOf(*form, textOf(method.id))});
    }
    // A bill date that cannot be read is passed on as an empty text.
    const std::optional<QDateTime> day = readServerDate(textOf(bill.invDate.toString()));
    const PendingBillFacts facts{bill.id,
                                 bill.memberId.id,
                                 day ? myDateForInput(*day).toStdString() : std::string(),
                                 bill.invNumberDisplay,
                                 bill.finalQty,
                                 bill.finalSubTotal,
                                 bill.finalNetAmount,
                                 bill.invDiscount,
                                 bill.financeCompany.has_value()};
    const PendingPaymentPlan plan = planPendingPayment(facts, input);
    // Any difference blocks the save, whether too little or too much was entered. The plan counts
    // in paise, so 12550 is shown as 125.50 rupees, formatted by money().
    if (plan.shortPaise != 0) {
        myMaterialBanner(QStringLiteral("Amount Mismatch by ") +
                             money(double(plan.shortPaise) / 100),
                         QStringLiteral("error"));
        co_return;
    }
    Json formData = form->heldValuesJson();
    // The picked unit has already entered the plan through input.tradeIn, so the picker's own
    // value is not sent with the form.
    formData.erase("secondPurchase");
    co_await submitFormData(this, selectedTab(), QStringLiteral("custom/savePayment"), post,
                            savePaymentBody(facts, plan, std::move(formData)));
}
