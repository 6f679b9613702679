#pragma once

#include "analyticInfo.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The home page's figure cards as a list for the card grid: roles title, value, accent,
// icon and glyph.
class AnalyticCardsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HomePageController")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { TitleRole = Qt::UserRole + 1, ValueRole, AccentRole, IconRole, GlyphRole };

    explicit AnalyticCardsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_cards.size()); }
    const std::vector<AnalyticInfo> &cards() const { return m_cards; }
    // Changed rows are updated in place, so the grid keeps its delegates.
    void setCards(std::vector<AnalyticInfo> cards);

signals:
    void countChanged();

private:
    std::vector<AnalyticInfo> m_cards;
};
