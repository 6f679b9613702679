#pragma once

#include <QAbstractListModel>
#include <QByteArrayList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <nlohmann/json_fwd.hpp>
#include <vector>

// The list model of rows that are not records (brand-wise and model-wise sums, report
// totals): each row a JSON object; its roles are the given keys, so a delegate reads
// `model.brandName`. A key a row lacks reads as undefined.
class SummaryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page that sums its rows")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit SummaryListModel(QByteArrayList keys, QObject *parent = nullptr);
    ~SummaryListModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QByteArrayList &keys() const { return m_keys; }
    // Puts these rows in place of the shown ones (objects only; anything else is skipped).
    void setRows(const std::vector<nlohmann::ordered_json> &rows);
    void clear();
    // A row's values by key; empty outside the rows.
    Q_INVOKABLE QVariantMap get(int row) const;

signals:
    void countChanged();

private:
    QByteArrayList m_keys;
    std::vector<QVariantList> m_rows;
};
