#pragma once

// Qt first: moc cannot read <compare> when it comes before Qt's own headers.
#include <QAbstractListModel>
#include <QByteArrayList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "app/dataModels/core/record.h"
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

// The one list model of every list page: the records of a tab, in answer order. Its roles
// are the keys of the record's field table, so a delegate reads `model.staffName` (nested
// records as maps, lists as lists). Secret keys (passwords, OTP codes) are never exposed.
//
// The record type is known only to RecordList<T>; the list-page routines see this base.
class RecordListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ListPageController::addTab")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    // The JSON keys behind the roles, in field order.
    const QByteArrayList &keys() const { return m_keys; }

    // Decodes one answer page (the JSON text of "data" -> "docs") with the tab's reader and
    // appends it. When the reader refuses the page nothing is appended and its error returns.
    virtual std::optional<kovanta::records::RecordError> appendPage(std::string_view docsText) = 0;
    void clear();

    // The row of the record with this "_id", or -1 (a record may be gone: callers show nothing).
    Q_INVOKABLE int indexOfId(const QString &id) const;
    // A row's values by key, as a delegate sees them; empty outside the rows.
    Q_INVOKABLE QVariantMap get(int row) const;
    // A record as written back (toJson), key order kept; null outside the rows.
    virtual nlohmann::ordered_json recordJson(int row) const = 0;

    static bool isSecretKey(std::string_view key);

signals:
    void countChanged();

protected:
    RecordListModel(QByteArrayList keys, QObject *parent);
    // One row of role values per record, from its written JSON.
    QVariantList rowValues(const nlohmann::ordered_json &record) const;
    void appendRows(std::vector<QVariantList> rows, const std::function<void()> &storeRecords);
    virtual void clearRecords() = 0;

private:
    QByteArrayList m_keys;
    std::vector<QVariantList> m_rows;
};

// The field keys of a record type, in its table's order, secret ones left out.
template <class T> QByteArrayList recordRoleKeys()
{
    QByteArrayList keys;
    std::apply(
        [&keys](const auto &...fields) {
            (
                [&keys](std::string_view key) {
                    if (!RecordListModel::isSecretKey(key))
                        keys.append(QByteArray(key.data(), qsizetype(key.size())));
                }(fields.key),
                ...);
        },
        T::fields());
    return keys;
}

// The records of one tab, typed; made by ListPageController::addTab<T>.
template <class T> class RecordList final : public RecordListModel
{
public:
    using Reader = std::function<kovanta::records::RecordResult<std::vector<T>>(std::string_view)>;

    explicit RecordList(Reader reader, QObject *parent = nullptr)
        : RecordListModel(recordRoleKeys<T>(), parent)
        , m_reader(std::move(reader))
    {}

    std::optional<kovanta::records::RecordError> appendPage(std::string_view docsText) override
    {
        auto page = m_reader(docsText);
        if (!page)
            return page.error();
        std::vector<QVariantList> rows;
        rows.reserve(page->size());
        for (const T &record : *page)
            rows.push_back(rowValues(record.toJson()));
        appendRows(std::move(rows), [&] {
            for (T &record : page.value())
                m_records.push_back(std::move(record));
        });
        return std::nullopt;
    }

    nlohmann::ordered_json recordJson(int row) const override
    {
        if (row < 0 || row >= int(m_records.size()))
            return nullptr;
        return m_records[std::size_t(row)].toJson();
    }

    const std::vector<T> &records() const { return m_records; }
    // The record with this "_id", or null.
    const T *findById(const QString &id) const
    {
        const int row = indexOfId(id);
        return row < 0 ? nullptr : &m_records[std::size_t(row)];
    }

protected:
    void clearRecords() override { m_records.clear(); }

private:
    Reader m_reader;
    std::vector<T> m_records;
};
