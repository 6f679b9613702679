#pragma once

// Qt first: moc cannot read <compare> when it comes before Qt's own headers.
#include <QAbstractListModel>
#include <QByteArrayList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app/dataModels/core/record.h"
#include "app/lockedFiles/utils/parallelParts.h"
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

// The one list model of every list page: the records of a tab, in answer order. Its roles
// are the keys of the record's field table, so a delegate reads `model.staffName` (nested
// records as maps, lists as lists). Secret keys (passwords, OTP codes) are never exposed.
// Each row keeps its record's JSON as the server sent it: what goes back to the server (a
// row in a save body, a form filled from it) is unchanged by the reader's own writing. The
// rows point into the answer itself, which the model keeps: nothing is copied.
//
// An answer page is read in two steps: its page reader reads and checks the records without
// touching the model, so a long page is read on worker threads; appendRead then takes the
// records on the model's thread.
//
// A row's display texts (what a delegate shows beyond the raw fields) come from the model
// too, as the role "texts": a reused delegate gets its row's own texts with its other roles,
// never texts read back from a controller by index.
//
// The record type is known only to RecordList<T>; the list-page routines see this base.
class RecordListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ListPageController::addTab")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using SharedJson = std::shared_ptr<const nlohmann::ordered_json>;

    // One answer page read by a page reader, waiting to be appended.
    class ReadPage
    {
    public:
        virtual ~ReadPage() = default;
        // Set when the reader refused the page: nothing of it is appended.
        std::optional<kovanta::records::RecordError> refusal;
    };
    // Reads the "docs" of one answer page; docs lies inside answer, which the page keeps.
    // It holds nothing of the model, so it may run on any thread and outlive the model.
    using PageReader = std::function<std::unique_ptr<ReadPage>(SharedJson answer,
                                                               const nlohmann::ordered_json *docs)>;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    // The JSON keys behind the roles, in field order.
    const QByteArrayList &keys() const { return m_keys; }

    // The tab's reader of answer pages. By default the page only keeps the docs, and
    // appendRead hands them to appendDocs.
    virtual PageReader pageReader() const;
    // Appends a page made by this model's page reader; the reader's refusal (nothing appended).
    virtual std::optional<kovanta::records::RecordError> appendRead(std::unique_ptr<ReadPage> page);

    // Decodes one answer page ("data" -> "docs") with the tab's reader and appends it, all on
    // the calling thread (the docs are copied). When the reader refuses the page nothing is
    // appended and its error returns.
    virtual std::optional<kovanta::records::RecordError>
    appendDocs(const nlohmann::ordered_json &docs) = 0;
    // The same from the JSON text of the docs.
    std::optional<kovanta::records::RecordError> appendPage(std::string_view docsText);
    void clear();
    // The rows stay on show until the next append, which replaces them all in one step (a
    // reload keeps its list until its answer has arrived and been read; a failed one keeps
    // it for good).
    void replaceOnNextAppend() { m_replaceOnAppend = true; }
    bool replacesOnNextAppend() const { return m_replaceOnAppend; }

    // The row of the record with this "_id", or -1 (a record may be gone: callers show nothing).
    Q_INVOKABLE int indexOfId(const QString &id) const;
    // A row's values by key, as a delegate sees them; empty outside the rows.
    Q_INVOKABLE QVariantMap get(int row) const;
    // A record's JSON as received, key order kept; null outside the rows.
    nlohmann::ordered_json recordJson(int row) const;

    static bool isSecretKey(std::string_view key);
    // The role that carries a row's display texts (a map), after the field roles.
    static constexpr const char *textsRoleName = "texts";
    int textsRole() const { return Qt::UserRole + int(m_keys.size()); }
    // The rows' texts depend on something outside the records (an expanded row, a picked
    // filter): they are made again and the views told.
    void refreshTexts();
    // A row's display texts, as its delegate gets them; empty outside the rows.
    QVariantMap textsOf(int row) const;

signals:
    void countChanged();

protected:
    RecordListModel(QByteArrayList keys, QObject *parent);
    // Appends one row per record: received[i] is record i's JSON, inside `kept` (held as long
    // as the rows); storeRecords keeps the typed records in the same step.
    void appendRows(SharedJson kept, std::vector<const nlohmann::ordered_json *> received,
                    const std::function<void()> &storeRecords);
    // The same for JSON held nowhere else: it is kept as one array.
    void appendRows(std::vector<nlohmann::ordered_json> received,
                    const std::function<void()> &storeRecords);
    // The elements of a JSON array, in order.
    static std::vector<const nlohmann::ordered_json *>
    elementsOf(const nlohmann::ordered_json &array);
    // An element's refusal, as the whole list's: the index leads the path ("[2].staffName").
    static kovanta::records::RecordError atIndex(std::size_t index,
                                                 const kovanta::records::RecordError &error);
    // A row's record as its reader writes it: the row's role values come from it, made the
    // first time the row is asked for (a view asks only for the rows it shows).
    virtual nlohmann::ordered_json writtenRecord(std::size_t row) const = 0;
    // A row's display texts; none unless the list was given a maker of texts.
    virtual QVariantMap rowTexts(std::size_t row) const;
    virtual void clearRecords() = 0;

    // The kind of a JSON value as the readers name it ("an object", "text"...).
    static const char *kindName(const nlohmann::ordered_json &value);

private:
    // One row of role values, from its record's written JSON.
    QVariantList rowValues(const nlohmann::ordered_json &record) const;
    const QVariantList &rowAt(std::size_t row) const;

    QByteArrayList m_keys;
    // Empty until the row is first asked for; the field values, then the row's texts.
    mutable std::vector<QVariantList> m_rows;
    std::vector<const nlohmann::ordered_json *> m_received;
    std::vector<SharedJson> m_kept; // what m_received points into
    bool m_replaceOnAppend = false;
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

    // reader: the tab's reader of "docs"; none reads each element with T's table. It may run
    // on a worker thread, so it must keep no state of its own.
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
        if (auto refused = readRange(docs, 0, docs.size(), records))
            return *refused;
        return records;
    }

    // The same, a long list read in parts on several threads: the same records, or the
    // refusal of the first refused element.
    static Records readDocsInParallel(const nlohmann::ordered_json &docs)
    {
        constexpr std::size_t partRecords = 128;
        if (!docs.is_array() || docs.size() < 2 * partRecords)
            return readDocs(docs);
        const std::size_t parts = (docs.size() + partRecords - 1) / partRecords;
        std::vector<std::vector<T>> read(parts);
        std::vector<std::optional<kovanta::records::RecordError>> refused(parts);
        runPartsInParallel(parts, [&](std::size_t part) {
            refused[part] = readRange(docs, part * partRecords,
                                      std::min(docs.size(), (part + 1) * partRecords), read[part]);
        });
        std::vector<T> records;
        records.reserve(docs.size());
        for (std::size_t part = 0; part < parts; ++part) {
            if (refused[part])
                return *refused[part]; // every part before it was read whole
            std::move(read[part].begin(), read[part].end(), std::back_inserter(records));
        }
        return records;
    }

    PageReader pageReader() const override
    {
        return [reader = m_reader](SharedJson answer, const nlohmann::ordered_json *docs) {
            auto page = std::make_unique<TypedPage>();
            auto read = reader ? reader(*docs) : readDocsInParallel(*docs);
            if (!read) {
                page->refusal = read.error();
                return std::unique_ptr<ReadPage>(std::move(page));
            }
            page->records = std::move(read).value();
            if (docs->is_array() && docs->size() == page->records.size()) {
                page->kept = std::move(answer);
                page->received = elementsOf(*docs);
            } else {
                // A reader of its own that left records out: they are kept as it writes them.
                page->kept = writtenArray(page->records);
                page->received = elementsOf(*page->kept);
            }
            return std::unique_ptr<ReadPage>(std::move(page));
        };
    }

    std::optional<kovanta::records::RecordError> appendRead(std::unique_ptr<ReadPage> page) override
    {
        auto *typed = dynamic_cast<TypedPage *>(page.get());
        if (!typed)
            return kovanta::records::RecordError{"", "a page read for another list"};
        if (typed->refusal)
            return typed->refusal;
        appendRows(std::move(typed->kept), std::move(typed->received), [&] {
            if (m_records.empty())
                m_records = std::move(typed->records);
            else
                std::move(typed->records.begin(), typed->records.end(),
                          std::back_inserter(m_records));
        });
        return std::nullopt;
    }

    std::optional<kovanta::records::RecordError>
    appendDocs(const nlohmann::ordered_json &docs) override
    {
        auto copy = std::make_shared<const nlohmann::ordered_json>(docs);
        const nlohmann::ordered_json *inside = copy.get();
        return appendRead(pageReader()(std::move(copy), inside));
    }

    // Appends records read elsewhere (one answer read once can fill two tabs). received:
    // each record's JSON as the server sent it, in the same order; without it the records
    // are kept as the reader writes them.
    void appendRecords(std::vector<T> records, std::vector<nlohmann::ordered_json> received = {})
    {
        const auto storeRecords = [&] {
            for (T &record : records)
                m_records.push_back(std::move(record));
        };
        if (received.size() == records.size()) {
            appendRows(std::move(received), storeRecords);
            return;
        }
        SharedJson written = writtenArray(records);
        std::vector<const nlohmann::ordered_json *> rows = elementsOf(*written);
        appendRows(std::move(written), std::move(rows), storeRecords);
    }

    // What the role "texts" of a row holds, made from its record the first time the row is
    // shown. The maker may read the owner's state; call refreshTexts() when that changes.
    using TextsMaker = std::function<QVariantMap(const T &record, std::size_t row)>;
    void setRowTexts(TextsMaker maker)
    {
        m_texts = std::move(maker);
        refreshTexts();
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
    QVariantMap rowTexts(std::size_t row) const override
    {
        return m_texts && row < m_records.size() ? m_texts(m_records[row], row) : QVariantMap();
    }
    void clearRecords() override { m_records.clear(); }

private:
    // Reads docs[first, end) into `into`; the refusal of the first refused element.
    static std::optional<kovanta::records::RecordError>
    readRange(const nlohmann::ordered_json &docs, std::size_t first, std::size_t end,
              std::vector<T> &into)
    {
        into.reserve(into.size() + (end - first));
        for (std::size_t i = first; i < end; ++i) {
            auto record = T::fromJson(docs[i]);
            if (!record)
                return atIndex(i, record.error());
            into.push_back(std::move(record).value());
        }
        return std::nullopt;
    }

    // The records as T writes them, kept as one array.
    static SharedJson writtenArray(const std::vector<T> &records)
    {
        auto written = std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::array());
        auto &items = *written->get_ptr<nlohmann::ordered_json::array_t *>();
        items.reserve(records.size());
        for (const T &record : records)
            items.push_back(record.toJson());
        return written;
    }

    struct TypedPage final : ReadPage
    {
        std::vector<T> records;
        SharedJson kept;
        std::vector<const nlohmann::ordered_json *> received;
    };

    Reader m_reader;
    TextsMaker m_texts;
    std::vector<T> m_records;
};
