/*
 * Builds the forms for an access level's name, page rights and activity rights, and the request
 * bodies that save them. Each body starts as a copy of the list's last query, to which the form's
 * values and the target level are added. Field names double as the stored keys, so a form and its
 * body must agree on them. Nothing is sent or kept here.
 */
#include "accessLevelForms.h"

#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/models/menuAccess.h"
#include "app/lockedFiles/models/menuTable.h"

#include <QVariantList>
#include <QVariantMap>
#include <array>
#include <nlohmann/json.hpp>
#include <utility>

namespace accessLevelForms {

namespace {
using Json = nlohmann::ordered_json;

struct ActivityRight
{
    const char *key;
    const char *label;
};
// buildActivityForm and activityBody both walk this table, so a right added here gets its tick box
// and is saved as well.
constexpr std::array<ActivityRight, 3> activityRights{{{"add_data", "Allow Add Data"},
                                                       {"edit_data", "Allow Edit Data"},
                                                       {"delete_data", "Allow Delete Data"}}};

const QString titleColour = QStringLiteral("#000000");
const QString topColour = QStringLiteral("#1976d2");
const QString sideColour = QStringLiteral("#7b1fa2");
const QString subColour = QStringLiteral("#388e3c");

QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

QVariantMap badge(const QString &label, const QString &colour)
{
    return {{QStringLiteral("text"), label}, {QStringLiteral("color"), colour}};
}

FieldSpec menuTick(const MenuEntryDeclaration &entry, const Json &pageControls)
{
    const QString area = text(entry.displayArea) + QStringLiteral(" Menu");
    // Any area other than "Top" or "Sub" takes the side colour.
    const QString areaColour = entry.displayArea == "Top"   ? topColour
                               : entry.displayArea == "Sub" ? subColour
                                                            : sideColour;
    // The entry's id is the field's name, and so the key under which the tick is saved. An entry
    // in area "Top" is labelled with its title followed by "Top Menu".
    FieldSpec tick =
        field(text(entry.id), text(entry.title) + QLatin1Char(' ') + area, FieldKind::tickBox)
            .withValue(isPageAllowed(pageControls, entry.id))
            .set(QStringLiteral("badges"),
                 QVariantList{badge(text(entry.title), titleColour), badge(area, areaColour)})
            .span(CellSpans::full());
    // An entry with a parent is indented, which shows it as a child of the entry listed before it.
    if (!entry.parentId.empty())
        tick.set(QStringLiteral("indent"), true);
    return tick;
}

Json bodyFrom(const Json &lastQuery)
{
    // Anything but an object is replaced by an empty one, because setting a string key on, say, an
    // array would throw.
    return lastQuery.is_object() ? lastQuery : Json::object();
}

Json rightsBody(const Json &lastQuery, Json data, const QString &levelId)
{
    Json body = bodyFrom(lastQuery);
    body["useData"] = std::move(data);
    body["useUpdateWhere"] = levelId.toStdString();
    // The two rights bodies carry this flag; levelBody does not set it.
    body["skipMiddleWare"] = true;
    return body;
}
} // namespace

FormModel *buildLevelForm(const QString &accessName)
{
    // Created without a parent, as in the other two builders, so the caller has to take ownership
    // of the returned form.
    auto *form = new FormModel;
    form->add(field(QStringLiteral("accessName"), QStringLiteral("Access Level Name"))
                  .withHint(QStringLiteral("Admin/Manager/Reception"))
                  .required()
                  .withValue(accessName)
                  .span(CellSpans::full()));
    return form;
}

FormModel *buildPageAccessForm(const Json &pageControls)
{
    auto *form = new FormModel;
    // The table lists each Side entry's children right after it.
    for (const MenuEntryDeclaration &entry : MenuTable::entries())
        form->add(menuTick(entry, pageControls));
    return form;
}

FormModel *buildActivityForm(const Json &activityControls)
{
    auto *form = new FormModel;
    for (const ActivityRight &right : activityRights) {
        form->add(field(QString::fromLatin1(right.key), QString::fromLatin1(right.label),
                        FieldKind::tickBox)
                      .withValue(isActivityAllowed(activityControls, right.key))
                      .span(CellSpans::full()));
    }
    return form;
}

Json levelBody(const Json &lastQuery, const FormModel &form, const QString &editReference)
{
    Json body = bodyFrom(lastQuery);
    body["useData"] = form.valuesJson();
    // The reference "0" stands for a new level, so no update target is set. With any other
    // reference, it becomes the target.
    if (editReference != QLatin1String("0"))
        body["useUpdateWhere"] = editReference.toStdString();
    return body;
}

Json pageAccessBody(const Json &lastQuery, const FormModel &form, const QString &levelId)
{
    // The form's values become the whole of "pageControls"; stored keys are not merged in, unlike
    // in activityBody. The nested braces make an object with that one key.
    return rightsBody(lastQuery, Json{{"pageControls", form.valuesJson()}}, levelId);
}

Json activityBody(const Json &lastQuery, const FormModel &form, const Json &storedControls,
                  const QString &levelId)
{
    // Starts from the stored rights so that keys outside the table survive. Stored "add_data"
    // false and another key true, saved with "add_data" ticked, gives both as true.
    Json controls = storedControls.is_object() ? storedControls : Json::object();
    const Json values = form.valuesJson();
    // Each right in the table is written out, ticked or not; one the form has no value for is
    // saved as false.
    for (const ActivityRight &right : activityRights)
        controls[right.key] = values.value(right.key, false);
    return rightsBody(lastQuery, Json{{"activityControls", std::move(controls)}}, levelId);
}

} // namespace accessLevelForms
