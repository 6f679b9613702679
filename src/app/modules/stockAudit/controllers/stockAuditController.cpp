/*
 * Lists stock audits in one tab and adds or edits them through a record form. The constructor sets
 * up the tab and has rowTexts turn each record into display texts; onReady starts the first fetch.
 * rowEdit and myFormTab lead to the form, whose save callback is saveAudit. The form's edit
 * reference links the two ends: "0" means a new record, anything else the id of the one to update.
 */
#include "stockAuditController.h"

#include "app/dataModels/stockAudit.h"
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/modules/catalogueShared/controllers/catalogueFields.h"
#include "app/routes/navigator.h"

#include <QPointer>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

const QString edit = QStringLiteral("EDIT");
const QString newRecord = QStringLiteral("0");

// Gives an empty string when the record is no object, the key is absent or its value is not a
// string, so callers need no checks of their own.
QString textOf(const Json &record, const char *key)
{
    const auto found = record.is_object() ? record.find(key) : record.end();
    return found != record.end() && found->is_string()
               ? QString::fromStdString(found->get<std::string>())
               : QString();
}

// Falls back to "Brand" when the global controller is absent or the id is not in its list, as may
// happen before the brands have arrived; the recordsChanged connection in the constructor then
// refreshes the titles.
QString brandName(const QString &brandId)
{
    if (const GlobalController *global = appGlobal()) {
        for (const auto &brand : global->brands()) {
            if (QString::fromStdString(brand.id) == brandId)
                return QString::fromStdString(brand.valueName);
        }
    }
    return QStringLiteral("Brand");
}
} // namespace

StockAuditController::StockAuditController(QObject *parent)
    : ListPageController(parent)
{
    using kovanta::records::StockAudit;
    addTab<StockAudit>({.title = QStringLiteral("Stock Audit"),
                        .model = "StockAudit",
                        .sort = Json{{"auditDate", -1}},
                        .message = "Audit Info",
                        .pageSize = 1000});
    recordsOf<StockAudit>(0)->setRowTexts(
        [this](const StockAudit &, std::size_t row) { return rowTexts(int(row)); });
    // The titles name the brands: they follow the brand list.
    if (GlobalController *global = appGlobal()) {
        connect(global, &GlobalController::recordsChanged, this,
                [this] { recordsOf<StockAudit>(0)->refreshTexts(); });
    }
}

StockAuditController::~StockAuditController() = default;

void StockAuditController::onReady()
{
    if (m_ready)
        return;
    // Set before the fetch, so a repeated onReady cannot ask for the first page twice.
    m_ready = true;
    fetchDataTab1(QStringLiteral("init"));
}

QVariantMap StockAuditController::rowTexts(int row) const
{
    // A row without a record gives an empty map, which rowEdit then reads as not editable.
    const Json record = tab(0)->data()->recordJson(row);
    if (!record.is_object())
        return {};
    const QString day = textOf(record, "auditDate");
    // A date that yields no month leaves the whole text empty, so the row never shows a lone " - "
    // or a year by itself.
    const QString month = myNowOnlyMonthForUser(day).value_or(QString());
    // Only a boolean true locks the row: a missing isComplete, a null or the text "true" leaves it
    // editable.
    const auto complete = record.find("isComplete");
    return {{QStringLiteral("day"), myNowOnlyDateForUser(day).value_or(QString())},
            {QStringLiteral("month"),
             month.isEmpty()
                 ? QString()
                 : month + QStringLiteral(" - ") + myNowOnlyYearForUser(day).value_or(QString())},
            {QStringLiteral("title"), brandName(textOf(record, "auditBrand"))},
            {QStringLiteral("subtitle"), textOf(record, "auditRemarks")},
            {QStringLiteral("editable"),
             !(complete != record.end() && complete->is_boolean() && complete->get<bool>())}};
}

void StockAuditController::rowOpened(int row) const
{
    const Json record = tab(0)->data()->recordJson(row);
    Navigator *navigator = Navigator::instance();
    if (!record.is_object() || !navigator)
        return;
    // A record without a brand still opens the page, with an empty "useBrand"; the map itself is
    // not empty, so the details page does not go straight back.
    navigator->push(QStringLiteral("/stock-audit-details"),
                    {{QStringLiteral("useBrand"), textOf(record, "auditBrand")}});
}

void StockAuditController::rowEdit(int row)
{
    const Json record = tab(0)->data()->recordJson(row);
    // Asks rowTexts rather than the record, so the pencil's rule and the row's "editable" text
    // cannot drift apart.
    if (!rowTexts(row).value(QStringLiteral("editable")).toBool())
        return; // a complete audit is kept as it is
    openForm(edit, textOf(record, "_id"));
}

void StockAuditController::myFormTab(int tabIndex, const QString &formMode,
                                     const QString &editReference)
{
    if (tabIndex != 0)
        return;
    const bool editing = formMode == edit;
    // saveAudit later compares the reference with this "0" to choose between insert and update.
    if (!editing)
        setFormEditReference(newRecord);
    auto *form = new FormModel;
    form->add(field(QStringLiteral("auditDate"), QStringLiteral("Audit Date"), FieldKind::date)
                  .required()
                  .withValue(myTodayDate()));
    form->add(field(QStringLiteral("auditBrand"), QStringLiteral("Brand"), FieldKind::dropDown)
                  .required()
                  .options(catalogueFields::brandChoices()));
    form->add(field(QStringLiteral("auditRemarks"), QStringLiteral("Remarks")));
    // A new audit has no such field, so it cannot be marked complete while it is being added.
    if (editing)
        form->add(field(QStringLiteral("isComplete"), QStringLiteral("Mark as Complete"),
                        FieldKind::tickBox)
                      .withValue(false));
    // The form is handed over as a raw pointer; this shows whether it still exists once
    // openRecordForm returns, before its fields are touched.
    QPointer<FormModel> opened(form);
    RecordFormOptions options;
    options.save = [this] { saveAudit(); };
    if (!openRecordForm(0, formMode, editReference, form, std::move(options)) || !opened)
        return;
    // The box starts unticked whatever the record holds; a brand no longer offered, unpicked.
    if (FormField *complete = opened->field(QStringLiteral("isComplete")))
        complete->setValue(false);
    clearUnlistedValue(opened->field(QStringLiteral("auditBrand")));
}

void StockAuditController::saveAudit()
{
    const FormModel *form = currentForm();
    if (!form)
        return;
    const QString reference = formEditReference();
    const bool adding = reference == newRecord;
    // The save starts from a copy of the tab's last query, so what that query holds goes along
    // with it; before any query it starts from an empty object.
    Json body = tab(0)->lastQuery().is_object() ? tab(0)->lastQuery() : Json::object();
    body["useData"] = form->heldValuesJson();
    if (!adding)
        body["useUpdateWhere"] = reference.toStdString();
    // Reference "0" gives a POST to common/insertOne without "useUpdateWhere"; any other reference
    // gives a PUT to common/updateOne with that id in it.
    submitForm(0, adding ? QStringLiteral("common/insertOne") : QStringLiteral("common/updateOne"),
               adding ? QStringLiteral("POST") : QStringLiteral("PUT"), std::move(body));
}
