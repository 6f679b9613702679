/*
 * Turns JSON objects into rows of plain values, one value per key in the order of m_keys. That
 * order ties everything together: roleNames numbers the keys from Qt::UserRole, data turns a role
 * back into a position, and get pairs keys and values by the same position.
 */
#include "summaryListModel.h"

#include "jsonVariant.h"

#include <nlohmann/json.hpp>

SummaryListModel::SummaryListModel(QByteArrayList keys, QObject *parent)
    : QAbstractListModel(parent)
    , m_keys(std::move(keys))
{}

SummaryListModel::~SummaryListModel() = default;

int SummaryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant SummaryListModel::data(const QModelIndex &index, int role) const
{
    // With two keys, Qt::UserRole + 1 gives column 1; Qt::DisplayRole lies below Qt::UserRole, so
    // its column is negative and yields an empty value.
    const int column = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || column < 0 || column >= m_keys.size())
        return {};
    return m_rows[std::size_t(index.row())][column];
}

QHash<int, QByteArray> SummaryListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_keys.size(); ++i)
        names.insert(Qt::UserRole + i, m_keys[i]);
    return names;
}

void SummaryListModel::setRows(const std::vector<nlohmann::ordered_json> &rows)
{
    const int before = count();
    beginResetModel();
    m_rows.clear();
    for (const nlohmann::ordered_json &row : rows) {
        // Skipped entries leave no gap, so a model row can differ from its index in the input.
        if (!row.is_object())
            continue;
        QVariantList values;
        values.reserve(m_keys.size());
        for (const QByteArray &key : m_keys) {
            const auto found = row.find(key.toStdString());
            // A missing key still takes a place, or later values would shift under the wrong role.
            values.append(found == row.end() ? QVariant() : jsonToVariant(*found));
        }
        m_rows.push_back(std::move(values));
    }
    endResetModel();
    if (count() != before)
        emit countChanged();
}

void SummaryListModel::clear()
{
    setRows({});
}

QVariantMap SummaryListModel::get(int row) const
{
    QVariantMap values;
    if (row < 0 || row >= count())
        return values;
    for (int i = 0; i < m_keys.size(); ++i)
        values.insert(QString::fromUtf8(m_keys[i]), m_rows[std::size_t(row)][i]);
    return values;
}
