/*
 * Presents a cart to the cart page as a list model, while the lines stay with the subclass behind
 * lineCount, eraseLine, clearLines and lineDisplay. Row texts are not cached: data() builds the
 * row's display again on each call, so a changed colour list needs only a dataChanged signal.
 * Changes to the lines are wrapped in the matching begin and end calls, followed by countChanged.
 * Each model also enters itself in a run-wide list and in UnsavedWork, and leaves both when
 * destroyed.
 */
#include "cartListModel.h"

#include "app/lockedFiles/appState/appState.h"
#include "app/lockedFiles/appState/unsavedWork.h"
#include "app/lockedFiles/uploads/mediaPath.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "refusedLines.h"
#include "stockLineDisplay.h"

#include <algorithm>
#include <vector>

namespace {
const QString pictureFolder = QStringLiteral("profilePicture");

// Function-local, so the list exists as soon as the first cart registers, whatever the order of
// static initialisation. It holds plain pointers and owns none of them.
std::vector<const CartListModel *> &liveCarts()
{
    static std::vector<const CartListModel *> carts;
    return carts;
}
} // namespace

CartListModel::CartListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // Purchase rows name their colour from the app-wide list, which may load later.
    if (appState::CatalogueColours *catalogue = appState::catalogueColours())
        catalogue->onCatalogueChanged(this, [this] { refreshRows(); });
    liveCarts().push_back(this);
    // Lines no bill took yet are lost with the app: the window asks before it closes.
    UnsavedWork::instance().watch(this, [this] { return !isEmpty(); });
}

CartListModel::~CartListModel()
{
    UnsavedWork::instance().unwatch(this);
    std::erase(liveCarts(), this);
}

bool CartListModel::anyHoldsLines()
{
    return std::any_of(liveCarts().begin(), liveCarts().end(),
                       [](const CartListModel *cart) { return !cart->isEmpty(); });
}

int CartListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : lineCount();
}

QVariant CartListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= lineCount())
        return {};
    const StockLineDisplay shown = lineDisplay(index.row());
    switch (role) {
    case TitleRole:
        return shown.title;
    case ImageUrlRole:
        // An empty name gives an empty URL instead of a path to the bare folder.
        return shown.imageName.isEmpty() ? QString()
                                         : prepareMediaPath(pictureFolder, shown.imageName);
    case SkuLineRole:
        return shown.skuLine;
    case ThirdLineRole:
        return shown.thirdLine;
    case AmountsRole:
        return shown.amountsLine;
    case RefusalRole:
        // Marks are kept by SKU and not by row, so they stay with their lines when an earlier row
        // is removed. All marked lines share the one message.
        return m_refusedSkus.contains(shown.plainSku) ? m_refusal : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> CartListModel::roleNames() const
{
    return {{TitleRole, "title"},         {ImageUrlRole, "imageUrl"},   {SkuLineRole, "skuLine"},
            {ThirdLineRole, "thirdLine"}, {AmountsRole, "amountsLine"}, {RefusalRole, "refusal"}};
}

void CartListModel::removeLine(int row)
{
    if (row < 0 || row >= lineCount())
        return;
    // Must come before eraseLine, as the SKU can only be read while the row exists. It also keeps
    // a unit added again later from showing the old refusal.
    m_refusedSkus.removeAll(lineDisplay(row).plainSku);
    beginRemoveRows({}, row, row);
    eraseLine(row);
    endRemoveRows();
    emit countChanged();
}

void CartListModel::copySku(int row) const
{
    if (row >= 0 && row < lineCount())
        ::copySku(lineDisplay(row).plainSku);
}

void CartListModel::clear()
{
    // The marks go even when the cart is already empty; the reset and countChanged follow only if
    // there were lines.
    m_refusal.clear();
    m_refusedSkus.clear();
    if (lineCount() == 0)
        return;
    beginResetModel();
    clearLines();
    endResetModel();
    emit countChanged();
}

int CartListModel::markRefusedLines(const QString &message)
{
    m_refusal = message;
    m_refusedSkus.clear();
    for (int row = 0; row < lineCount(); ++row) {
        const QString sku = lineDisplay(row).plainSku;
        if (refusalNamesSku(message, sku))
            m_refusedSkus.append(sku);
    }
    // Covers the whole list because rows marked by the previous refusal may have lost their mark.
    if (lineCount() > 0)
        emit dataChanged(index(0), index(lineCount() - 1), {RefusalRole});
    return int(m_refusedSkus.size());
}

QString CartListModel::refusalOf(int row) const
{
    return data(index(row), RefusalRole).toString();
}

void CartListModel::beginAppendLine()
{
    // Read before the line is stored, so the count is the new row's index: with 2 lines, row 2 is
    // announced. CartList::addLine therefore pushes between the two calls.
    const int row = lineCount();
    beginInsertRows({}, row, row);
}

void CartListModel::endAppendLine()
{
    endInsertRows();
    emit countChanged();
}

void CartListModel::refreshRows()
{
    if (lineCount() > 0)
        emit dataChanged(index(0), index(lineCount() - 1));
}
