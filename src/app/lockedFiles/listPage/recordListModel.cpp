/*
 * Serves a list of JSON records to Qt views, one role per field key and a last one for display
 * texts, filled page by page. Reading is split from appending: pageReader() gives a function that
 * parses and checks without the model, and appendRead() puts the result into the rows between the
 * model's begin and end signals. The cached role values, the kept JSON texts and the subclass's
 * typed records are parallel lists, so they grow and empty together in appendRows and dropRows.
 * Role values are made on first request and then stay in m_rows.
 */
#include "recordListModel.h"

#include "app/lockedFiles/api/plainJsonReader.h"
#include "app/lockedFiles/utils/runAside.h"
#include "jsonVariant.h"

#include <QString>
#include <atomic>

RecordListModel::RecordListModel(QByteArrayList keys, QObject *parent)
    : QAbstractListModel(parent)
    , m_keys(std::move(keys))
{}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: Qt asks with a valid parent for an item's children, and no row has any.
    return parent.isValid() ? 0 : count();
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    // Undoes the numbering of roleNames(). With 3 keys, columns 0 to 2 are fields and 3 is the
    // texts; 4, or a built-in role below Qt::UserRole, gives an empty value.
    const int column = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || column < 0 || column > m_keys.size())
        return {};
    return valueAt(std::size_t(index.row()), column);
}

namespace {
// A role value not made yet.
struct NotMade
{};

const QVariant &notMade()
{
    // A type of its own marks an unmade slot, because an invalid QVariant is a real result here:
    // it stands for a field the record does not have.
    static const QVariant none = QVariant::fromValue(NotMade{});
    return none;
}

bool isMade(const QVariant &value)
{
    return value.metaType() != QMetaType::fromType<NotMade>();
}
} // namespace

const QVariant &RecordListModel::valueAt(std::size_t row, int column) const
{
    // m_rows is mutable so that this const read can fill the cache. The returned reference points
    // into the row's list and holds until the rows change or refreshTexts() empties them.
    QVariantList &values = m_rows[row];
    // An empty list means nothing of the row was asked for yet. It gets one slot more than there
    // are keys; the extra one, at index m_keys.size(), is for the texts.
    if (values.isEmpty())
        values = QVariantList(m_keys.size() + 1, notMade());
    QVariant &value = values[column];
    if (!isMade(value)) {
        // The texts are made while `value` points into this row's list, so their maker must not
        // append, clear or refresh the model.
        if (column == m_keys.size()) {
            value = rowTexts(row);
        } else {
            // A missing field is stored as an invalid QVariant, which counts as made, so the
            // record is not asked for it again.
            nlohmann::ordered_json written;
            value =
                writtenField(row, m_keys[column], written) ? jsonToVariant(written) : QVariant();
        }
    }
    return value;
}

bool RecordListModel::writtenField(std::size_t row, const QByteArray &key,
                                   nlohmann::ordered_json &out) const
{
    // Writes the whole record to get one key; a subclass that can write a single field overrides
    // this. When the key is missing, `out` is left untouched.
    const nlohmann::ordered_json record = writtenRecord(row);
    const auto found = record.find(key.toStdString());
    if (found == record.end())
        return false;
    out = *found;
    return true;
}

QVariantMap RecordListModel::rowTexts(std::size_t) const
{
    return {};
}

QVariantMap RecordListModel::textsOf(int row) const
{
    if (row < 0 || row >= count())
        return {};
    return valueAt(std::size_t(row), int(m_keys.size())).toMap();
}

void RecordListModel::refreshTexts()
{
    if (m_rows.empty())
        return;
    // Must come before the signal, since views read the row again on it. Field values are dropped
    // as well and made again on demand, but only the texts role is announced because the records
    // are the same.
    for (QVariantList &values : m_rows)
        values.clear();
    emit dataChanged(index(0), index(count() - 1), {textsRole()});
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_keys.size(); ++i)
        names.insert(Qt::UserRole + i, m_keys[i]);
    names.insert(textsRole(), textsRoleName);
    return names;
}

void RecordListModel::clear()
{
    // Lowered even when the list is empty, so that replacesOnNextAppend() does not still announce
    // a replacement after a clear.
    m_replaceOnAppend = false;
    if (m_rows.empty())
        return;
    beginResetModel();
    dropRows();
    endResetModel();
    emit countChanged();
}

namespace {
// Fewer rows than this are freed on the spot: a worker thread would cost more.
constexpr std::size_t freedAsideFromRows = 256;
} // namespace

// The callable serves as a container: its captures own the data, which goes when the callable is
// destroyed. 255 rows are freed on the calling thread, 256 on a worker.
void RecordListModel::freeRows(std::size_t rows, std::function<void()> holder)
{
    if (rows < freedAsideFromRows)
        return; // the holder goes here, and with it what it holds
    // What the holder holds goes with the work, on the worker thread.
    runAside(std::move(holder));
}

void RecordListModel::dropRows()
{
    // Counted before the move below empties m_rows.
    const std::size_t rows = m_rows.size();
    // Held by shared_ptr so that copying the callable shares the rows instead of duplicating them.
    // The text views and the chunks they point into leave together.
    freeRows(rows, [values = std::make_shared<std::vector<QVariantList>>(std::move(m_rows)),
                    json = std::make_shared<KeptJson>(std::move(m_json))] {});
    // A moved-from vector has no promised content; the assignments make count() 0 and leave no
    // view without its chunk.
    m_rows = {};
    m_json = {};
    clearRecords();
}

const std::string *RecordListModel::recordId(std::size_t) const
{
    return nullptr;
}

std::optional<std::string> RecordListModel::textIdAt(std::size_t row) const
{
    // A typed id is returned even when it is empty text; the JSON is parsed just for records whose
    // type holds no text id.
    if (const std::string *own = recordId(row))
        return *own;
    const nlohmann::ordered_json record = recordJson(int(row));
    const auto found = record.is_object() ? record.find("_id") : record.end();
    if (found == record.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

int RecordListModel::indexOfId(const QString &id) const
{
    // Without an "_id" role no row can match, and an empty id is never searched for, even if some
    // row holds an empty one.
    if (!m_keys.contains(QByteArrayLiteral("_id")) || id.isEmpty())
        return -1;
    const std::string wanted = id.toStdString();
    // A linear search in row order: of rows with the same id, the first is returned.
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (const std::optional<std::string> own = textIdAt(row)) {
            if (*own == wanted)
                return int(row);
            // A text id that differs settles this row; the slower comparison below is for rows
            // where textIdAt found no text.
            continue;
        }
        // An "_id" that is no text (a number, say) compares by its shown form.
        const nlohmann::ordered_json record = recordJson(int(row));
        const auto found = record.is_object() ? record.find("_id") : record.end();
        if (found != record.end() && jsonToVariant(*found).toString() == id)
            return int(row);
    }
    return -1;
}

std::vector<std::string> RecordListModel::recordIds() const
{
    std::vector<std::string> ids;
    if (!m_keys.contains(QByteArrayLiteral("_id")))
        return ids;
    ids.reserve(m_rows.size());
    // Rows without a text id are skipped, so the result can be shorter than count() and a position
    // in it is not a row number.
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (std::optional<std::string> id = textIdAt(row))
            ids.push_back(std::move(*id));
    }
    return ids;
}

QVariantMap RecordListModel::get(int row) const
{
    QVariantMap values;
    if (row < 0 || row >= count())
        return values;
    // Makes and caches each field value of the row that is not made yet. The texts are not
    // included; textsOf() gives those.
    for (int i = 0; i < m_keys.size(); ++i)
        values.insert(QString::fromUtf8(m_keys[i]), valueAt(std::size_t(row), i));
    return values;
}

bool RecordListModel::isSecretKey(std::string_view key)
{
    // "password" counts anywhere in the key, the other two only as the whole key: "newPassword" is
    // secret, "otpCount" is not. recordRoleKeys() drops such keys, so they never become a role or
    // an entry of get().
    const QString name = QString::fromUtf8(key.data(), qsizetype(key.size()));
    return name.contains(QLatin1String("password"), Qt::CaseInsensitive) ||
           name.compare(QLatin1String("otp"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("appKey"), Qt::CaseInsensitive) == 0;
}

void RecordListModel::appendRows(std::size_t count, KeptJson texts,
                                 const std::function<void()> &storeRecords)
{
    // Keeps one view per row whatever was passed: 3 rows without texts get 3 empty views, and
    // recordJson() then writes those rows from their typed records.
    if (texts.rows.size() != count)
        texts.rows.assign(count, std::string_view());
    // This comes before the check for zero rows, so a reload that brings an empty page does empty
    // the list.
    if (m_replaceOnAppend && !m_rows.empty()) {
        // One reset: a view never shows the list empty in between.
        m_replaceOnAppend = false;
        beginResetModel();
        dropRows();
        m_rows.resize(count);
        m_json = std::move(texts);
        // After dropRows(), which clears the old records, and before endResetModel(), when views
        // start reading the new ones.
        storeRecords();
        endResetModel();
        emit countChanged();
        return;
    }
    m_replaceOnAppend = false;
    if (count == 0)
        return;
    // Qt takes the last row inclusively: 5 rows added to 10 are rows 10 to 14. Zero rows returned
    // above, as they would give a last row before the first.
    const int first = this->count();
    beginInsertRows({}, first, first + int(count) - 1);
    m_rows.resize(m_rows.size() + count);
    if (m_json.rows.empty()) {
        m_json = std::move(texts);
    } else {
        // The views stay valid because they point into strings owned through the shared pointers;
        // moving those pointers does not move the characters.
        m_json.rows.insert(m_json.rows.end(), texts.rows.begin(), texts.rows.end());
        m_json.chunks.insert(m_json.chunks.end(), std::make_move_iterator(texts.chunks.begin()),
                             std::make_move_iterator(texts.chunks.end()));
    }
    storeRecords();
    endInsertRows();
    emit countChanged();
}

std::vector<const nlohmann::ordered_json *>
RecordListModel::elementsOf(const nlohmann::ordered_json &array)
{
    // The pointers lead into `array`, which must outlive them unchanged. Anything but an array
    // gives no elements.
    std::vector<const nlohmann::ordered_json *> elements;
    if (!array.is_array())
        return elements;
    elements.reserve(array.size());
    for (const nlohmann::ordered_json &element : array)
        elements.push_back(&element);
    return elements;
}

namespace {
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Appends a JSON text without the blanks between its tokens; strings are copied as they
// stand. The text parses to the same value as before.
void appendCompact(std::string &out, std::string_view text)
{
    // Expects valid JSON, where punctuation stands between values, so dropping a blank cannot join
    // two tokens: { "a b" : 1 } becomes {"a b":1}.
    const char *at = text.data();
    const char *const end = at + text.size();
    while (at < end) {
        const char c = *at;
        if (isBlank(c)) {
            ++at;
            continue;
        }
        if (c != '"') {
            out.push_back(c);
            ++at;
            continue;
        }
        // A string, to its closing quote: an escaped character is taken with its backslash.
        const char *close = at + 1;
        // A backslash skips two characters, so in "a\"b" the middle quote does not end the string.
        while (close < end && *close != '"')
            close += *close == '\\' ? 2 : 1;
        // Takes in the closing quote; the minimum keeps the copy inside the text when no closing
        // quote was found.
        close = std::min(close + 1, end);
        out.append(at, std::size_t(close - at));
        at = close;
    }
}

// Parts of this many values are written out together.
constexpr std::size_t compactPartValues = 64;

// Keeps one part's texts as one chunk, and each row's text in it; ends: where each ends.
void keepChunk(std::vector<std::string_view> &rows,
               std::vector<std::shared_ptr<const std::string>> &chunks, std::string texts,
               const std::vector<std::size_t> &ends)
{
    // The text must be in its final place before views are taken: a short string lies inside the
    // string object itself, and a view made before this move would dangle.
    auto chunk = std::make_shared<const std::string>(std::move(texts));
    std::size_t start = 0;
    // Ends of 5 and 12 give the views [0, 5) and [5, 12).
    for (std::size_t end : ends) {
        rows.emplace_back(chunk->data() + start, end - start);
        start = end;
    }
    chunks.push_back(std::move(chunk));
}

// Lowers `first` to `index` unless it is lower already (parts that run at once).
void lowerTo(std::atomic<std::size_t> &first, std::size_t index)
{
    // A failed exchange reloads `seen`, and the loop stops once the stored value is as low.
    // Threads bringing 3 and 2 leave 2 in either order.
    std::size_t seen = first.load();
    while (index < seen && !first.compare_exchange_weak(seen, index)) {
    }
}
} // namespace

RecordListModel::KeptJson
RecordListModel::compactTexts(const std::vector<const nlohmann::ordered_json *> &values)
{
    // Rounded up: 130 values make (130 + 63) / 64 = 3 parts, of 64, 64 and 2.
    const std::size_t parts = (values.size() + compactPartValues - 1) / compactPartValues;
    std::vector<std::string> written(parts);
    std::vector<std::vector<std::size_t>> ends(parts);
    // Each part writes to its own slots of `written` and `ends`, so no lock is needed.
    runPartsInParallel(parts, [&](std::size_t part) {
        const std::size_t first = part * compactPartValues;
        const std::size_t last = std::min(values.size(), first + compactPartValues);
        for (std::size_t i = first; i < last; ++i) {
            written[part] += values[i]->dump();
            ends[part].push_back(written[part].size());
        }
        written[part].shrink_to_fit();
    });
    KeptJson kept;
    kept.rows.reserve(values.size());
    // Joined in part order, so the rows follow `values` whichever thread finished first.
    for (std::size_t part = 0; part < parts; ++part)
        keepChunk(kept.rows, kept.chunks, std::move(written[part]), ends[part]);
    return kept;
}

RecordListModel::ReadTexts
RecordListModel::readElements(const std::vector<std::string_view> &elements, bool keepTexts,
                              const TakeElement &take)
{
    const std::size_t parts = textParts(elements.size());
    struct Part
    {
        std::string texts;
        std::vector<std::size_t> ends; // of each kept element's text
        std::optional<kovanta::records::RecordError> refusal;
    };
    std::vector<Part> read(parts);
    // The first part that refused an element: the parts after it need not be read.
    std::atomic<std::size_t> firstRefused{parts};
    runPartsInParallel(parts, [&](std::size_t part) {
        Part &into = read[part];
        const std::size_t first = part * textPartElements;
        const std::size_t last = std::min(elements.size(), first + textPartElements);
        if (keepTexts) {
            // The source sizes are an upper bound, as compacting only removes characters, so the
            // string does not grow again while it is filled.
            std::size_t bytes = 0;
            for (std::size_t i = first; i < last; ++i)
                bytes += elements[i].size();
            into.texts.reserve(bytes);
        }
        for (std::size_t i = first; i < last; ++i) {
            // Only parts after the refused one stop; an earlier part reads on, as it may hold an
            // earlier refusal. Relaxed order is enough because this just saves work: the outcome
            // is taken from the parts' own refusals.
            if (firstRefused.load(std::memory_order_relaxed) < part)
                return;
            nlohmann::ordered_json element = parseJsonText(elements[i]);
            kovanta::records::RecordError error;
            const Taken taken = element.is_discarded()
                                    ? (error = {"", "not valid JSON"}, Taken::refused)
                                    : take(part, std::move(element), error);
            if (taken == Taken::refused) {
                into.refusal = atIndex(i, error);
                lowerTo(firstRefused, part);
                return;
            }
            // Elements left out add no text, so the texts line up one to one with the records
            // `take` kept. The source text is used because the parsed element was moved away.
            if (taken == Taken::kept && keepTexts) {
                appendCompact(into.texts, elements[i]);
                into.ends.push_back(into.texts.size());
            }
        }
    });
    ReadTexts done;
    // Searched from the front: if parts 3 and 1 both refused, part 1's refusal is returned. Parts
    // that stopped early lie behind a refusal, so their incomplete results are never used.
    for (std::size_t part = 0; part < parts; ++part) {
        if (read[part].refusal) {
            done.refusal = std::move(read[part].refusal); // every part before it was read whole
            return done;
        }
    }
    if (!keepTexts)
        return done;
    std::size_t kept = 0;
    for (const Part &part : read)
        kept += part.ends.size();
    done.texts.rows.reserve(kept);
    for (Part &part : read) {
        if (part.ends.empty())
            continue;
        part.texts.shrink_to_fit();
        keepChunk(done.texts.rows, done.texts.chunks, std::move(part.texts), part.ends);
    }
    return done;
}

kovanta::records::RecordResult<nlohmann::ordered_json>
RecordListModel::parsedElements(const std::vector<std::string_view> &elements)
{
    std::vector<nlohmann::ordered_json> parsed(elements.size());
    // Starts at the element count, meaning none is invalid. Each part stops at its own first bad
    // element and the lowest index wins.
    std::atomic<std::size_t> firstInvalid{elements.size()};
    runPartsInParallel(textParts(elements.size()), [&](std::size_t part) {
        const std::size_t first = part * textPartElements;
        const std::size_t last = std::min(elements.size(), first + textPartElements);
        for (std::size_t i = first; i < last; ++i) {
            parsed[i] = parseJsonText(elements[i]);
            if (parsed[i].is_discarded()) {
                lowerTo(firstInvalid, i);
                return;
            }
        }
    });
    if (firstInvalid < elements.size())
        return atIndex(firstInvalid, {"", "not valid JSON"});
    // Made as an array first so that its inner vector can take the parsed elements in one move. No
    // elements give an empty array, not null.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    *array.get_ptr<nlohmann::ordered_json::array_t *>() = std::move(parsed);
    return array;
}

std::size_t RecordListModel::PageDocs::size() const
{
    if (texts)
        return texts->elements.size();
    return docs && docs->is_array() ? docs->size() : 0;
}

kovanta::records::RecordError RecordListModel::atIndex(std::size_t index,
                                                       const kovanta::records::RecordError &error)
{
    // For index 2, an empty path becomes "[2]", "staffName" becomes "[2].staffName" and "[1].name"
    // becomes "[2][1].name".
    const std::string &inner = error.path;
    const std::string at = "[" + std::to_string(index) + "]";
    return {inner.empty()            ? at
            : inner.starts_with('[') ? at + inner
                                     : at + "." + inner,
            error.reason};
}

namespace {
// A page of a model that reads its docs itself, on its own thread: the docs parsed.
struct DocsPage final : RecordListModel::ReadPage
{
    // Owns the answer that `docs` may point into, so the page can wait for its append after the
    // caller has let the answer go.
    RecordListModel::SharedJson kept;
    const nlohmann::ordered_json *docs = nullptr;
    nlohmann::ordered_json parsed; // from the elements' texts
};
} // namespace

RecordListModel::PageReader RecordListModel::pageReader() const
{
    return [](PageDocs docs) {
        auto page = std::make_unique<DocsPage>();
        page->kept = std::move(docs.answer);
        page->docs = docs.docs;
        if (!page->docs && docs.texts) {
            auto parsed = parsedElements(docs.texts->elements);
            if (parsed) {
                page->parsed = std::move(parsed).value();
                // Points into the page itself, which holds because the page stays at its heap
                // address when its unique_ptr is moved.
                page->docs = &page->parsed;
            } else {
                page->refusal = parsed.error();
            }
        }
        return std::unique_ptr<ReadPage>(std::move(page));
    };
}

std::optional<kovanta::records::RecordError>
RecordListModel::appendRead(std::unique_ptr<ReadPage> page)
{
    // Gives null for a page of another kind of reader, and for no page at all; both are refused
    // before anything is appended.
    const auto *docs = dynamic_cast<const DocsPage *>(page.get());
    if (!docs)
        return kovanta::records::RecordError{"", "a page read for another list"};
    if (docs->refusal)
        return docs->refusal;
    // A page with neither docs nor texts is passed on as JSON null, leaving it to appendDocs to
    // accept or refuse it.
    static const nlohmann::ordered_json none;
    return appendDocs(docs->docs ? *docs->docs : none);
}

std::optional<kovanta::records::RecordError> RecordListModel::appendPage(std::string_view docsText)
{
    // The last argument turns exceptions off: bad text gives a discarded value, which is checked
    // next.
    auto docs = nlohmann::ordered_json::parse(docsText, nullptr, false);
    if (docs.is_discarded())
        return kovanta::records::RecordError{"", "not valid JSON"};
    return appendDocs(docs);
}

nlohmann::ordered_json RecordListModel::recordJson(int row) const
{
    if (row < 0 || row >= count())
        return nullptr;
    // An empty view means that no text was kept for this row. A kept text is parsed anew on each
    // call, so a caller that needs several fields should hold on to the result.
    const std::string_view text = m_json.rows[std::size_t(row)];
    if (text.empty())
        return writtenRecord(std::size_t(row));
    return parseJsonText(text);
}

const char *RecordListModel::kindName(const nlohmann::ordered_json &value)
{
    switch (value.type()) {
    case nlohmann::ordered_json::value_t::null:
        return "null";
    case nlohmann::ordered_json::value_t::object:
        return "an object";
    case nlohmann::ordered_json::value_t::array:
        return "an array";
    case nlohmann::ordered_json::value_t::string:
        return "text";
    case nlohmann::ordered_json::value_t::boolean:
        return "a yes/no";
    // Signed, unsigned and floating-point values are separate kinds in the library and share this
    // name.
    default:
        return "a number";
    }
}
