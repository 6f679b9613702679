#include "recordListModel.h"

#include "jsonVariant.h"

#include <QString>

RecordListModel::RecordListModel(QByteArrayList keys, QObject *parent)
    : QAbstractListModel(parent)
    , m_keys(std::move(keys))
{}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    const int column = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || column < 0 || column > m_keys.size())
        return {};
    return rowAt(std::size_t(index.row()))[column];
}

const QVariantList &RecordListModel::rowAt(std::size_t row) const
{
    QVariantList &values = m_rows[row];
    if (values.isEmpty()) {
        if (!m_keys.isEmpty())
            values = rowValues(writtenRecord(row));
        values.append(rowTexts(row));
    }
    return values;
}

QVariantMap RecordListModel::rowTexts(std::size_t) const
{
    return {};
}

QVariantMap RecordListModel::textsOf(int row) const
{
    if (row < 0 || row >= count())
        return {};
    return rowAt(std::size_t(row)).constLast().toMap();
}

void RecordListModel::refreshTexts()
{
    if (m_rows.empty())
        return;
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
    m_replaceOnAppend = false;
    if (m_rows.empty())
        return;
    beginResetModel();
    m_rows.clear();
    m_received.clear();
    m_kept.clear();
    clearRecords();
    endResetModel();
    emit countChanged();
}

int RecordListModel::indexOfId(const QString &id) const
{
    if (!m_keys.contains(QByteArrayLiteral("_id")) || id.isEmpty())
        return -1;
    // From the JSON received: it holds the "_id" the reader read, and the rows' values need
    // not be made for every row.
    const std::string wanted = id.toStdString();
    for (std::size_t row = 0; row < m_received.size(); ++row) {
        const nlohmann::ordered_json &record = *m_received[row];
        const auto found = record.find("_id");
        if (found == record.end())
            continue;
        if (found->is_string() ? found->get_ref<const std::string &>() == wanted
                               : jsonToVariant(*found).toString() == id)
            return int(row);
    }
    return -1;
}

QVariantMap RecordListModel::get(int row) const
{
    QVariantMap values;
    if (row < 0 || row >= count())
        return values;
    const QVariantList &rowValues = rowAt(std::size_t(row));
    for (int i = 0; i < m_keys.size(); ++i)
        values.insert(QString::fromUtf8(m_keys[i]), rowValues[i]);
    return values;
}

bool RecordListModel::isSecretKey(std::string_view key)
{
    const QString name = QString::fromUtf8(key.data(), qsizetype(key.size()));
    return name.contains(QLatin1String("password"), Qt::CaseInsensitive) ||
           name.compare(QLatin1String("otp"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("appKey"), Qt::CaseInsensitive) == 0;
}

QVariantList RecordListModel::rowValues(const nlohmann::ordered_json &record) const
{
    QVariantList values;
    values.reserve(m_keys.size());
    for (const QByteArray &key : m_keys) {
        const auto found = record.find(key.toStdString());
        values.append(found == record.end() ? QVariant() : jsonToVariant(*found));
    }
    return values;
}

void RecordListModel::appendRows(SharedJson kept,
                                 std::vector<const nlohmann::ordered_json *> received,
                                 const std::function<void()> &storeRecords)
{
    if (m_replaceOnAppend && !m_rows.empty()) {
        // One reset: a view never shows the list empty in between.
        m_replaceOnAppend = false;
        beginResetModel();
        m_rows.assign(received.size(), {});
        m_received = std::move(received);
        m_kept.clear();
        m_kept.push_back(std::move(kept));
        clearRecords();
        storeRecords();
        endResetModel();
        emit countChanged();
        return;
    }
    m_replaceOnAppend = false;
    if (received.empty())
        return;
    const int first = count();
    beginInsertRows({}, first, first + int(received.size()) - 1);
    m_rows.resize(m_rows.size() + received.size());
    if (m_received.empty())
        m_received = std::move(received);
    else
        m_received.insert(m_received.end(), received.begin(), received.end());
    m_kept.push_back(std::move(kept));
    storeRecords();
    endInsertRows();
    emit countChanged();
}

void RecordListModel::appendRows(std::vector<nlohmann::ordered_json> received,
                                 const std::function<void()> &storeRecords)
{
    auto kept = std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::array());
    auto &items = *kept->get_ptr<nlohmann::ordered_json::array_t *>();
    items = std::move(received);
    std::vector<const nlohmann::ordered_json *> rows = elementsOf(*kept);
    appendRows(std::move(kept), std::move(rows), storeRecords);
}

std::vector<const nlohmann::ordered_json *>
RecordListModel::elementsOf(const nlohmann::ordered_json &array)
{
    std::vector<const nlohmann::ordered_json *> elements;
    if (!array.is_array())
        return elements;
    elements.reserve(array.size());
    for (const nlohmann::ordered_json &element : array)
        elements.push_back(&element);
    return elements;
}

kovanta::records::RecordError RecordListModel::atIndex(std::size_t index,
                                                       const kovanta::records::RecordError &error)
{
    const std::string &inner = error.path;
    const std::string at = "[" + std::to_string(index) + "]";
    return {inner.empty()            ? at
            : inner.starts_with('[') ? at + inner
                                     : at + "." + inner,
            error.reason};
}

namespace {
// A page of a model that reads its docs itself, on its own thread.
struct DocsPage final : RecordListModel::ReadPage
{
    RecordListModel::SharedJson kept;
    const nlohmann::ordered_json *docs = nullptr;
};
} // namespace

RecordListModel::PageReader RecordListModel::pageReader() const
{
    return [](SharedJson answer, const nlohmann::ordered_json *docs) {
        auto page = std::make_unique<DocsPage>();
        page->kept = std::move(answer);
        page->docs = docs;
        return std::unique_ptr<ReadPage>(std::move(page));
    };
}

std::optional<kovanta::records::RecordError>
RecordListModel::appendRead(std::unique_ptr<ReadPage> page)
{
    const auto *docs = dynamic_cast<const DocsPage *>(page.get());
    if (!docs || !docs->docs)
        return kovanta::records::RecordError{"", "a page read for another list"};
    return appendDocs(*docs->docs);
}

std::optional<kovanta::records::RecordError> RecordListModel::appendPage(std::string_view docsText)
{
    auto docs = nlohmann::ordered_json::parse(docsText, nullptr, false);
    if (docs.is_discarded())
        return kovanta::records::RecordError{"", "not valid JSON"};
    return appendDocs(docs);
}

nlohmann::ordered_json RecordListModel::recordJson(int row) const
{
    if (row < 0 || row >= int(m_received.size()))
        return nullptr;
    return *m_received[std::size_t(row)];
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
    default:
        return "a number";
    }
}
