/*
 * Runs the member register: three tabs over the same MemberInfo model that differ in the member
 * type they filter by, two filter drawers, and the form that adds or edits a member. onReady()
 * starts the first load; after that a drawer change goes through filterHelper(), which reloads the
 * selected tab. myFormTab() leads to openMemberForm(), which builds the form through memberForm
 * and hands over saveMember() as its save step. The edit reference decides which of the two saves
 * is sent. One photo target serves the forms in turn, so it is emptied before each is built.
 */
#include "registerEnquiryController.h"

#include "app/dataModels/memberInfo.h"
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/uploads/mediaUploads.h"
#include "app/lockedFiles/uploads/uploadTarget.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/routes/navigator.h"
#include "memberForm.h"

#include <nlohmann/json.hpp>

namespace {
using kovanta::records::MemberInfo;
using Json = nlohmann::ordered_json;

const QString edit = QStringLiteral("EDIT");
const QString newRecord = QStringLiteral("0");
const QString photoSlot = QStringLiteral("firstImage");
const QString isoDay = QStringLiteral("yyyy-MM-dd");

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// A null field or a held value that is not a string gives an empty text, so callers need only one
// check for blanks.
QString heldText(const FormField *field)
{
    return field ? text(field->heldJson().is_string() ? field->heldJson().get<std::string>()
                                                      : std::string())
                 : QString();
}

TabSpec memberTab(const char *title, const char *message)
{
    return {.title = QString::fromLatin1(title),
            .model = "MemberInfo",
            .sort = std::nullopt,
            .message = message,
            .pageSize = 25,
            .searchFields = {QStringLiteral("memberContact"), QStringLiteral("memberName"),
                             QStringLiteral("memberAdditionalContact"),
                             QStringLiteral("memberEmail"), QStringLiteral("memberAddress")}};
}
} // namespace

RegisterEnquiryController::RegisterEnquiryController(QObject *parent)
    : ListPageController(parent)
    , m_photo(new UploadTarget(this))
    , m_dobLabel(QStringLiteral("Date Of Birth"))
{
    // The order of these calls sets the tab indexes that memberForm::memberType() maps to a type.
    // Swapping two tabs would make each list and save the other's members.
    addTab<MemberInfo>(memberTab("Customer", "Customer Info"));
    addTab<MemberInfo>(memberTab("Vendor", "Vendor Info"));
    addTab<MemberInfo>(memberTab("Barter", "Barter Info"));
    const QString today = AppClock::today().toString(isoDay);
    // Set before the drawers are made, because makeFilters() copies these dates into the range
    // fields as their start value.
    m_filter1From = m_filter1To = m_filter2From = m_filter2To = today;
    m_customerFilters = makeFilters(false);
    m_vendorFilters = makeFilters(true);
}

RegisterEnquiryController::~RegisterEnquiryController() = default;

// Both drawers come from this one routine; the flag picks the field ids and the members that their
// handlers write to.
FormModel *RegisterEnquiryController::makeFilters(bool vendor)
{
    auto *form = new FormModel(this);
    const QString type =
        vendor ? QStringLiteral("filter2DateType") : QStringLiteral("filter1DateType");
    const QString range = vendor ? QStringLiteral("date_range_2") : QStringLiteral("date_range_1");
    const QString from = vendor ? m_filter2From : m_filter1From;
    const QString to = vendor ? m_filter2To : m_filter1To;
    form->add(
        field(type, QStringLiteral("Show Data"), FieldKind::dropDown)
            .options({dropDownItem(QString(), QStringLiteral("All")),
                      dropDownItem(QStringLiteral("Date-Range"), QStringLiteral("Date-Range"))})
            .withValue(QString())
            .span(CellSpans::full()));
    // Hidden at first because the pick above starts on "All"; the handler below shows it once
    // "Date-Range" is picked.
    form->add(field(range, QStringLiteral("Date Range"), FieldKind::dateRange)
                  .withValue(QStringList{from, to})
                  .dateBounds(QDate(1970, 1, 1), QDate(2030, 1, 1))
                  .hidden()
                  .span(CellSpans::full()));
    if (vendor) {
        form->add(
            field(QStringLiteral("filter2EnquiryType"), QStringLiteral("Enquiry Type"),
                  FieldKind::dropDown)
                .options({dropDownItem(QString(), QStringLiteral("All")),
                          dropDownItem(QStringLiteral("Follow-Ups"), QStringLiteral("Follow-Ups"))})
                .withValue(QString())
                .span(CellSpans::full()));
    }
    FormField *typeField = form->field(type);
    FormField *rangeField = form->field(range);
    // The pick is stored before filtersChanged() goes out, so whoever reads the properties on that
    // signal gets the new value.
    connect(typeField, &FormField::valueChanged, this, [this, vendor, typeField, rangeField] {
        const QString picked = typeField->pickedId();
        (vendor ? m_filter2DateType : m_filter1DateType) = picked;
        rangeField->setShown(picked == QLatin1String("Date-Range"));
        emit filtersChanged();
        filterHelper();
    });
    connect(rangeField, &FormField::valueChanged, this, [this, vendor, rangeField] {
        const QStringList ends = rangeField->value().toStringList();
        if (ends.size() != 2 || ends[0].isEmpty() || ends[1].isEmpty())
            return; // only a whole range reloads
        (vendor ? m_filter2From : m_filter1From) = ends[0];
        (vendor ? m_filter2To : m_filter1To) = ends[1];
        emit filtersChanged();
        filterHelper();
    });
    // Only the vendor drawer has this field; for the customer drawer the look-up finds nothing and
    // no handler is connected.
    if (FormField *enquiry = form->field(QStringLiteral("filter2EnquiryType"))) {
        connect(enquiry, &FormField::valueChanged, this, [this, enquiry] {
            m_filter2EnquiryType = enquiry->pickedId();
            emit filtersChanged();
            filterHelper();
        });
    }
    return form;
}

void RegisterEnquiryController::onReady()
{
    // Only the first call loads. When the page is shown again the lists stay as they are until a
    // filter or another action reloads them.
    if (m_ready)
        return;
    m_ready = true;
    filterHelper();
}

void RegisterEnquiryController::filterHelper()
{
    resetThenFetchNewData(*this, selectedTab(), QStringLiteral("filter"));
}

std::vector<Json> RegisterEnquiryController::tabFilters(int tabIndex) const
{
    // The type follows the tab asked about, not the selected one, so the filters are right for a
    // tab in the background too.
    return {searchFilterOf(tabIndex),
            listQuery::equals(QStringLiteral("memberType"),
                              memberForm::memberType(tabIndex).toStdString())};
}

QString RegisterEnquiryController::recordId(int row) const
{
    const ListTab *t = shownTab();
    // Without a shown tab this is a null JSON value, which fails the object check below and gives
    // an empty id.
    const Json record = t ? t->data()->recordJson(row) : nullptr;
    return record.is_object() ? text(record.value("_id", std::string())) : QString();
}

QVariantMap RegisterEnquiryController::profileArguments(int row) const
{
    const ListTab *t = shownTab();
    if (selectedTab() != 0 || !t)
        return {};
    const Json record = t->data()->recordJson(row);
    if (!record.is_object())
        return {};
    return {{QStringLiteral("member"), text(record.dump())}};
}

void RegisterEnquiryController::rowTapped(int row)
{
    // An empty map stands for "no profile here", which covers the other tabs as well as rows
    // outside the list.
    const QVariantMap arguments = profileArguments(row);
    if (arguments.isEmpty())
        return;
    if (Navigator *navigator = Navigator::instance())
        navigator->push(QStringLiteral("/member-profile"), arguments);
}

void RegisterEnquiryController::myFormTab(int, const QString &formMode,
                                          const QString &editReference)
{
    // The tab index passed in is not used: openMemberForm() works on the selected tab.
    openMemberForm(formMode, editReference);
}

void RegisterEnquiryController::setDobLabel(const QString &label)
{
    if (label == m_dobLabel)
        return;
    m_dobLabel = label;
    emit dobLabelChanged();
}

void RegisterEnquiryController::openMemberForm(const QString &formMode,
                                               const QString &editReference)
{
    const bool editing = formMode == edit;
    const int tabIndex = selectedTab();
    // saveMember() compares the reference with this "0" to choose between creating and updating,
    // so it must not keep the id of a member edited earlier.
    if (!editing)
        setFormEditReference(newRecord);
    // The photo target outlives the form. Without this, the picture name of the last member would
    // be saved with the next one.
    removeImage(m_photo, photoSlot);
    const auto *members = recordsOf<MemberInfo>(tabIndex);
    // Stays null for a new member, which later also skips the step that fills in stored values.
    const MemberInfo *member = editing && members ? members->findById(editReference) : nullptr;
    if (editing && !member)
        return; // the member has left the list: nothing to edit

    GlobalController *global = appGlobal();
    // Without a global controller or a current business the shop's texts stay empty and the shop
    // is treated as not Indian, so the contact gets no length rule.
    const auto &business = global ? global->currentBusiness() : std::nullopt;
    memberForm::Input input;
    input.indianShop = business && business->countryCode == "91";
    input.shopCity = business ? text(business->city) : QString();
    input.shopState = business ? text(business->state) : QString();
    input.shopCountry = business ? text(business->country) : QString();
    input.today = AppClock::today();
    input.photo = m_photo;
    // The guarded pointer turns null if the form is deleted, and the date handler below compares
    // it with the current form.
    QPointer<FormModel> form = memberForm::build(input);

    RecordFormOptions options;
    options.uploads = m_photo;
    options.save = [this] { saveMember(); };
    if (!openRecordForm(tabIndex, formMode, editReference, form, std::move(options)))
        return;

    if (member) {
        // The stored picture name is put into the target because saveMember() reads it from there;
        // an edit that leaves the picture alone then sends the same name again.
        if (!isMissingText(text(member->profileImage))) {
            m_photo->setFirstImageName(text(member->profileImage));
            m_photo->setIsFileSelected(true);
        }
        // The look-up fields have ids of their own, "memberCityHelp" against the record's
        // memberCity, so they are filled by hand.
        form->field(QStringLiteral("memberCityHelp"))->setValue(text(member->memberCity));
        form->field(QStringLiteral("memberOccupationHelp"))
            ->setValue(text(member->memberOccupation));
        // A stored value the picks do not offer shows as nothing picked.
        for (const char *key : {"memberState", "memberBloodGp", "memberMarital"})
            clearUnlistedValue(form->field(QString::fromLatin1(key)));
    }
    // The label still carries the age from the form opened before, so it goes back to the plain
    // title until the date changes.
    setDobLabel(QStringLiteral("Date Of Birth"));
    FormField *dob = form->field(QStringLiteral("memberDob"));
    dob->setLabel(m_dobLabel);
    // A change coming from a form that is no longer the open one must not alter the label. A blank
    // date leaves the label as it was; an unreadable one brings back the plain title.
    connect(dob, &FormField::valueChanged, this, [this, dob, form] {
        if (currentForm() != form)
            return;
        const QString held = heldText(dob);
        if (isMissingText(held))
            return;
        setDobLabel(
            memberForm::ageLabel(QDate::fromString(held.left(10), isoDay), AppClock::today()));
        dob->setLabel(m_dobLabel);
    });
    // Connected last, so the values put in above do not run validation through these connections,
    // while later edits do. Each field is its own receiver, so the connection ends with it.
    for (FormField *f : form->fields())
        connect(f, &FormField::valueChanged, f, &FormField::validate);
}

void RegisterEnquiryController::saveMember()
{
    const FormModel *form = currentForm();
    if (!form)
        return;
    const Json values = memberForm::saveValues(*form, AppClock::today());
    // The member type comes from the selected tab: saving on "Vendor" writes "Vendor", for a new
    // member and for an edit alike.
    const QString type = memberForm::memberType(selectedTab());
    const QString reference = formEditReference();
    if (reference == newRecord) {
        submitForm(selectedTab(), QStringLiteral("custom/saveNewMember"), QStringLiteral("POST"),
                   memberForm::newMemberBody(values, m_photo->firstImageName(), type));
    } else {
        submitForm(selectedTab(), QStringLiteral("common/updateOne"), QStringLiteral("PUT"),
                   memberForm::editMemberBody(values, m_photo->firstImageName(), type, reference));
    }
}
