#pragma once

#include "app/lockedFiles/api/apiResult.h"
#include "recordListModel.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <nlohmann/json_fwd.hpp>
#include <optional>

class ListPageController;
class ListTab;

// The shared routines that drive any list page through ListPageController. A tab is
// addressed by its zero-based index.

// Empties the tab (a new generation: answers still on their way are dropped) and starts its
// list fetch with the reason, without waiting for it.
void resetThenFetchNewData(ListPageController &controller, int tabIndex, const QString &reason);
// Empties the tab's records, page number 1, more-data true, and a new generation.
void preparePageVariables(ListPageController &controller, int tabIndex);
// Sends one list query (stored as the tab's last query) and appends its answer. Never fails;
// an answer for an older generation, or for a controller that is gone, is dropped.
QCoro::Task<> fetchBodyData(QPointer<ListPageController> controller, int tabIndex,
                            nlohmann::ordered_json query,
                            QString useApi = QStringLiteral("common/getAll"));
// Notes how a tab's fetch ended: read (its answer appended), or failed, keeping its rows. A
// fetch the server did not answer starts watching for the server to answer again.
void noteListFetch(ListTab &tab, const ApiResult &result, bool read);
// The paging of a list answer: "data" -> "hasNextPage" (true or false), "nextPage" (a whole
// number, needed when there is a next page), "docs" (null when absent) and "totalDocs" (the
// records of the whole list, when the server says).
struct ListAnswerPage
{
    bool hasNextPage = false;
    int nextPage = 0;
    const nlohmann::ordered_json *docs = nullptr;
    std::optional<qint64> totalDocs;
};
// The page of an answer, or nothing with the reason in `refusal` ("data.hasNextPage: ...").
std::optional<ListAnswerPage> readListAnswerPage(const nlohmann::ordered_json &answer,
                                                 QString &refusal);
// The banner and log line of a list answer that could not be read.
void reportUnreadableList(const QString &what, const QString &why);
// The docs of an answer's page, for a page reader: their elements' texts when the answer came
// so (BasicApiProvider::listApi), else the docs parsed with it.
RecordListModel::PageDocs pageDocsOf(const ApiResult &answer, const ListAnswerPage &page);
// A page read by its reader, on a worker thread when it is long (the window drawing meanwhile).
QCoro::Task<std::unique_ptr<RecordListModel::ReadPage>>
readPageAside(RecordListModel::PageReader reader, RecordListModel::PageDocs docs);
// A reader's refusal of a page, as the log names it ("data.docs[2].staffName: missing").
QString docsRefusal(const kovanta::records::RecordError &refused);
// Appends one answer page ("data" -> "docs" handed to the tab's reader, as texts or parsed; a
// long page is read on worker threads, the window drawing meanwhile). A page the reader refuses, or
// without a true/false "hasNextPage" (or a whole "nextPage" when there is one), changes
// nothing and shows the error banner. A page whose tab was reset while it was read, or whose
// controller is gone, is dropped. True when it was appended.
QCoro::Task<bool> preparePageData(QPointer<ListPageController> controller, int tabIndex,
                                  ApiResult answer);
// Soft-deletes the record of formEditReference (status 0 through "common/updateOne"): needs
// the delete right, is ignored while another save or delete runs; on success closes the form
// page (only while it is on top: a delete from a list row closes nothing), shows the
// answer's message and reloads the tab. True when the server took it.
QCoro::Task<bool> commonDeleteFormData(QPointer<ListPageController> controller, int tabIndex);
// A form save of the same shape: busy while it runs (a second press is ignored); on success
// the form page closes (only while on top), the answer's message shows and the tab reloads.
// True on success.
QCoro::Task<bool> submitFormData(QPointer<ListPageController> controller, int tabIndex,
                                 QString command, QString method, nlohmann::ordered_json body);

struct TypeAheadResult
{
    bool ok = false;
    QStringList suggestions;
    QString errorText;
};
// Suggestions for a type-ahead field ("common/typeData"): the text form of each element of
// the answer's "data", in order.
QCoro::Task<TypeAheadResult> searchTypeaHead(QString fieldName, QString model,
                                             nlohmann::ordered_json filter);
