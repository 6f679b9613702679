/*
 * Runs the record forms of a tabbed list page, from opening to saving. myFormTab builds a form
 * from the tab's CatalogueTab, saveForm merges its values into a request body, and sendSave
 * submits that body. The form's edit reference decides between insert and update.
 * m_recordsRefreshed links saving to reloading: 0 arms a reload of the shared lists, and the next
 * row built disarms it and starts the reload.
 */
#include "catalogueController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/uploads/mediaUploads.h"
#include "app/lockedFiles/uploads/uploadTarget.h"

#include <QPointer>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

const QString edit = QStringLiteral("EDIT");
// The reference of a record that does not exist yet; saveForm compares with it to choose insert
// over update.
const QString newRecord = QStringLiteral("0");
const std::string pictureKey = "profileImage";

bool isPick(const FormField *field)
{
    return field->kind() == FieldKind::dropDown || field->kind() == FieldKind::searchPick;
}
} // namespace

CatalogueController::CatalogueController(QObject *parent)
    : ListPageController(parent)
    , m_uploads(new UploadTarget(this))
{}

CatalogueController::~CatalogueController() = default;

void CatalogueController::onReady()
{
    // Later calls do nothing, so ready runs once per controller.
    if (m_ready)
        return;
    m_ready = true;
    ready();
}

void CatalogueController::setRecordsRefreshed(int value)
{
    if (value == m_recordsRefreshed)
        return;
    m_recordsRefreshed = value;
    emit recordsRefreshedChanged();
}

void CatalogueController::rowBuilt()
{
    if (m_recordsRefreshed != 0)
        return;
    // Disarmed at once: however many rows are built together, one reload starts.
    setRecordsRefreshed(1);
    if (GlobalController *global = appGlobal())
        global->startFetchRecords();
}

void CatalogueController::rowEdit(int tabIndex, int row)
{
    const ListTab *t = tab(tabIndex);
    const Json record = t ? t->data()->recordJson(row) : Json();
    // The id is the reference the form is opened with, so a record without a text "_id" can't be
    // edited. A missing tab gives a null value and stops here too.
    if (!record.is_object() || !record.contains("_id") || !record["_id"].is_string())
        return;
    openForm(edit, QString::fromStdString(record["_id"].get<std::string>()));
}

nlohmann::ordered_json CatalogueController::pageFilter() const
{
    return nullptr;
}

void CatalogueController::setFilterForm(FormModel *form)
{
    m_filterForm = form;
    // Parenting makes the controller the owner, so the form is destroyed with it at the latest.
    if (form)
        form->setParent(this);
}

std::vector<nlohmann::ordered_json> CatalogueController::tabFilters(int tabIndex) const
{
    std::vector<Json> filters;
    // The page filter applies to the first tab alone; the search filter is added whatever the
    // index, and the tab's own condition when the index is valid.
    if (tabIndex == 0)
        filters.push_back(pageFilter());
    filters.push_back(searchFilterOf(tabIndex));
    if (tabIndex >= 0 && tabIndex < int(m_tabs.size()))
        filters.push_back(m_tabs[std::size_t(tabIndex)].condition);
    return filters;
}

FormModel *CatalogueController::buildForm(const CatalogueTab &catalogueTab) const
{
    // Created without a parent, so the caller has to pass it on to an owner.
    auto *form = new FormModel;
    if (!catalogueTab.imageSlot.isEmpty()) {
        form->add(
            field(QString::fromStdString(pictureKey), QString(), FieldKind::imageUpload)
                .set(QStringLiteral("uploadTarget"), QVariant::fromValue<QObject *>(m_uploads))
                .set(QStringLiteral("slot"), catalogueTab.imageSlot)
                .set(QStringLiteral("folder"), QStringLiteral("profilePicture"))
                .span(CellSpans::full()));
    }
    if (catalogueTab.fields) {
        // The specs are moved into the form, so fields has to deliver fresh ones on every call.
        for (FieldSpec &fieldSpec : catalogueTab.fields())
            form->add(std::move(fieldSpec));
    }
    return form;
}

void CatalogueController::myFormTab(int tabIndex, const QString &formMode,
                                    const QString &editReference)
{
    if (tabIndex < 0 || tabIndex >= int(m_tabs.size()))
        return;
    const CatalogueTab &catalogueTab = m_tabs[std::size_t(tabIndex)];
    const bool editing = formMode == edit;
    // m_uploads outlives the single form. Without this, a picture left in the slot by an earlier
    // form would be saved with this record.
    if (!catalogueTab.imageSlot.isEmpty())
        removeImage(m_uploads, catalogueTab.imageSlot);
    if (!editing)
        setFormEditReference(newRecord);

    // A guarded pointer, because the form may be deleted during openRecordForm; it is tested again
    // before its fields are used.
    QPointer<FormModel> form = buildForm(catalogueTab);
    RecordFormOptions options;
    options.uploads = catalogueTab.imageSlot.isEmpty() ? nullptr : m_uploads;
    // The tab index is captured, so saving goes to the tab the form was opened for, even if
    // another is selected by then.
    options.save = [this, tabIndex] { saveForm(tabIndex); };
    // Refused rights and a record gone from the list open nothing.
    if (!openRecordForm(tabIndex, formMode, editReference, form, std::move(options)) || !form)
        return;

    for (FormField *f : form->fields()) {
        if (f->kind() == FieldKind::imageUpload)
            continue;
        // A stored type, brand or rate that is not offered starts with nothing picked.
        if (isPick(f))
            clearUnlistedValue(f);
        // Connected after the opening and the clearing above, so neither sets off a check through
        // this connection. The field is also the context object, so the connection ends with it.
        connect(f, &FormField::valueChanged, f, &FormField::validate);
    }
    if (!editing)
        return;
    // Opening a record for editing arms the reload too, not just a successful save.
    setRecordsRefreshed(0);
    const ListTab *t = tab(tabIndex);
    const Json record = t->data()->recordJson(t->data()->indexOfId(editReference));
    const QString stored =
        record.is_object() && record.contains(pictureKey) && record[pictureKey].is_string()
            ? QString::fromStdString(record[pictureKey].get<std::string>())
            : QString();
    // Puts the stored picture name into the upload slot. saveForm reads the name from there, so
    // saving without a new picture sends the old name again.
    if (!catalogueTab.imageSlot.isEmpty() && !isMissingText(stored)) {
        m_uploads->setImageName(catalogueTab.imageSlot, stored);
        m_uploads->setIsFileSelected(true);
    }
}

void CatalogueController::saveForm(int tabIndex)
{
    const FormModel *form = currentForm();
    const ListTab *t = tab(tabIndex);
    if (!form || !t || tabIndex >= int(m_tabs.size()))
        return;
    const CatalogueTab &catalogueTab = m_tabs[std::size_t(tabIndex)];

    // Filled in order of rising priority: picture, fixed data, form values. A later key replaces
    // an equal earlier one, so a fixed status of 1 gives way to a status of 0 held by the form.
    Json data = Json::object();
    if (!catalogueTab.imageSlot.isEmpty())
        data[pictureKey] = m_uploads->imageName(catalogueTab.imageSlot).toStdString();
    if (catalogueTab.fixedData.is_object()) {
        for (const auto &[key, value] : catalogueTab.fixedData.items())
            data[key] = value;
    }
    const Json held = form->heldValuesJson();
    for (const auto &[key, value] : held.items())
        data[key] = value;
    if (catalogueTab.needsColour) {
        const auto colours = data.find("pcolors");
        // A missing, wrongly typed or empty colour list stops the save before anything is sent.
        if (colours == data.end() || !colours->is_array() || colours->empty()) {
            myMaterialBanner(QStringLiteral("No Color Selected"), QStringLiteral("error"));
            return;
        }
    }

    const QString reference = formEditReference();
    const bool adding = reference == newRecord;
    // The tab's last query is the base of the body, or an empty object if it has none. useData is
    // laid over it, and useUpdateWhere is added for an update.
    Json body = t->lastQuery().is_object() ? t->lastQuery() : Json::object();
    body["useData"] = std::move(data);
    if (!adding)
        body["useUpdateWhere"] = reference.toStdString();
    sendSave(tabIndex,
             adding ? QStringLiteral("common/insertOne") : QStringLiteral("common/updateOne"),
             adding ? QStringLiteral("POST") : QStringLiteral("PUT"), std::move(body));
}

// The texts and the body are taken by value because saveForm can return while the request is still
// waiting; references to its locals would then dangle.
QCoro::Task<> CatalogueController::sendSave(int tabIndex, QString command, QString method,
                                            nlohmann::ordered_json body)
{
    QPointer<CatalogueController> self(this);
    const bool saved = co_await submitForm(tabIndex, command, method, std::move(body));
    // The catalogue may have changed: the first row of the reload reloads the lists.
    if (saved && self)
        self->setRecordsRefreshed(0);
}
