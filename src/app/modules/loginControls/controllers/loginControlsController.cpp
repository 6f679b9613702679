/*
 * Runs the page of staff logins and access levels as two list tabs whose records also feed its
 * forms. The loaded levels supply the staff list's filter and, through m_levelChoices, the level
 * pick of the staff form. An opener looks its record up among the loaded rows, builds a form and
 * hands it to openRecordForm with a save closure, which reads the form and the edit reference only
 * when it runs. Both the openers and the saves are gated by mayAdministerLogins. The staff query
 * reads m_accessLevelFilter through tabFilters, so the filter has to be set before the list is
 * reloaded.
 */
#include "loginControlsController.h"

#include "accessLevelChoices.h"
#include "accessLevelForms.h"
#include "app/dataModels/accessControls.h"
#include "app/dataModels/staffInfo.h"
#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/signedInAccess.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/models/searchableDropDown.h"
#include "app/lockedFiles/uploads/mediaUploads.h"
#include "app/lockedFiles/uploads/uploadTarget.h"
#include "staffForm.h"

namespace {
using kovanta::records::AccessControls;
using kovanta::records::StaffInfo;

// These indexes follow the order of the addTab calls in the constructor and count from 0, while
// the header's prose counts tabs from 1. Changing the order of those calls means changing these
// too.
constexpr int staffTab = 0;
constexpr int levelTab = 1;
constexpr int listPageSize = 1000;
// Decides two things: the badge text of a level, and whether the staff form offers a delete for a
// login of that level.
constexpr std::int64_t administratorStatus = 2;

// Any other mode is treated as adding a record.
const QString edit = QStringLiteral("EDIT");
// The edit reference of a form that adds a record. The saves compare with it to choose an insert
// over an update.
const QString newRecord = QStringLiteral("0");
const QString staffTitle = QStringLiteral("Staff Info");
const QString photoSlot = QStringLiteral("firstImage");

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// The choice of that level's id, or an invalid value (nothing picked) when it is not offered.
QVariant choiceWithId(const QVariantList &choices, const QString &id)
{
    for (const QVariant &choice : choices) {
        // An empty id is refused before the comparison, so a login without a level cannot match a
        // choice whose own id is empty.
        if (!id.isEmpty() && choice.value<SearchableDropDown>().id == id)
            return choice;
    }
    return {};
}
} // namespace

LoginControlsController::LoginControlsController(QObject *parent)
    : ListPageController(parent)
    , m_photo(new UploadTarget(this))
{
    // Added first, which makes it index 0 and so staffTab.
    addTab<StaffInfo>(
        {.title = staffTitle,
         .model = "AdminStaff",
         .sort = "staffName",
         .message = "Staff Info",
         .pageSize = listPageSize,
         .searchFields = {QStringLiteral("staffName"), QStringLiteral("staffContact")}});
    ListTab &levels = addTab<AccessControls>({.title = QStringLiteral("Access Levels"),
                                              .model = "AccessLevel",
                                              .sort = "accessName",
                                              .message = "Access Level",
                                              .pageSize = listPageSize,
                                              .searchFields = {QStringLiteral("accessName")},
                                              .statusFilter = listQuery::notDeletedStatus()});
    m_levelChoices = new AccessLevelChoices(&levels, this);
    // A changed number of loaded levels rebuilds the filter's choices.
    connect(levels.data(), &RecordListModel::countChanged, this,
            &LoginControlsController::takeFilterChoices);
    // Called once by hand so that the filter offers "All" before the level list has reported any
    // count.
    takeFilterChoices();
}

LoginControlsController::~LoginControlsController() = default;

void LoginControlsController::onReady()
{
    if (m_ready)
        return;
    // Set before the requests go out, so a second call while they are still running returns above.
    m_ready = true;
    // The level request goes out first; its answer is not waited for.
    fetchDataTab2(QStringLiteral("init"));
    // The empty value stands for all levels. This call therefore sets the "@ All" title and makes
    // the first load of the staff list.
    filterHelper(QString());
}

void LoginControlsController::filterHelper(const QString &value)
{
    const auto *levels = recordsOf<AccessControls>(levelTab);
    // The id is looked up among the loaded levels rather than taken as it is. An id that is not
    // loaded leaves level null, so the title ends in "@ All" and the filter becomes empty.
    const AccessControls *level = levels ? levels->findById(value) : nullptr;
    tab(staffTab)->setTitle(level ? staffTitle + QStringLiteral(" @ ") + text(level->accessName)
                                  : staffTitle + QStringLiteral(" @ All"));
    const QString filter = level ? value : QString();
    // The signals go out only on a real change, but the reload below runs either way, so picking
    // the same level again refreshes the list.
    if (filter != m_accessLevelFilter) {
        m_accessLevelFilter = filter;
        emit accessLevelFilterChanged();
        emit filterChoiceIndexChanged();
    }
    // Must follow the assignment above, because tabFilters reads m_accessLevelFilter when the
    // query is built.
    resetThenFetchNewData(*this, staffTab, QStringLiteral("filter"));
}

// Builds a new list from the loaded levels and then replaces the old one in a single step, so a
// reader of filterChoices does not see it half filled.
void LoginControlsController::takeFilterChoices()
{
    const auto choice = [](const QString &value, const QString &label) {
        return QVariantMap{{QStringLiteral("value"), value}, {QStringLiteral("text"), label}};
    };
    QVariantList choices{choice(QString(), QStringLiteral("All"))};
    if (const auto *levels = recordsOf<AccessControls>(levelTab)) {
        // One more than the levels, for the "All" entry already in the list.
        choices.reserve(qsizetype(levels->records().size()) + 1);
        for (const AccessControls &level : levels->records())
            choices.append(choice(text(level.id), text(level.accessName)));
    }
    m_filterChoices = std::move(choices);
    emit filterChoicesChanged();
    // The filter itself has not changed, but its level may now stand at another position, so the
    // index has to be read again.
    emit filterChoiceIndexChanged();
}

// Searches by id on each read, so no stored index can go stale. With "All", level A and level B as
// choices and B's id as the filter, the result is 2.
int LoginControlsController::filterChoiceIndex() const
{
    for (int i = 0; i < m_filterChoices.size(); ++i) {
        if (m_filterChoices[i].toMap().value(QStringLiteral("value")).toString() ==
            m_accessLevelFilter)
            return i;
    }
    // No match gives 0, the place of "All", which takeFilterChoices puts first.
    return 0;
}

std::vector<nlohmann::ordered_json> LoginControlsController::tabFilters(int tabIndex) const
{
    // Only the staff tab has the extra level condition; the level tab keeps the filters of the
    // base class.
    if (tabIndex != staffTab)
        return ListPageController::tabFilters(tabIndex);
    return {listQuery::equals(QStringLiteral("accessLevel"), m_accessLevelFilter.toStdString()),
            searchFilterOf(staffTab)};
}

QString LoginControlsController::recordId(int tabIndex, int row) const
{
    const ListTab *t = tab(tabIndex);
    // A missing tab gives a null value here, and the is_object test below turns that into an empty
    // id. A record without "_id" also gives an empty id, but an "_id" that is present has to be a
    // string.
    const nlohmann::ordered_json record = t ? t->data()->recordJson(row) : nullptr;
    return record.is_object() ? QString::fromStdString(record.value("_id", std::string()))
                              : QString();
}

QString LoginControlsController::levelBadge(int status)
{
    // Everything but 2 reads "Custom", 0 included.
    return status == administratorStatus ? QStringLiteral("Administrator")
                                         : QStringLiteral("Custom");
}

bool LoginControlsController::levelHasMenu(int status)
{
    // Narrower than the badge: a level with status 3 would read "Custom" and still have no menu.
    return status == 1;
}

bool LoginControlsController::mayAdministerLogins() const
{
    // The page's own door: its forms and saves stay shut to a login whose level denies the
    // page, however the page was reached.
    if (signedInRouteAccess(appGlobal(), QStringLiteral("/login-controls")) == RouteAccess::allowed)
        return true;
    // Any answer other than allowed ends here. The banner is shown by the check itself, so callers
    // just return.
    myMaterialBanner(QStringLiteral("Limited Access!"), QStringLiteral("warning"));
    return false;
}

// The right is asked for again at save time, because it may have changed since the form was
// opened. The caller has already built the body by then; on a refusal it is dropped and nothing is
// sent.
void LoginControlsController::submitAdministered(int tabIndex, const QString &command,
                                                 const QString &method, nlohmann::ordered_json body)
{
    if (mayAdministerLogins())
        submitForm(tabIndex, command, method, std::move(body));
}

void LoginControlsController::myFormTab(int tabIndex, const QString &formMode,
                                        const QString &editReference)
{
    // Comes before any opener runs, so a refusal leaves the edit reference, the photo and the
    // password flag as they were.
    if (!mayAdministerLogins())
        return;
    switch (tabIndex) {
    case 0:
        openStaffForm(formMode, editReference);
        break;
    case 1:
        openLevelForm(formMode, editReference);
        break;
    // Index 2 is not a list tab. It opens the page rights form, which works on the records of the
    // level tab.
    case 2:
        openPageAccessForm(editReference);
        break;
    default:
        break;
    }
}

// The mode is ignored, since activity rights can only be edited on a level that exists.
void LoginControlsController::myFormTab4(const QString &, const QString &editReference)
{
    if (!mayAdministerLogins())
        return;
    openActivityForm(editReference);
}

void LoginControlsController::initControlsForm(const QString &levelId, const QString &kind)
{
    setFormEditReference(newRecord);
    // Both flags are cleared first and set again only once a form has opened. After a kind that
    // matches neither name, or a refused opening, both stay false.
    m_isPageControlsForm = false;
    m_isActivityControlsForm = false;
    if (kind == QLatin1String("PAGE_EDIT_CONTROLS"))
        myFormTab3(edit, levelId);
    else if (kind == QLatin1String("EDIT_CONTROLS"))
        myFormTab4(edit, levelId);
}

void LoginControlsController::setPasswordEnabled(bool enabled)
{
    if (enabled == m_passwordEnabled)
        return;
    m_passwordEnabled = enabled;
    emit passwordEnabledChanged();
}

// Resets what an earlier staff form left in the controller, gathers the input from the record, the
// signed-in login and the business, and opens the form. The signal connections are made last, once
// openRecordForm has accepted it.
void LoginControlsController::openStaffForm(const QString &formMode, const QString &editReference)
{
    const bool editing = formMode == edit;
    if (!editing)
        setFormEditReference(newRecord);
    setPasswordEnabled(true);
    // One upload target serves every staff form. Without this, the picture name of the login
    // opened before would go out with this form's save.
    removeImage(m_photo, photoSlot);

    const auto *staff = recordsOf<StaffInfo>(staffTab);
    const StaffInfo *record = editing && staff ? staff->findById(editReference) : nullptr;
    if (editing && !record)
        return; // the login is no longer in the list: nothing to edit

    GlobalController *global = appGlobal();
    // Without a global object both are empty. The conditional yields a temporary optional, which
    // the reference keeps alive to the end of the method.
    const auto &me = global ? global->currentStaff() : std::nullopt;
    const auto &business = global ? global->currentBusiness() : std::nullopt;
    staffForm::Input input;
    input.editing = editing;
    input.levelChoices = m_levelChoices->entries();
    // With no known business this is false, and the contact gets no length rule.
    input.contactHasTenDigits = business && business->countryCode == "91";
    input.photo = m_photo;
    if (record) {
        input.staffName = text(record->staffName);
        input.staffContact = text(record->staffContact);
        input.accessLevel = choiceWithId(input.levelChoices, text(record->accessLevel.id));
        // Offered when the record belongs to someone else, and also when the signed-in login is
        // not known. It is left out only when the two ids are equal.
        input.offersRemoveLogins = !me || me->id != record->id;
        // saveStaffForm sends the name held by m_photo, so the stored name must be put in here.
        // Otherwise saving an edit that leaves the photo alone would send an empty name.
        if (!record->profileImage.empty()) {
            m_photo->setFirstImageName(text(record->profileImage));
            m_photo->setIsFileSelected(true);
        }
        // An edit starts with the password hidden, until "Change Password" is ticked.
        setPasswordEnabled(false);
    }
    // Read after the flag has settled: true for a new login, false for an edit.
    input.passwordShown = m_passwordEnabled;
    QPointer<FormModel> form = staffForm::build(input);
    FormField *pick = form->field(QStringLiteral("accessLevel"));
    const QVariant pickedLevel = input.accessLevel;
    RecordFormOptions options;
    // The form is built from the record: its nested level must not land in the pick as a map.
    options.fillFromRecord = false;
    // A new login has nothing to delete, and a login whose level has status 2 is not offered for
    // deletion.
    options.showDelete = record && record->accessLevel.status != administratorStatus;
    options.uploads = m_photo;
    options.save = [this] { saveStaffForm(); };
    // When the form is not opened, nothing below may touch pick or make a connection.
    if (!openRecordForm(staffTab, formMode, editReference, form, std::move(options)))
        return;

    // The record's nested level is a whole record; the pick holds one of the offered levels.
    pick->setValue(pickedLevel);
    // Connected after the starting value is set, so a new login's empty pick is not marked as an
    // error on opening. Later changes are validated at once.
    connect(pick, &FormField::valueChanged, pick, &FormField::validate);
    followLevelChoices(pick);
    if (!m_levelChoices->isCurrent())
        m_levelChoices->refresh(); // the level tab is narrowed by a search: ask for all
    // Only the open form follows the flag: an earlier form may linger until it is deleted.
    if (FormField *password = form->field(QStringLiteral("staffPassword"))) {
        // The field is the receiver, so the connection ends when the field is destroyed.
        connect(this, &LoginControlsController::passwordEnabledChanged, password,
                [this, password, form] {
                    if (currentForm() == form)
                        password->setShown(m_passwordEnabled);
                });
    }
    if (FormField *change = form->field(QStringLiteral("enablePassword"))) {
        // The flag is flipped rather than copied from the tick box. That works because both start
        // false on an edit: the first tick makes both true, and the next click makes both false.
        // The connection above then shows or hides the password field.
        connect(change, &FormField::valueChanged, this, [this, form] {
            if (currentForm() == form)
                setPasswordEnabled(!m_passwordEnabled);
        });
    }
}

// Keeps the pick in step with the levels while the staff form is open. The pick is the receiver,
// so the connection goes when the field does.
void LoginControlsController::followLevelChoices(FormField *pick)
{
    connect(m_levelChoices, &AccessLevelChoices::changed, pick, [this, pick] {
        // Only the id is kept, and it is read before the options are replaced.
        const QString picked = pick->value().value<SearchableDropDown>().id;
        const QVariantList choices = m_levelChoices->entries();
        pick->setOptions(choices);
        // Takes the entry from the new list, so a renamed level shows its new name. If the level
        // is gone, the pick becomes empty.
        pick->setValue(choiceWithId(choices, picked));
    });
}

void LoginControlsController::openLevelForm(const QString &formMode, const QString &editReference)
{
    const bool editing = formMode == edit;
    if (!editing)
        setFormEditReference(newRecord);
    const auto *levels = recordsOf<AccessControls>(levelTab);
    const AccessControls *level = editing && levels ? levels->findById(editReference) : nullptr;
    // A level that has left the list cannot be edited. A null level while adding is normal and
    // gives a blank name.
    if (editing && !level)
        return;
    QPointer<FormModel> form =
        accessLevelForms::buildLevelForm(level ? text(level->accessName) : QString());
    m_isPageControlsForm = false;
    m_isActivityControlsForm = false;
    RecordFormOptions options;
    options.fillFromRecord = false;
    // The reference and the form are read when the save runs. Reference "0" gives an insertOne by
    // POST, any other an updateOne by PUT.
    options.save = [this] {
        const QString reference = formEditReference();
        const bool adding = reference == newRecord;
        submitAdministered(
            levelTab,
            adding ? QStringLiteral("common/insertOne") : QStringLiteral("common/updateOne"),
            adding ? QStringLiteral("POST") : QStringLiteral("PUT"),
            accessLevelForms::levelBody(tab(levelTab)->lastQuery(), *currentForm(), reference));
    };
    if (!openRecordForm(levelTab, formMode, editReference, form, std::move(options)))
        return;
    FormField *name = form->field(QStringLiteral("accessName"));
    // Connected only after opening, so a blank name is not marked before the user has typed.
    connect(name, &FormField::valueChanged, name, &FormField::validate);
}

void LoginControlsController::openPageAccessForm(const QString &levelId)
{
    const auto *levels = recordsOf<AccessControls>(levelTab);
    const AccessControls *level = levels ? levels->findById(levelId) : nullptr;
    // Page rights belong to an existing level, so without a loaded one no form opens.
    if (!level)
        return;
    RecordFormOptions options;
    options.right = FormRight::edit;
    options.fillFromRecord = false;
    options.showDelete = false;
    options.formTitle = QStringLiteral("Page Access Controls");
    // There is no adding case here, so the save is an update each time.
    options.save = [this] {
        submitAdministered(levelTab, QStringLiteral("common/updateOne"), QStringLiteral("PUT"),
                           accessLevelForms::pageAccessBody(tab(levelTab)->lastQuery(),
                                                            *currentForm(), formEditReference()));
    };
    // The flag is raised only when the form has really opened.
    if (openRecordForm(levelTab, edit, levelId,
                       accessLevelForms::buildPageAccessForm(level->pageControls.get()),
                       std::move(options)))
        m_isPageControlsForm = true;
}

void LoginControlsController::openActivityForm(const QString &levelId)
{
    const auto *levels = recordsOf<AccessControls>(levelTab);
    const AccessControls *level = levels ? levels->findById(levelId) : nullptr;
    if (!level)
        return;
    // A copy, because level points into the list, whose records may be replaced while the form is
    // open.
    const nlohmann::ordered_json stored = level->activityControls.get();
    RecordFormOptions options;
    options.right = FormRight::edit;
    options.fillFromRecord = false;
    options.showDelete = false;
    options.formTitle = QStringLiteral("Activity Access Controls");
    // The save keeps the stored keys that the form does not show.
    options.save = [this, stored] {
        submitAdministered(levelTab, QStringLiteral("common/updateOne"), QStringLiteral("PUT"),
                           accessLevelForms::activityBody(tab(levelTab)->lastQuery(),
                                                          *currentForm(), stored,
                                                          formEditReference()));
    };
    if (openRecordForm(levelTab, edit, levelId, accessLevelForms::buildActivityForm(stored),
                       std::move(options)))
        m_isActivityControlsForm = true;
}

// Needs the form to be open still, since both the values and the edit reference belong to it. The
// photo name comes from m_photo, not from the form.
void LoginControlsController::saveStaffForm()
{
    const FormModel *form = currentForm();
    if (!form)
        return;
    const QString reference = formEditReference();
    submitAdministered(staffTab,
                       reference == newRecord ? QStringLiteral("common/insertOne")
                                              : QStringLiteral("common/updateOne"),
                       reference == newRecord ? QStringLiteral("POST") : QStringLiteral("PUT"),
                       staffForm::saveBody(tab(staffTab)->lastQuery(), m_photo->firstImageName(),
                                           *form, reference));
}
