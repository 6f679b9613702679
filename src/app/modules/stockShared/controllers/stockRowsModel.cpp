/*
 * Maps one flat list of row numbers onto groups of units without keeping an object per row.
 * placeHeaders derives the header rows and the row count from the groups and their open flags;
 * placeOf searches those header rows to turn a row back into a group and unit, and textsAt builds
 * the texts from that. Flags, header rows and count must agree with the groups, so whatever
 * changes the groups or a flag has to run placeHeaders before a view reads again.
 */
#include "stockRowsModel.h"

#include "app/dataModels/currentStock.h"
#include "app/lockedFiles/utils/appClock.h"

#include <algorithm>

StockRowsModel::StockRowsModel(stockRows::Page page, QObject *parent)
    : QAbstractListModel(parent)
    , m_page(page)
{}

StockRowsModel::~StockRowsModel() = default;

int StockRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant StockRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != textsRole)
        return {};
    return textsAt(index.row());
}

QHash<int, QByteArray> StockRowsModel::roleNames() const
{
    return {{textsRole, "texts"}};
}

void StockRowsModel::setGroups(Groups groups)
{
    beginResetModel();
    m_groups = std::move(groups);
    // The flags come before placeHeaders, which reads one per group. Null groups leave no flags
    // and no rows.
    m_open.assign(m_groups ? m_groups->size() : 0, true);
    placeHeaders();
    endResetModel();
    emit countChanged();
}

void StockRowsModel::clear()
{
    if (!m_groups)
        return;
    setGroups(nullptr);
}

// Groups of 2, 0 and 3 units, all open, get headers at rows 0, 3 and 4 and a count of 8; with the
// first closed, they are at 0, 1 and 2 and the count is 6.
void StockRowsModel::placeHeaders()
{
    m_headerRows.clear();
    int row = 0;
    if (m_groups) {
        m_headerRows.reserve(m_groups->size());
        for (std::size_t group = 0; group < m_groups->size(); ++group) {
            m_headerRows.push_back(row);
            row += 1 + (m_open[group] ? int((*m_groups)[group].nowStock.size()) : 0);
        }
    }
    m_count = row;
}

// The row must lie within the count: with no header at or before it, the subtraction below would
// wrap. With headers at 0, 3 and 4, row 6 falls in group 2 at offset 2, which is unit 1.
StockRowsModel::Place StockRowsModel::placeOf(int row) const
{
    // The last header at or before the row.
    const auto after = std::upper_bound(m_headerRows.begin(), m_headerRows.end(), row);
    const std::size_t group = std::size_t(after - m_headerRows.begin()) - 1;
    const int offset = row - m_headerRows[group];
    return {group, offset == 0, offset == 0 ? 0 : std::size_t(offset - 1)};
}

QVariantMap StockRowsModel::textsAt(int row) const
{
    if (row < 0 || row >= m_count)
        return {};
    const Place place = placeOf(row);
    const stockRows::CurrentStock &group = (*m_groups)[place.group];
    QVariantMap texts;
    if (place.header) {
        texts = stockRows::groupTexts(group);
        texts.insert(QStringLiteral("kind"), QStringLiteral("group"));
        texts.insert(QStringLiteral("expanded"), bool(m_open[place.group]));
    } else {
        // The age is worked out against the clock at each request, not when the groups were set.
        texts = stockRows::unitTexts(group.nowStock[place.unit], AppClock::now(), m_page);
        texts.insert(QStringLiteral("kind"), QStringLiteral("unit"));
        texts.insert(QStringLiteral("unit"), int(place.unit));
    }
    texts.insert(QStringLiteral("group"), int(place.group));
    return texts;
}

int StockRowsModel::indexOfId(const QString &id) const
{
    if (!m_groups || id.isEmpty())
        return -1;
    const std::string wanted = id.toStdString();
    for (std::size_t group = 0; group < m_groups->size(); ++group) {
        // Units of a closed group have no row to return.
        if (!m_open[group])
            continue;
        const auto &units = (*m_groups)[group].nowStock;
        const auto found = std::find_if(units.begin(), units.end(),
                                        [&](const auto &unit) { return unit.id == wanted; });
        if (found != units.end())
            return m_headerRows[group] + 1 + int(found - units.begin());
    }
    return -1;
}

void StockRowsModel::toggleGroup(int row)
{
    if (row < 0 || row >= m_count)
        return;
    const Place place = placeOf(row);
    if (!place.header)
        return;
    const int units = int((*m_groups)[place.group].nowStock.size());
    const bool opening = !m_open[place.group];
    // An empty group has no rows to announce, and its range would end before it starts, which the
    // model calls do not accept; only its flag changes.
    if (units > 0) {
        if (opening)
            beginInsertRows({}, row + 1, row + units);
        else
            beginRemoveRows({}, row + 1, row + units);
    }
    m_open[place.group] = opening;
    placeHeaders();
    if (units > 0) {
        if (opening)
            endInsertRows();
        else
            endRemoveRows();
        emit countChanged();
    }
    // The header keeps its row, but its "expanded" text has changed.
    emit dataChanged(index(row), index(row), {textsRole});
}
