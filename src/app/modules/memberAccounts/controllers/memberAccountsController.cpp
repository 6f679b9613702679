/*
 * Runs the ledger page of one member: it lists the entries, opens the entry form, and saves or
 * deletes an entry. The member comes from the live MemberProfileController looked up at
 * construction, which also supplies the name and balance in the title. An entry's type and source
 * are held in the controller, not in the form; openEntryForm sets them and saveEntry sends them.
 * After a successful save or delete, followTotals has the profile fetch its figures again and then
 * rebuilds the title.
 */
#include "memberAccountsController.h"

#include "app/dataModels/memberTransaction.h"
#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/uploads/mediaUploads.h"
#include "app/lockedFiles/uploads/uploadTarget.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"
#include "app/modules/memberProfile/controllers/memberProfileController.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::MemberTransaction;

const QString edit = QStringLiteral("EDIT");
const QString newRecord = QStringLiteral("0");
const QString credit = QStringLiteral("Credit");
const QString photoSlot = QStringLiteral("firstImage");
const QString methodKey = QStringLiteral("transPaymentMethod");

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// Counts null and texts that isMissingText recognises as missing. A number is not missing, even
// when it is 0.
bool missing(const Json &value)
{
    return value.is_null() || (value.is_string() && isMissingText(text(value.get<std::string>())));
}

FormModel *buildEntryForm(UploadTarget *attachment, bool creditEntry)
{
    QVariantList methods;
    // Without a global object the list of payment methods is simply empty.
    if (GlobalController *global = appGlobal()) {
        for (const auto &method : global->paymentMethods())
            methods.append(dropDownItem(text(method.id), text(method.methodName)));
    }
    auto *form = new FormModel;
    form->add(
        field(QStringLiteral("profileImage"), QStringLiteral("Attachment"), FieldKind::imageUpload)
            .set(QStringLiteral("uploadTarget"), QVariant::fromValue<QObject *>(attachment))
            .set(QStringLiteral("slot"), photoSlot)
            .set(QStringLiteral("folder"), QStringLiteral("profilePicture"))
            .span(CellSpans::full()));
    // Starts at today's date, written as yyyy-MM-dd.
    form->add(field(QStringLiteral("transDate"), QStringLiteral("Date"), FieldKind::date)
                  .required()
                  .withValue(AppClock::today().toString(QStringLiteral("yyyy-MM-dd"))));
    form->add(field(QStringLiteral("transAmount"), QStringLiteral("Amount"))
                  .required()
                  .amount()
                  .realNumber());
    // Not marked as required, because only credit entries need a method; saveEntry checks that
    // itself. For other entries the field is disabled.
    form->add(field(methodKey, QStringLiteral("Payment Method"), FieldKind::dropDown)
                  .options(methods)
                  .withValue(QString())
                  .disabled(!creditEntry));
    form->add(field(QStringLiteral("transDescription"), QStringLiteral("Remarks - If Any"),
                    FieldKind::multiLine)
                  .set(QStringLiteral("maxLines"), 4)
                  .span(CellSpans::full()));
    return form;
}

// A row's texts: {"id", "amount", "method", "created", "isCredit"}.
QVariantMap entryTexts(const MemberTransaction &entry, std::size_t)
{
    const QString amount = decimalText(entry.transAmount);
    // When the amount cannot be formatted, the plain decimal text is shown. An entry without a
    // payment method shows its entryType instead. The creation time is read from the id, since a
    // MongoDB id carries it, and stays empty when the id yields none.
    return {{QStringLiteral("id"), text(entry.id)},
            {QStringLiteral("amount"), indianPriceFormat(amount).value_or(amount)},
            {QStringLiteral("method"), entry.transPaymentMethod
                                           ? text(entry.transPaymentMethod->methodName)
                                           : text(entry.entryType)},
            {QStringLiteral("created"), mongoIdTime(text(entry.id)).value_or(QString())},
            {QStringLiteral("isCredit"), entry.transType == "Credit"}};
}
} // namespace

MemberAccountsController::MemberAccountsController(QObject *parent)
    : ListPageController(parent)
    , m_attachment(new UploadTarget(this))
{
    // The lookup happens once. If no profile is live at this point, m_profile stays empty and the
    // code below has to cope with that.
    if (MainBinding *registry = MainBinding::instance())
        m_profile = registry->findLive<MemberProfileController>();
    // The sort of -1 on "transDate" puts the latest date first.
    addTab<MemberTransaction>({.title = QStringLiteral("Ledger"),
                               .model = "MemberTransaction",
                               .sort = Json{{"transDate", -1}},
                               .message = "Ledger Entry",
                               .pageSize = 20,
                               .searchFields = {QStringLiteral("transDescription")}});
    // Needs the tab added just above, as the result of recordsOf is used without a test.
    recordsOf<MemberTransaction>(0)->setRowTexts(entryTexts);
    refreshTitle();
}

MemberAccountsController::~MemberAccountsController()
{
    if (m_profile)
        m_profile->startFetchInitData(); // the page closes: the profile counts again
}

void MemberAccountsController::onReady()
{
    if (m_ready)
        return;
    // Set before the request, so that a repeated call does not load the list twice.
    m_ready = true;
    resetThenFetchNewData(*this, 0, QStringLiteral("filter"));
}

QString MemberAccountsController::titleFor(const QString &memberName, double netBalance)
{
    QString title = memberName + QStringLiteral("'s Ledger ");
    // A balance of 0 adds no brackets, so the title is just the name and "'s Ledger ". Other
    // balances, negative ones included, add the formatted amount, or the plain one if it cannot be
    // formatted.
    if (netBalance != 0) {
        const QString amount = decimalText(netBalance);
        title +=
            QStringLiteral(" [") + indianPriceFormat(amount).value_or(amount) + QStringLiteral("]");
    }
    return title;
}

void MemberAccountsController::refreshTitle()
{
    // Without a profile the title is empty.
    const QString title =
        m_profile ? titleFor(m_profile->memberName(), m_profile->netBalance()) : QString();
    if (title == m_ledgerTitle)
        return;
    m_ledgerTitle = title;
    emit ledgerTitleChanged();
}

std::vector<Json> MemberAccountsController::tabFilters(int tabIndex) const
{
    // Without the profile's member nothing may be listed: an id no record has.
    const QString memberId = m_profile ? m_profile->memberId() : QString();
    // The member condition goes with each query of this tab, next to whatever is being searched
    // for.
    return {searchFilterOf(tabIndex), Json{{"memberId", memberId.toStdString()}}};
}

void MemberAccountsController::setFormTransType(const QString &type)
{
    if (type == m_formTransType)
        return;
    m_formTransType = type;
    emit formTransTypeChanged();
}

void MemberAccountsController::myFormTab(int, const QString &formMode, const QString &editReference)
{
    openEntryForm(formMode, editReference);
}

void MemberAccountsController::openEntryForm(const QString &formMode, const QString &editReference)
{
    const bool editing = formMode == edit;
    // These are the values of a new entry: "Credit" and "Payment". An edit replaces them further
    // down, after its form has opened.
    setFormTransType(credit);
    m_formTransSource = QStringLiteral("Payment");
    // The attachment target is shared by all entry forms, so the picture of the entry opened
    // before has to go first.
    removeImage(m_attachment, photoSlot);
    if (!editing)
        setFormEditReference(newRecord);
    const auto *entries = recordsOf<MemberTransaction>(0);
    const MemberTransaction *entry =
        editing && entries ? entries->findById(editReference) : nullptr;
    if (editing && !entry)
        return; // the entry has left the list: nothing to edit
    // A new entry counts as a credit. For a stored one the type must be exactly "Credit"; any
    // other type disables the payment method.
    const bool creditEntry = !entry || entry->transType == "Credit";
    QPointer<FormModel> form = buildEntryForm(m_attachment, creditEntry);
    RecordFormOptions options;
    options.uploads = m_attachment;
    options.save = [this] { saveEntry(); };
    options.remove = [this] { deleteEntry(); };
    if (!openRecordForm(0, formMode, editReference, form, std::move(options)))
        return;
    // A new entry keeps the defaults set above; the rest applies to stored entries only.
    if (!entry)
        return;
    if (!isMissingText(text(entry->profileImage))) {
        // saveEntry sends the name held by the attachment target, so the stored name is put back
        // after the clearing above. Without it, an edit would send an empty picture name.
        m_attachment->setFirstImageName(text(entry->profileImage));
        m_attachment->setIsFileSelected(true);
    }
    // The stored type and source replace the defaults, so saving an edit sends back what the entry
    // had.
    setFormTransType(text(entry->transType));
    m_formTransSource = text(entry->transSource);
    FormField *method = form->field(methodKey);
    // An entry that is not a credit has no payment method. The field is blanked here, and
    // saveEntry also leaves the key out.
    if (!creditEntry)
        method->setValue(QString());
    clearUnlistedValue(method);
}

// Gives false when no form is open, the payment method is missing, the request fails, or the
// controller is gone by the time it ends. True comes only after the totals have been fetched
// again.
QCoro::Task<bool> MemberAccountsController::saveEntry()
{
    const FormModel *form = currentForm();
    if (!form)
        co_return false;
    Json values = form->heldValuesJson();
    // A date left blank is saved as today's date instead of being refused.
    if (missing(values.value("transDate", Json())))
        values["transDate"] = myTodayDate().toStdString();
    const bool creditEntry = m_formTransType == credit;
    // A credit with a blank method stops here with a banner, before anything is sent.
    if (creditEntry && missing(values.value(methodKey.toStdString(), Json()))) {
        myMaterialBanner(QStringLiteral("Payment Method Required"), QStringLiteral("error"));
        co_return false;
    }
    if (!creditEntry)
        values.erase(methodKey.toStdString());
    // Member, type and source are not fields of the form, so they come from the profile and the
    // controller. Without a profile the member is an empty string.
    Json data{{"profileImage", m_attachment->firstImageName().toStdString()},
              {"memberId", m_profile ? m_profile->memberId().toStdString() : std::string()},
              {"transType", m_formTransType.toStdString()},
              {"transSource", m_formTransSource.toStdString()}};
    for (const auto &[key, value] : values.items())
        data[key] = value;
    const ListTab *t = tab(0);
    // A copy of the list's last query, so adding keys does not alter the one the list holds.
    Json body = t->lastQuery();
    body["useData"] = std::move(data);
    // Read before the request is awaited, while the form is surely still the one being saved.
    const QString reference = formEditReference();
    const bool adding = reference == newRecord;
    if (!adding)
        body["useUpdateWhere"] = reference.toStdString();
    // The page may be closed while the request is running, which destroys the controller. After
    // the await, this guard is tested before any member is used.
    QPointer<MemberAccountsController> self(this);
    const bool saved = co_await submitForm(
        0, adding ? QStringLiteral("common/insertOne") : QStringLiteral("common/updateOne"),
        adding ? QStringLiteral("POST") : QStringLiteral("PUT"), std::move(body));
    if (!saved || !self)
        co_return false;
    co_await self->followTotals();
    co_return true;
}

// Follows the same pattern as saveEntry: the guard is taken before the await and tested after it.
// A failed delete leaves the title alone.
QCoro::Task<bool> MemberAccountsController::deleteEntry()
{
    QPointer<MemberAccountsController> self(this);
    const bool deleted = co_await commonDeleteFormData(this, 0);
    if (!deleted || !self)
        co_return false;
    // The deleted entry no longer counts: the balance in the title follows at once.
    co_await self->followTotals();
    co_return true;
}

// Without a profile there are no totals to follow, so it ends at once.
QCoro::Task<> MemberAccountsController::followTotals()
{
    QPointer<MemberAccountsController> self(this);
    QPointer<MemberProfileController> profile = m_profile;
    if (!profile)
        co_return;
    // Has to finish before the title is rebuilt, because refreshTitle reads netBalance from the
    // profile and would otherwise show the old balance.
    co_await profile->fetchInitData();
    // Tested again, since the controller may have been destroyed during the fetch.
    if (self)
        self->refreshTitle();
}
