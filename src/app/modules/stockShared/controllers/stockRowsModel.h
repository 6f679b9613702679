#pragma once

#include "app/modules/stockShared/controllers/stockRows.h"

#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <cstddef>
#include <memory>
#include <vector>

// The rows of a stock page, one list for all groups: each model group is a header row
// followed, while it is open, by one row per unit. A view makes only the rows it shows, and
// a row's texts (the role "texts") are made from its unit when the view asks for them; the
// groups themselves are held once, as read.
class StockRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the stock pages")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using Groups = std::shared_ptr<const std::vector<stockRows::CurrentStock>>;

    explicit StockRowsModel(stockRows::Page page, QObject *parent = nullptr);
    ~StockRowsModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return m_count; }
    // Shows these groups in place of the shown ones, every group open.
    void setGroups(Groups groups);
    void clear();
    // The groups shown (null before the first).
    const Groups &groups() const { return m_groups; }

    // A header's texts: "kind" "group", "group" (its index), "expanded" and those of
    // stockRows::groupTexts. A unit's: "kind" "unit", "group", "unit" (its index in the
    // group) and those of stockRows::unitTexts. Empty outside the rows.
    QVariantMap textsAt(int row) const;
    // The row of the unit with this "_id" (its group open), or -1.
    Q_INVOKABLE int indexOfId(const QString &id) const;
    // Opens a closed group or closes an open one, from its header row.
    Q_INVOKABLE void toggleGroup(int row);

    static constexpr int textsRole = Qt::UserRole;

signals:
    void countChanged();

private:
    struct Place
    {
        std::size_t group = 0;
        bool header = true;
        std::size_t unit = 0;
    };
    Place placeOf(int row) const;
    // Each group's header row, from the open groups.
    void placeHeaders();

    stockRows::Page m_page;
    Groups m_groups;
    std::vector<bool> m_open;
    std::vector<int> m_headerRows;
    int m_count = 0;
};
