#pragma once

// Qt first: moc cannot read <compare> when it comes before Qt's own headers.
#include <QAbstractListModel>
#include <QByteArrayList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app/dataModels/core/record.h"
#include "app/lockedFiles/api/listDocsText.h"
#include "app/lockedFiles/utils/parallelParts.h"
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

// The one list model of every list page: the records of a tab, in answer order. Its roles
// are the keys of the record's field table, so a delegate reads `model.staffName` (nested
// records as maps, lists as lists). Secret keys (passwords, OTP codes) are never exposed.
// Each row keeps its typed record and, unless the list keeps none, its record's JSON as the
// server sent it, as compact text: what goes back to the server (a row in a save body, a form
// filled from it) is unchanged by the reader's own writing, and it is parsed again only when
// asked for. No answer is kept as a tree.
//
// An answer page is read in two steps: its page reader reads and checks the records without
// touching the model, so a long page is read on worker threads (from the texts of its elements
// when the answer came so, see BasicApiProvider::listApi); appendRead then takes the records
// on the model's thread. The rows a reload replaces are freed aside.
//
// One model may be the rows of several tabs (ListPageController::addTabSharingRows): each
// record is then kept once, whatever the tabs that show it.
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

    // The "docs" of one answer page: parsed with the answer, or the texts of its elements.
    struct PageDocs
    {
        SharedJson answer;                            // what docs lies in
        const nlohmann::ordered_json *docs = nullptr; // parsed with the answer
        std::shared_ptr<const ListDocsText> texts;    // or not parsed yet
        // How many elements there are (0 when docs is no array).
        std::size_t size() const;
    };

    // One answer page read by a page reader, waiting to be appended.
    class ReadPage
    {
    public:
        virtual ~ReadPage() = default;
        // Set when the reader refused the page: nothing of it is appended.
        std::optional<kovanta::records::RecordError> refusal;
    };
    // Reads the "docs" of one answer page. It holds nothing of the model, so it may run on any
    // thread and outlive the model.
    using PageReader = std::function<std::unique_ptr<ReadPage>(PageDocs docs)>;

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
    // the calling thread. When the reader refuses the page nothing is appended and its error
    // returns.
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
    // The "_id" texts of the rows, in row order (rows without one left out).
    std::vector<std::string> recordIds() const;
    // A row's values by key, as a delegate sees them; empty outside the rows.
    Q_INVOKABLE QVariantMap get(int row) const;
    // A record's JSON as received, key order kept (as its reader writes it when the list keeps
    // no JSON); null outside the rows.
    nlohmann::ordered_json recordJson(int row) const;
    // Whether the rows keep their records' JSON (the default), or only the typed records: for
    // lists whose records' JSON never goes back to the server. Set before the first append.
    void setKeepsReceivedJson(bool keeps) { m_keepsJson = keeps; }
    bool keepsReceivedJson() const { return m_keepsJson; }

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

    // The compact JSON texts of rows: one per row (empty for a row that keeps none), lying in
    // the chunks they hold.
    struct KeptJson
    {
        std::vector<std::string_view> rows;
        std::vector<std::shared_ptr<const std::string>> chunks;
    };
    // Appends `count` rows: texts.rows is empty or one per row; storeRecords keeps the typed
    // records in the same step.
    void appendRows(std::size_t count, KeptJson texts, const std::function<void()> &storeRecords);
    // The elements of a JSON array, in order.
    static std::vector<const nlohmann::ordered_json *>
    elementsOf(const nlohmann::ordered_json &array);
    // The compact texts of these values (on several threads when they are many).
    static KeptJson compactTexts(const std::vector<const nlohmann::ordered_json *> &values);

    // What the reader of one element made of it.
    enum class Taken { kept, left, refused };
    // Elements read in parts of this many, on several threads.
    static constexpr std::size_t textPartElements = 32;
    static std::size_t textParts(std::size_t elements)
    {
        return (elements + textPartElements - 1) / textPartElements;
    }
    struct ReadTexts
    {
        KeptJson texts; // of the kept elements, in order (none unless asked for)
        std::optional<kovanta::records::RecordError> refusal;
    };
    // Reads the elements in parts (element i is in part i / textPartElements), the parts on
    // several threads: each element is parsed (text that is not valid JSON refuses it) and
    // handed to take, which reads its record and keeps it, leaves it out or refuses it (saying
    // why in `error`); with keepTexts the compact text of each kept element is kept. The
    // refusal is that of the first refused element in list order, its index leading the path;
    // every element before it was read.
    using TakeElement = std::function<Taken(std::size_t part, nlohmann::ordered_json &&element,
                                            kovanta::records::RecordError &error)>;
    static ReadTexts readElements(const std::vector<std::string_view> &elements, bool keepTexts,
                                  const TakeElement &take);
    // The elements parsed into one array (on several threads when they are many), or the
    // refusal of the first that is not valid JSON.
    static kovanta::records::RecordResult<nlohmann::ordered_json>
    parsedElements(const std::vector<std::string_view> &elements);
    // Frees what the rows held: aside (off the model's thread) when there are many rows.
    static void freeRows(std::size_t rows, std::function<void()> holder);
    // An element's refusal, as the whole list's: the index leads the path ("[2].staffName").
    static kovanta::records::RecordError atIndex(std::size_t index,
                                                 const kovanta::records::RecordError &error);
    // A row's record as its reader writes it: the row's role values come from it, each made
    // the first time it is asked for (a view asks only for the rows it shows).
    virtual nlohmann::ordered_json writtenRecord(std::size_t row) const = 0;
    // One key of it, as written there; false when the written record has no such key.
    virtual bool writtenField(std::size_t row, const QByteArray &key,
                              nlohmann::ordered_json &out) const;
    // A row's display texts; none unless the list was given a maker of texts.
    virtual QVariantMap rowTexts(std::size_t row) const;
    // A row's "_id" as its typed record holds it; null when the record holds none (the row's
    // JSON is then looked at).
    virtual const std::string *recordId(std::size_t row) const;
    virtual void clearRecords() = 0;

    // The kind of a JSON value as the readers name it ("an object", "text"...).
    static const char *kindName(const nlohmann::ordered_json &value);

private:
    // A row's "_id" when it is a text: from its typed record where that holds it, so no
    // row's JSON need be parsed, else from its JSON.
    std::optional<std::string> textIdAt(std::size_t row) const;
    // A row's value of a role (the field roles, then the texts), made the first time it is
    // asked for: a delegate that shows only some roles makes only those.
    const QVariant &valueAt(std::size_t row, int column) const;

    // Every row gone in one step; what they held is freed (aside when there are many).
    void dropRows();

    QByteArrayList m_keys;
    // Empty until the row is first asked for; the field values, then the row's texts, each
    // made when first asked for.
    mutable std::vector<QVariantList> m_rows;
    KeptJson m_json;
    bool m_keepsJson = true;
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
    // Which of the records read from a page are shown; every record is read and checked.
    using Keep = std::function<bool(const T &record)>;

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

    PageReader pageReader() const override { return pageReader(Keep()); }
    // The same, keeping only the records that `keep` passes (a page's own filters, read with
    // it aside); none keeps them all.
    PageReader pageReader(Keep keep) const
    {
        return [reader = m_reader, keep = std::move(keep),
                keepTexts = keepsReceivedJson()](PageDocs docs) {
            auto page = std::make_unique<TypedPage>();
            if (docs.texts && !reader)
                readTexts(docs.texts->elements, keep, keepTexts, *page);
            else
                readTree(reader, docs, keep, keepTexts, *page);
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
        appendRows(typed->records.size(), std::move(typed->texts),
                   [&] { takeRecords(std::move(typed->records)); });
        return std::nullopt;
    }

    std::optional<kovanta::records::RecordError>
    appendDocs(const nlohmann::ordered_json &docs) override
    {
        PageDocs page;
        page.docs = &docs; // read at once: nothing keeps it
        return appendRead(pageReader()(std::move(page)));
    }

    // Appends records read elsewhere. received: each record's JSON as the server sent it, in
    // the same order; without it the records are kept as the reader writes them.
    void appendRecords(std::vector<T> records, std::vector<nlohmann::ordered_json> received = {})
    {
        KeptJson texts;
        if (keepsReceivedJson() && received.size() == records.size()) {
            std::vector<const nlohmann::ordered_json *> sent;
            sent.reserve(received.size());
            for (const nlohmann::ordered_json &json : received)
                sent.push_back(&json);
            texts = compactTexts(sent);
        }
        appendRows(records.size(), std::move(texts), [&] { takeRecords(std::move(records)); });
    }

    // What the role "texts" of a row holds, made from its record the first time the row is
    // shown. The maker may read the owner's state; call refreshTexts() when that changes.
    using TextsMaker = std::function<QVariantMap(const T &record, std::size_t row)>;
    void setRowTexts(TextsMaker maker)
    {
        m_texts = std::move(maker);
        refreshTexts();
    }

    const std::vector<T> &records() const { return *m_records; }
    // The records as they are now, to be read on another thread (a spreadsheet made aside):
    // later appends and clears leave it as it is. An append while one is out copies the
    // records first, a clear lets them go.
    std::shared_ptr<const std::vector<T>> snapshot() const { return m_records; }
    // The record with this "_id", or null.
    const T *findById(const QString &id) const
    {
        const int row = indexOfId(id);
        return row < 0 ? nullptr : &(*m_records)[std::size_t(row)];
    }

protected:
    nlohmann::ordered_json writtenRecord(std::size_t row) const override
    {
        return (*m_records)[row].toJson();
    }
    bool writtenField(std::size_t row, const QByteArray &key,
                      nlohmann::ordered_json &out) const override
    {
        return (*m_records)[row].fieldJson(
            std::string_view(key.constData(), std::size_t(key.size())), out);
    }
    QVariantMap rowTexts(std::size_t row) const override
    {
        return m_texts && row < m_records->size() ? m_texts((*m_records)[row], row) : QVariantMap();
    }
    const std::string *recordId(std::size_t row) const override
    {
        return row < m_records->size() ? idOf((*m_records)[row]) : nullptr;
    }
    void clearRecords() override
    {
        const std::size_t rows = m_records->size();
        freeRows(rows, [gone = std::move(m_records)] {});
        m_records = std::make_shared<std::vector<T>>();
    }

private:
    struct TypedPage final : ReadPage
    {
        std::vector<T> records;
        KeptJson texts;
    };

    // The "_id" member of T's table when it holds text, else null.
    static const std::string *idOf(const T &record)
    {
        const std::string *id = nullptr;
        std::apply(
            [&](const auto &...fields) {
                (
                    [&](const auto &field) {
                        using Member = std::remove_cvref_t<decltype(record.*(field.member))>;
                        if constexpr (std::is_same_v<Member, std::string>) {
                            if (!id && field.key == "_id")
                                id = &(record.*(field.member));
                        }
                    }(fields),
                    ...);
            },
            T::fields());
        return id;
    }

    void takeRecords(std::vector<T> records)
    {
        if (m_records->empty()) {
            m_records = std::make_shared<std::vector<T>>(std::move(records));
            return;
        }
        // A snapshot is being read: it keeps the records as they were.
        if (m_records.use_count() > 1)
            m_records = std::make_shared<std::vector<T>>(*m_records);
        std::move(records.begin(), records.end(), std::back_inserter(*m_records));
    }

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

    // The elements' texts: each parsed and read with T's table on the spot, its tree gone
    // as soon as its record is read.
    static void readTexts(const std::vector<std::string_view> &elements, const Keep &keep,
                          bool keepTexts, TypedPage &page)
    {
        std::vector<std::vector<T>> read(textParts(elements.size()));
        ReadTexts done = readElements(elements, keepTexts,
                                      [&](std::size_t part, nlohmann::ordered_json &&element,
                                          kovanta::records::RecordError &error) {
                                          auto record = T::fromJson(std::move(element));
                                          if (!record) {
                                              error = record.error();
                                              return Taken::refused;
                                          }
                                          if (keep && !keep(*record))
                                              return Taken::left;
                                          if (read[part].empty())
                                              read[part].reserve(textPartElements);
                                          read[part].push_back(std::move(record).value());
                                          return Taken::kept;
                                      });
        if (done.refusal) {
            page.refusal = std::move(done.refusal);
            return;
        }
        std::size_t total = 0;
        for (const auto &part : read)
            total += part.size();
        page.records.reserve(total);
        for (auto &part : read)
            std::move(part.begin(), part.end(), std::back_inserter(page.records));
        page.texts = std::move(done.texts);
    }

    // Docs parsed already, or read by a reader of the tab's own (which takes them parsed).
    static void readTree(const Reader &reader, const PageDocs &docs, const Keep &keep,
                         bool keepTexts, TypedPage &page)
    {
        nlohmann::ordered_json parsed;
        const nlohmann::ordered_json *tree = docs.docs;
        if (!tree && docs.texts) {
            auto elements = parsedElements(docs.texts->elements);
            if (!elements) {
                page.refusal = elements.error();
                return;
            }
            parsed = std::move(elements).value();
            tree = &parsed;
        }
        static const nlohmann::ordered_json none;
        if (!tree)
            tree = &none;
        auto read = reader ? reader(*tree) : readDocsInParallel(*tree);
        if (!read) {
            page.refusal = read.error();
            return;
        }
        std::vector<T> records = std::move(read).value();
        // A reader of its own that left records out: they are kept as it writes them.
        const bool asReceived = tree->is_array() && tree->size() == records.size();
        std::vector<const nlohmann::ordered_json *> received;
        if (asReceived)
            received = elementsOf(*tree);
        if (keep) {
            std::size_t kept = 0;
            for (std::size_t i = 0; i < records.size(); ++i) {
                if (!keep(records[i]))
                    continue;
                if (kept != i) {
                    records[kept] = std::move(records[i]);
                    if (asReceived)
                        received[kept] = received[i];
                }
                ++kept;
            }
            records.erase(records.begin() + std::ptrdiff_t(kept), records.end());
            if (asReceived)
                received.resize(kept);
        }
        if (keepTexts && asReceived)
            page.texts = compactTexts(received);
        page.records = std::move(records);
    }

    Reader m_reader;
    TextsMaker m_texts;
    std::shared_ptr<std::vector<T>> m_records = std::make_shared<std::vector<T>>();
};
