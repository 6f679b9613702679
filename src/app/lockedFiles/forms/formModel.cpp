/*
 * Keeps a form's fields in two arrangements: flat in m_fields, which validation, reading, filling
 * and change tracking walk, and as cells for drawing. Both add overloads go through makeField, so
 * the flat order follows the order of the cells. Values leave through values, valuesJson and
 * heldValuesJson, which pass over fields that are not shown; fillFrom, trimTexts and reset do not
 * ask whether a field is shown. markUnchanged takes a snapshot by position, and hasChanges
 * compares the fields with it.
 */
#include "formModel.h"

#include "app/lockedFiles/listPage/recordListModel.h"
#include "formCells.h"
#include "formField.h"

#include <nlohmann/json.hpp>

FormModel::FormModel(QObject *parent)
    : QObject(parent)
    , m_cells(new FormCells(this))
{}

FormModel::~FormModel() = default;

FormField *FormModel::makeField(FieldSpec fieldSpec)
{
    // The form becomes the field's QObject parent and so deletes it; m_fields and the cells only
    // borrow the pointer.
    auto *made = new FormField(std::move(fieldSpec), this);
    m_fields.push_back(made);
    return made;
}

FormModel &FormModel::add(FieldSpec fieldSpec)
{
    m_cells->appendField(makeField(std::move(fieldSpec)));
    return *this;
}

FormModel &FormModel::add(GroupSpec fieldSpec)
{
    auto *groupCells = new FormCells(this);
    for (FieldSpec &member : fieldSpec.fields)
        groupCells->appendField(makeField(std::move(member)));
    m_cells->appendGroup(fieldSpec.title, fieldSpec.icon, fieldSpec.spans, groupCells);
    return *this;
}

void FormModel::setFormKey(int key)
{
    if (key == m_formKey)
        return;
    m_formKey = key;
    emit formKeyChanged();
}

FormField *FormModel::field(const QString &key) const
{
    // The first match wins: of two fields with the same key, the later one cannot be reached by
    // key.
    for (FormField *f : m_fields) {
        if (f->key() == key)
            return f;
    }
    return nullptr;
}

bool FormModel::validate()
{
    bool valid = true;
    // The call stands left of && so that it runs even after an earlier field has failed; the other
    // way round, fields after the first failure would show no message.
    for (FormField *f : m_fields)
        valid = f->validate() && valid;
    return valid;
}

std::optional<double> FormModel::checkedNumber(const QString &key) const
{
    const FormField *f = field(key);
    return f ? f->checkedNumber() : std::nullopt;
}

std::vector<std::pair<QString, QVariant>> FormModel::values() const
{
    std::vector<std::pair<QString, QVariant>> list;
    list.reserve(m_fields.size());
    for (const FormField *f : m_fields) {
        if (f->shown())
            list.emplace_back(f->key(), f->value());
    }
    return list;
}

nlohmann::ordered_json FormModel::valuesJson(bool dropBlank) const
{
    nlohmann::ordered_json map = nlohmann::ordered_json::object();
    for (const FormField *f : m_fields) {
        if (!f->shown())
            continue;
        nlohmann::ordered_json value = f->jsonValue();
        // A required field that is blank still goes out as null, even with dropBlank set.
        if (dropBlank && value.is_null() && !f->isRequired())
            continue;
        map[f->key().toStdString()] = std::move(value);
    }
    return map;
}

void FormModel::fillFrom(const nlohmann::ordered_json &record)
{
    if (!record.is_object())
        return;
    for (FormField *f : m_fields) {
        const std::string key = f->key().toStdString();
        const auto found = record.find(key);
        if (found == record.end() || RecordListModel::isSecretKey(key))
            continue; // a stored password or code never reaches a form
        f->fillFrom(*found);
    }
}

nlohmann::ordered_json FormModel::heldValuesJson() const
{
    nlohmann::ordered_json map = nlohmann::ordered_json::object();
    for (const FormField *f : m_fields) {
        if (f->shown() && f->kind() != FieldKind::imageUpload && f->kind() != FieldKind::imageList)
            map[f->key().toStdString()] = f->heldJson();
    }
    return map;
}

void FormModel::trimTexts(const QStringList &keys)
{
    for (const QString &key : keys) {
        FormField *f = field(key);
        if (!f)
            continue;
        const QString text = f->value().toString();
        // " A1 " becomes "A1"; a text with nothing to trim is not set again.
        if (text.trimmed() != text)
            f->setValue(text.trimmed());
    }
}

void FormModel::reset()
{
    for (FormField *f : m_fields)
        f->reset();
}

void FormModel::markUnchanged()
{
    // Pairs are matched to fields by index alone, so a field added after this call makes the sizes
    // differ and hasChanges answers false until the next marking.
    m_unchanged.clear();
    for (const FormField *f : m_fields)
        m_unchanged.emplace_back(f->value(), f->text());
}

bool FormModel::hasChanges() const
{
    if (m_unchanged.size() != m_fields.size())
        return false; // never marked: nothing to compare with
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        // The typed text is compared as well as the value, so typing that leaves the value as it
        // was still counts as a change.
        if (m_fields[i]->value() != m_unchanged[i].first ||
            m_fields[i]->text() != m_unchanged[i].second)
            return true;
    }
    return false;
}
