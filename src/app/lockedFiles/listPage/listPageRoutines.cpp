#include "listPageRoutines.h"

#include "app/lockedFiles/api/apiErrorMessage.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/api/serverClock.h"
#include "app/lockedFiles/appState/appState.h"
#include "app/lockedFiles/appState/unsavedWork.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/utils/runAside.h"
#include "formPages.h"
#include "insertReadBack.h"
#include "listLog.h"
#include "listPageController.h"
#include "listQuery.h"
#include "serverWatch.h"

#include <QCoro/QCoroFuture>
#include <nlohmann/json.hpp>

namespace {
const QString post = QStringLiteral("POST");

void reportUnreadable(const ListTab &tab, const QString &why)
{
    reportUnreadableList(tab.message(), why);
}

// Pages of fewer records are read at once: a worker thread would cost more than the reading.
constexpr std::size_t readAsideFromRecords = 64;

// The busy flag while it is installed (null once its owner is gone).
struct BusyGuard
{
    QPointer<QObject> owner = appState::owner();
    appState::BusyFlag *flag = appState::busyFlag();
    appState::BusyFlag *live() const { return owner ? flag : nullptr; }
};

enum class BeforeAdd { send, alreadySaved, stop };

// The read-back found a record that may be the lost add's but cannot be dated (the server
// tells no clock): the list is shown again for the user to look, and the next press sends.
const QString undatableMessage = QStringLiteral(
    "Could Not Tell If The Last Save Was Stored: Check The List Before Saving Again");

// Before an add of a tab whose last add lost its answer: reads that record back. Found: the
// lost add was stored. Not found: send. No answer or an unreadable one: nothing is sent while
// it cannot be told (the banner says why).
QCoro::Task<BeforeAdd> readBackLostAdd(QPointer<ListPageController> controller, int tabIndex,
                                       nlohmann::ordered_json fields, nlohmann::ordered_json body)
{
    const ListTab *tab = controller ? controller->tab(tabIndex) : nullptr;
    const std::optional<insertReadBack::LostAdd> lost =
        tab ? insertReadBack::lostAdd(controller, tabIndex) : std::nullopt;
    const std::optional<nlohmann::ordered_json> query =
        lost ? insertReadBack::lookUpQuery(tab->lastQuery(), fields, body) : std::nullopt;
    if (!query)
        co_return BeforeAdd::send;
    const ApiResult found =
        co_await BasicApiProvider::jsonApi(QStringLiteral("common/getAll"), post, *query, true);
    if (!found)
        co_return BeforeAdd::stop;
    // The read-back's own answer has just told the server's clock, where it tells one.
    switch (insertReadBack::holdsLostRecord(found.answer(), *lost,
                                            serverClock::serverTimeAt(lost->sentAt))) {
    case insertReadBack::Found::yes:
        co_return BeforeAdd::alreadySaved;
    case insertReadBack::Found::no:
        co_return BeforeAdd::send;
    case insertReadBack::Found::undatable:
        qCWarning(lcLists).noquote()
            << "read-back of" << QString::fromStdString(query->value("useMessage", std::string()))
            << "cannot be dated: the server tells no clock";
        myMaterialBanner(undatableMessage, QStringLiteral("warning"));
        insertReadBack::forget(controller, tabIndex);
        if (controller)
            resetThenFetchNewData(*controller, tabIndex, QStringLiteral("Server"));
        co_return BeforeAdd::stop;
    case insertReadBack::Found::unreadable:
        break;
    }
    reportUnreadableList(QString::fromStdString(query->value("useMessage", std::string())),
                         QStringLiteral("data.docs: not a list"));
    co_return BeforeAdd::stop;
}

// "Saved Successfully" after the label of the record's list, for an add found stored.
QString savedMessage(const nlohmann::ordered_json &body, const ListTab *tab)
{
    const auto labelOf = [](const nlohmann::ordered_json &query) {
        const auto label = query.is_object() ? query.find("useMessage") : query.end();
        return label != query.end() && label->is_string() ? label->get<std::string>()
                                                          : std::string();
    };
    std::string label = labelOf(body);
    if (label.empty() && tab)
        label = labelOf(tab->lastQuery());
    return QString::fromStdString(label.empty() ? "Saved Successfully"
                                                : label + " Saved Successfully");
}

// Runs a save or delete request under the app-wide busy flag; a second one while the flag
// is up is ignored, so nothing is sent twice. Only the form page that was on top when the
// request started is closed, and only while it is still on top: Back pressed meanwhile, or
// a request started from a list row, closes nothing. An add after one whose answer was lost
// first reads that record back (insertReadBack.h), so a second press never stores it twice.
QCoro::Task<bool> sendFormRequest(QPointer<ListPageController> controller, int tabIndex,
                                  QString command, QString method, nlohmann::ordered_json body)
{
    const BusyGuard busy;
    if (busy.live() && busy.live()->isProcessing())
        co_return false;
    if (busy.live())
        busy.live()->setIsProcessing(true);
    // The window waits for its answer before the app ends.
    const UnsavedWork::SaveInFlight saving;
    const QPointer<QObject> formPage = controller ? controller->formPageOnTop() : nullptr;
    const auto saved = [&](const auto &message) {
        // Its input is taken: nothing is left to ask about while its page goes.
        if (FormModel *form = controller ? controller->currentForm() : nullptr)
            form->markUnchanged();
        if (formPage && FormPages::current().pageOnTop() == formPage)
            FormPages::current().close();
        myMaterialBanner(message, QStringLiteral("success"));
        if (!controller)
            return;
        // The list comes back at the saved record's row, while it is still listed.
        if (ListTab *tab = controller->tab(tabIndex))
            tab->keepPlaceOf(controller->formEditReference());
        resetThenFetchNewData(*controller, tabIndex, QStringLiteral("Server"));
    };
    const std::optional<nlohmann::ordered_json> added =
        controller ? insertReadBack::addedFields(command, body) : std::nullopt;
    BeforeAdd before = BeforeAdd::send;
    if (added)
        before = co_await readBackLostAdd(controller, tabIndex, *added, body);
    bool ok = false;
    if (before == BeforeAdd::alreadySaved) {
        insertReadBack::forget(controller, tabIndex);
        saved(savedMessage(body, controller ? controller->tab(tabIndex) : nullptr));
        ok = true;
    } else if (before == BeforeAdd::send) {
        // What the tab held before the add went out is never taken for the add later.
        const ListTab *tab = added && controller ? controller->tab(tabIndex) : nullptr;
        insertReadBack::LostAdd sending{std::chrono::steady_clock::now(),
                                        tab ? tab->data()->recordIds()
                                            : std::vector<std::string>()};
        const ApiResult result = co_await BasicApiProvider::jsonApi(command, method, body, true);
        if (added && !result && result.errorText() == noAnswerMessage)
            insertReadBack::noteLost(controller, tabIndex, std::move(sending));
        else if (added)
            insertReadBack::forget(controller, tabIndex);
        if (result)
            saved(result.answer());
        ok = result.ok();
    }
    if (busy.live())
        busy.live()->setIsProcessing(false);
    co_return ok;
}
} // namespace

void preparePageVariables(ListPageController &controller, int tabIndex)
{
    ListTab *tab = controller.tab(tabIndex);
    if (!tab)
        return;
    tab->nextGeneration();
    tab->setFetchingGeneration(-1);
    // The rows stay until the first page's answer replaces them: a reload that fails keeps
    // them.
    tab->data()->replaceOnNextAppend();
    tab->setUsePage(1);
    tab->setMoreData(true);
}

void resetThenFetchNewData(ListPageController &controller, int tabIndex, const QString &reason)
{
    preparePageVariables(controller, tabIndex);
    controller.fetchDataTab(tabIndex, reason);
}

QCoro::Task<> fetchBodyData(QPointer<ListPageController> controller, int tabIndex,
                            nlohmann::ordered_json query, QString useApi)
{
    ListTab *tab = controller ? controller->tab(tabIndex) : nullptr;
    if (!tab)
        co_return;
    const int generation = tab->generation();
    tab->setLoading(true);
    tab->setLastQuery(query);
    tab->setFetchingGeneration(generation);

    const ApiResult result = co_await BasicApiProvider::listApi(useApi, post, query, true);
    if (!controller || tab->generation() != generation)
        co_return; // the page is gone, or a reset has started a newer fetch
    // The fetch stays marked as running while its page is read: a scroll meanwhile asks for
    // no second copy of the same page.
    bool appended = false;
    if (result)
        appended = co_await preparePageData(controller, tabIndex, result);
    if (!controller || tab->generation() != generation)
        co_return;
    noteListFetch(*tab, result, appended);
    tab->setFetchingGeneration(-1);
    tab->setLoading(false);
}

void noteListFetch(ListTab &tab, const ApiResult &result, bool read)
{
    if (read) {
        tab.setFetchOutcome(ListTab::FetchOutcome::loaded);
    } else if (!result && result.errorText() == noAnswerMessage) {
        tab.setFetchOutcome(ListTab::FetchOutcome::noAnswer);
        ServerWatch::instance().watchFor(&tab);
    } else {
        tab.setFetchOutcome(ListTab::FetchOutcome::refused);
    }
}

std::optional<ListAnswerPage> readListAnswerPage(const nlohmann::ordered_json &answer,
                                                 QString &refusal)
{
    const auto data = answer.is_object() ? answer.find("data") : answer.end();
    const bool hasData = data != answer.end() && data->is_object();
    const auto more = hasData ? data->find("hasNextPage") : answer.end();
    if (!hasData || more == data->end() || !more->is_boolean()) {
        refusal = QStringLiteral("data.hasNextPage: not true/false");
        return std::nullopt;
    }
    ListAnswerPage page;
    page.hasNextPage = more->get<bool>();
    const auto next = data->find("nextPage");
    if (page.hasNextPage) {
        if (next == data->end() || !next->is_number_integer()) {
            refusal = QStringLiteral("data.nextPage: not a whole number");
            return std::nullopt;
        }
        page.nextPage = int(next->get<std::int64_t>());
    }
    if (const auto total = data->find("totalDocs");
        total != data->end() && total->is_number_integer())
        page.totalDocs = total->get<std::int64_t>();
    static const nlohmann::ordered_json noDocs;
    const auto docs = data->find("docs");
    page.docs = docs == data->end() ? &noDocs : &*docs;
    return page;
}

RecordListModel::PageDocs pageDocsOf(const ApiResult &answer, const ListAnswerPage &page)
{
    RecordListModel::PageDocs docs;
    docs.answer = answer.sharedAnswer();
    if (answer.docsText())
        docs.texts = answer.docsText();
    else
        docs.docs = page.docs;
    return docs;
}

QCoro::Task<std::unique_ptr<RecordListModel::ReadPage>>
readPageAside(RecordListModel::PageReader reader, RecordListModel::PageDocs docs)
{
    if (docs.size() < readAsideFromRecords)
        co_return reader(std::move(docs));
    auto read = std::make_shared<std::unique_ptr<RecordListModel::ReadPage>>();
    // Named, not a temporary of the co_await: g++ 12 destroys such temporaries twice.
    const QFuture<void> done = runAside(
        [read, reader = std::move(reader), docs = std::move(docs)] { *read = reader(docs); });
    co_await done;
    co_return std::move(*read);
}

QString docsRefusal(const kovanta::records::RecordError &refused)
{
    const std::string where = refused.path.empty()            ? ": " + refused.reason
                              : refused.path.starts_with('[') ? refused.describe()
                                                              : "." + refused.describe();
    return QString::fromStdString("data.docs" + where);
}

void reportUnreadableList(const QString &what, const QString &why)
{
    qCWarning(lcLists).noquote() << "list answer of" << what << "refused:" << why;
    myMaterialBanner(unreadableAnswerMessage, QStringLiteral("error"));
}

QCoro::Task<bool> preparePageData(QPointer<ListPageController> controller, int tabIndex,
                                  ApiResult answer)
{
    ListTab *tab = controller ? controller->tab(tabIndex) : nullptr;
    if (!tab)
        co_return false;
    const int generation = tab->generation();
    QString refusal;
    const std::optional<ListAnswerPage> page = readListAnswerPage(answer.answer(), refusal);
    if (!page) {
        reportUnreadable(*tab, refusal);
        tab->setLoading(false);
        co_return false;
    }
    // Named arguments: g++ 12 destroys temporaries of a co_await expression twice.
    RecordListModel::PageReader reader = tab->data()->pageReader();
    RecordListModel::PageDocs docs = pageDocsOf(answer, *page);
    const auto received = qint64(docs.size());
    std::unique_ptr<RecordListModel::ReadPage> read =
        co_await readPageAside(std::move(reader), std::move(docs));
    if (!controller || tab->generation() != generation)
        co_return false;
    if (auto refused = tab->data()->appendRead(std::move(read))) {
        reportUnreadable(*tab, docsRefusal(*refused));
        tab->setLoading(false);
        co_return false;
    }
    tab->notePageRead(received, page->totalDocs);
    tab->setMoreData(page->hasNextPage);
    if (page->hasNextPage)
        tab->setUsePage(page->nextPage);
    tab->setLoading(false);
    co_return true;
}

QCoro::Task<bool> commonDeleteFormData(QPointer<ListPageController> controller, int tabIndex)
{
    ListTab *tab = controller ? controller->tab(tabIndex) : nullptr;
    if (!tab)
        co_return false;
    if (appState::BusyFlag *busy = appState::busyFlag(); busy && busy->isProcessing())
        co_return false;
    if (appState::AccessRights *rights = appState::accessRights();
        rights && !rights->isDeleteAllowed())
        co_return false;
    const nlohmann::ordered_json body =
        listQuery::softDelete(tab->lastQuery(), controller->formEditReference());
    co_return co_await sendFormRequest(controller, tabIndex, QStringLiteral("common/updateOne"),
                                       QStringLiteral("PUT"), body);
}

QCoro::Task<bool> submitFormData(QPointer<ListPageController> controller, int tabIndex,
                                 QString command, QString method, nlohmann::ordered_json body)
{
    co_return co_await sendFormRequest(controller, tabIndex, command, method, std::move(body));
}

QCoro::Task<TypeAheadResult> searchTypeaHead(QString fieldName, QString model,
                                             nlohmann::ordered_json filter)
{
    const ApiResult result =
        co_await BasicApiProvider::jsonApi(QStringLiteral("common/typeData"), post,
                                           listQuery::typeAhead(fieldName, model, filter), true);
    if (!result)
        co_return TypeAheadResult{false, {}, result.errorText()};
    const nlohmann::ordered_json &answer = result.answer();
    const auto data = answer.find("data");
    if (data == answer.end() || !data->is_array()) {
        qCWarning(lcLists).noquote() << "type-ahead answer of" << fieldName << "refused: data";
        myMaterialBanner(unreadableAnswerMessage, QStringLiteral("error"));
        co_return TypeAheadResult{false, {}, unreadableAnswerMessage};
    }
    TypeAheadResult suggestions{true, {}, {}};
    for (const auto &item : *data) {
        suggestions.suggestions.append(item.is_string()
                                           ? QString::fromStdString(item.get<std::string>())
                                           : QString::fromStdString(item.dump()));
    }
    co_return suggestions;
}
