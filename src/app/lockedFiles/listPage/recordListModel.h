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
// Each row keeps its record's JSON as the server sent it: what goes back to the server (a
// row in a save body, a form filled from it) is unchanged by the reader's own writing.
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

    // Decodes one answer page ("data" -> "docs") with the tab's reader and appends it. When
    // the reader refuses the page nothing is appended and its error returns.
    virtual std::optional<kovanta::records::RecordError>
    appendDocs(const nlohmann::ordered_json &docs) = 0;
    // The same from the JSON text of the docs.
    std::optional<kovanta::records::RecordError> appendPage(std::string_view docsText);
    void clear();

    // The row of the record with this "_id", or -1 (a record may be gone: callers show nothing).
    Q_INVOKABLE int indexOfId(const QString &id) const;
    // A row's values by key, as a delegate sees them; empty outside the rows.
    Q_INVOKABLE QVariantMap get(int row) const;
    // A record's JSON as received, key order kept; null outside the rows.
    nlohmann::ordered_json recordJson(int row) const;

    static bool isSecretKey(std::string_view key);

signals:
    void countChanged();

protected:
    RecordListModel(QByteArrayList keys, QObject *parent);
    // Appends one row per record (the JSON received for each); storeRecords keeps the typed
    // records in the same step.
    void appendRows(std::vector<nlohmann::ordered_json> received,
                    const std::function<void()> &storeRecords);
    // A row's record as its reader writes it: the row's role values come from it, made the
    // first time the row is asked for (a view asks only for the rows it shows).
    virtual nlohmann::ordered_json writtenRecord(std::size_t row) const = 0;
    virtual void clearRecords() = 0;

    // The kind of a JSON value as the readers name it ("an object", "text"...).
    static const char *kindName(const nlohmann::ordered_json &value);

private:
    // One row of role values, from its record's written JSON.
    QVariantList rowValues(const nlohmann::ordered_json &record) const;
    const QVariantList &rowAt(std::size_t row) const;

    QByteArrayList m_keys;
    // Empty until the row is first asked for.
    mutable std::vector<QVariantList> m_rows;
    std::vector<nlohmann::ordered_json> m_received;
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
    using Records = kovanta::records::RecordResult<std::vector<T>>;
    using Reader = std::function<Records(const nlohmann::ordered_json &docs)>;

    // reader: the tab's reader of "docs"; none reads each element with T's table.
    explicit RecordList(Reader reader = {}, QObject *parent = nullptr)
        : RecordListModel(recordRoleKeys<T>(), parent)
        , m_reader(std::move(reader))
    {}

    // Each element of docs read with T's table; the first refused one fails the whole list
    // with its index in the path ("[2].staffName").
    static Records readDocs(const nlohmann::ordered_json &docs)
    {
        if (!docs.is_array())
            return kovanta::records::RecordError{"", std::string("expected an array, got ") +
                                                         kindName(docs)};
        std::vector<T> records;
        records.reserve(docs.size());
        for (std::size_t i = 0; i < docs.size(); ++i) {
            auto record = T::fromJson(docs[i]);
            if (!record) {
                const std::string &inner = record.error().path;
                const std::string index = "[" + std::to_string(i) + "]";
                return kovanta::records::RecordError{inner.empty()            ? index
                                                     : inner.starts_with('[') ? index + inner
                                                                              : index + "." + inner,
                                                     record.error().reason};
            }
            records.push_back(std::move(record).value());
        }
        return records;
    }

    std::optional<kovanta::records::RecordError>
    appendDocs(const nlohmann::ordered_json &docs) override
    {
        auto page = m_reader ? m_reader(docs) : readDocs(docs);
        if (!page)
            return page.error();
        std::vector<nlohmann::ordered_json> received;
        if (docs.is_array() && docs.size() == page->size())
            received.assign(docs.begin(), docs.end());
        appendRecords(std::move(page).value(), std::move(received));
        return std::nullopt;
    }

    // Appends records read elsewhere (one answer read once can fill two tabs). received:
    // each record's JSON as the server sent it, in the same order; without it the records
    // are kept as the reader writes them.
    void appendRecords(std::vector<T> records, std::vector<nlohmann::ordered_json> received = {})
    {
        if (received.size() != records.size()) {
            received.clear();
            for (const T &record : records)
                received.push_back(record.toJson());
        }
        appendRows(std::move(received), [&] {
            for (T &record : records)
                m_records.push_back(std::move(record));
        });
    }

    const std::vector<T> &records() const { return m_records; }
    // The record with this "_id", or null.
    const T *findById(const QString &id) const
    {
        const int row = indexOfId(id);
        return row < 0 ? nullptr : &m_records[std::size_t(row)];
    }

protected:
    nlohmann::ordered_json writtenRecord(std::size_t row) const override
    {
        return m_records[row].toJson();
    }
    void clearRecords() override { m_records.clear(); }

private:
    Reader m_reader;
    std::vector<T> m_records;
};
