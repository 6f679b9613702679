/*
 * Serves the card records to a view as a flat list. The view reads cells through rowCount and
 * data, under the names roleNames gives. Both work on the one vector that setCards replaces or
 * edits, so setCards must announce each change.
 */
#include "analyticCardsModel.h"

AnalyticCardsModel::AnalyticCardsModel(QObject *parent)
    : QAbstractListModel(parent)
{}

int AnalyticCardsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant AnalyticCardsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const AnalyticInfo &card = m_cards[std::size_t(index.row())];
    switch (role) {
    case TitleRole:
        return card.title;
    case ValueRole:
        return card.value;
    case AccentRole:
        return card.accent;
    case IconRole:
        return card.icon;
    case GlyphRole:
        return card.glyph;
    default:
        return {};
    }
}

QHash<int, QByteArray> AnalyticCardsModel::roleNames() const
{
    return {{TitleRole, "title"},
            {ValueRole, "value"},
            {AccentRole, "accent"},
            {IconRole, "icon"},
            {GlyphRole, "glyph"}};
}

void AnalyticCardsModel::setCards(std::vector<AnalyticInfo> cards)
{
    // A different count means rows appear or vanish, so the whole list is reset; the assignment
    // must stay between the begin and end calls.
    if (cards.size() != m_cards.size()) {
        beginResetModel();
        m_cards = std::move(cards);
        endResetModel();
        emit countChanged();
        return;
    }
    // With equal counts only differing rows are signalled: four cards with one new value emit one
    // dataChanged.
    for (std::size_t row = 0; row < cards.size(); ++row) {
        if (cards[row] == m_cards[row])
            continue;
        m_cards[row] = std::move(cards[row]);
        const QModelIndex changed = index(int(row));
        emit dataChanged(changed, changed);
    }
}
