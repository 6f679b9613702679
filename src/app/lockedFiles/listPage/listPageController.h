#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/uploads/uploadTarget.h"
#include "listQuery.h"
#include "listTab.h"
#include "recordListModel.h"
#include <QCoro/QCoroTask>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

// What a list tab is: its label in the tab bar, its server model and its query basics.
struct TabSpec
{
    QString title;
    std::string model; // "useModel", e.g. "AdminStaff"
    // "useSort"; none leaves the key out, a null JSON value sends "useSort": null.
    std::optional<nlohmann::ordered_json> sort;
    std::string message; // "useMessage"; also the title of its forms
    int pageSize = 25;   // "useLimit"
    // False: the tab's bodies carry neither "useLimit" nor "usePage" (one answer is all).
    bool paged = true;
    QStringList searchFields; // fields the search box matches
    nlohmann::ordered_json statusFilter = listQuery::liveStatus();
    // How the filters are put together in "useWhere" ("$and", or one plain map).
    listQuery::WhereShape whereShape = listQuery::WhereShape::allOf;
    QString fetchApi = QStringLiteral("common/getAll");
    // The tab shows no skeleton before its first fetch (pages that fetch on demand).
    bool startsIdle = false;
    // Nothing is fetched while the search text is empty (search pages).
    bool searchOnly = false;
};

// The right a form opening checks first.
enum class FormRight {
    byMode, // add for "NEW", edit for "EDIT"
    add,
    edit,
    none,
};

// How ListPageController::openRecordForm opens a form.
struct RecordFormOptions
{
    FormRight right = FormRight::byMode;
    // An "EDIT" form takes the values of the record (off for forms built from the record
    // by the page itself, whose nested records must not land in picks as maps).
    bool fillFromRecord = true;
    // An "EDIT" form needs its record among the tab's rows (off for a record shown inside
    // a row, such as a unit of a model's group).
    bool needsListedRecord = true;
    bool showDelete = true;
    QString formTitle; // empty: the tab's "useMessage"
    // The save of this form, run once its fields are valid; none runs saveFormData1 or
    // saveFormData2 by the selected tab.
    std::function<void()> save;
    // The confirmed delete of this form; none runs the tab's soft delete.
    std::function<void()> remove;
    // Fields whose texts are trimmed before the checks of a save.
    QStringList trimmedFields;
    // The form's pictures: a save while one uploads is refused ("Image Upload In Progress").
    QPointer<UploadTarget> uploads;
};

// Base of every list page controller: one to three tabs, the selected tab and the record
// open in a form. The shared list routines (listPageRoutines.h) drive any page through it.
//
// A feature controller declares its tabs in its constructor and starts the first fetch:
//
//     addTab<StaffInfo>({.title = "Staff", .model = "AdminStaff", .sort = "staffName",
//                        .message = "Staff Info", .searchFields = {"staffName", "staffContact"}});
//     resetThenFetchNewData(*this, 0, "init");
//
// and overrides what differs: tabFilters (extra filter maps), myFormTab (its forms) and
// saveFormData1/2 (its saves). The list fetch itself is the shared pattern unless overridden.
// A form opened with its own save (RecordFormOptions::save) needs no saveFormData at all.
class ListPageController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Base of the list page controllers")
    Q_PROPERTY(int totalTabs READ totalTabs NOTIFY tabsChanged)
    Q_PROPERTY(int selectedTab READ selectedTab WRITE setSelectedTab NOTIFY selectedTabChanged)
    Q_PROPERTY(QString formEditReference READ formEditReference WRITE setFormEditReference NOTIFY
                   formEditReferenceChanged)
    Q_PROPERTY(ListTab *tab1 READ tab1 NOTIFY tabsChanged)
    Q_PROPERTY(ListTab *tab2 READ tab2 NOTIFY tabsChanged)
    Q_PROPERTY(ListTab *tab3 READ tab3 NOTIFY tabsChanged)
    Q_PROPERTY(ListTab *shownTab READ shownTab NOTIFY selectedTabChanged)
    // 1 connected, 0 none (the app-wide controller's; 1 when there is none).
    Q_PROPERTY(int connectionStatus READ connectionStatus NOTIFY connectionStatusChanged)

public:
    explicit ListPageController(QObject *parent = nullptr);
    ~ListPageController() override;

    int totalTabs() const { return int(m_tabs.size()); }
    Q_INVOKABLE ListTab *tab(int tabIndex) const;
    ListTab *tab1() const { return tab(0); }
    ListTab *tab2() const { return tab(1); }
    ListTab *tab3() const { return tab(2); }
    ListTab *shownTab() const { return tab(m_selectedTab); }
    int selectedTab() const { return m_selectedTab; }
    void setSelectedTab(int tabIndex);
    QString formEditReference() const { return m_formEditReference; }
    void setFormEditReference(const QString &reference);
    int connectionStatus() const;

    // The list fetches, by tab; the reason says where the reload came from.
    Q_INVOKABLE void fetchDataTab1(const QString &reason) { fetchDataTab(0, reason); }
    Q_INVOKABLE void fetchDataTab2(const QString &reason) { fetchDataTab(1, reason); }
    Q_INVOKABLE void fetchDataTab3(const QString &reason) { fetchDataTab(2, reason); }
    // The forms, by tab: formMode "NEW" or "EDIT", editReference the record's "_id".
    Q_INVOKABLE void myFormTab1(const QString &formMode, const QString &editReference = {})
    {
        myFormTab(0, formMode, editReference);
    }
    Q_INVOKABLE void myFormTab2(const QString &formMode, const QString &editReference = {})
    {
        myFormTab(1, formMode, editReference);
    }
    Q_INVOKABLE void myFormTab3(const QString &formMode, const QString &editReference = {})
    {
        myFormTab(2, formMode, editReference);
    }
    // Saves of the open form: the first while tab 1 is shown, the second otherwise. By
    // default the open form's own save (RecordFormOptions::save), when it has one.
    Q_INVOKABLE virtual void saveFormData1() { runFormSave(); }
    Q_INVOKABLE virtual void saveFormData2() { runFormSave(); }

    // What the list screens do.
    Q_INVOKABLE void selectTab(int tabIndex);                         // a tab tapped
    Q_INVOKABLE void searchEdited(int tabIndex, const QString &text); // each change
    Q_INVOKABLE void searchSubmitted(int tabIndex);                   // enter or done
    Q_INVOKABLE void openForm(const QString &formMode, const QString &editReference = {});
    Q_INVOKABLE void reload(int tabIndex, const QString &reason);
    // "Try Again" of a list that could not be loaded: a further page that failed is asked for
    // again; a first page (or a list in one answer) is reloaded. Its rows stay until then.
    Q_INVOKABLE void retryLoad(int tabIndex);

    // The shared list fetch: only while more pages remain, and never a second request of
    // the same tab and generation while one runs. Pages that call the server themselves
    // override it.
    virtual void fetchDataTab(int tabIndex, const QString &reason);
    // The page's filter maps of a tab, in order (nulls are left out); the status filter
    // follows. By default the search over the tab's search fields.
    virtual std::vector<nlohmann::ordered_json> tabFilters(int tabIndex) const;
    virtual void myFormTab(int tabIndex, const QString &formMode, const QString &editReference);
    // After each fetch of the shared path has ended (read, failed or dropped as stale), while
    // the page lives: a page whose spreadsheet follows a tab's rows makes it again here.
    virtual void tabFetchEnded(int tabIndex) { Q_UNUSED(tabIndex) }

    // The form open on the form page (null when none).
    FormModel *currentForm() const { return m_currentForm; }
    // The form page of the open form while it is the page on top, else null: what a save or
    // delete may close once it succeeded.
    QObject *formPageOnTop() const;

signals:
    void tabsChanged();
    void selectedTabChanged();
    void formEditReferenceChanged();
    void connectionStatusChanged();

protected:
    // A tab of records of type T, read from the answers' "data" -> "docs" with T's table.
    template <class T> ListTab &addTab(TabSpec fieldSpec)
    {
        return addTabWithModel(std::move(fieldSpec), std::make_unique<RecordList<T>>());
    }
    // The same with a reader of its own: a callable taking the "docs" JSON, or (older
    // readers) its JSON text.
    template <class T, class Reader> ListTab &addTab(TabSpec fieldSpec, Reader reader)
    {
        using DocsReader = typename RecordList<T>::Reader;
        if constexpr (std::is_invocable_v<Reader, const nlohmann::ordered_json &>) {
            return addTabWithModel(std::move(fieldSpec),
                                   std::make_unique<RecordList<T>>(DocsReader(reader)));
        } else {
            return addTabWithModel(
                std::move(fieldSpec),
                std::make_unique<RecordList<T>>(DocsReader(
                    [reader](const nlohmann::ordered_json &docs) { return reader(docs.dump()); })));
        }
    }
    ListTab &addTabWithModel(TabSpec fieldSpec, std::unique_ptr<RecordListModel> model);
    // A tab that shows the rows of an earlier tab in a way of its own: one model, so each
    // record is read and kept once for both. Its title, queries, paging, loading and search
    // are its own; emptying or filling either tab's rows does it for both, so the page fills
    // them as one list.
    ListTab &addTabSharingRows(TabSpec fieldSpec, int rowsOfTab);

    // The search filter of a tab's search text over its search fields (null while empty).
    nlohmann::ordered_json searchFilterOf(int tabIndex) const;

    // The typed records of a tab.
    template <class T> const RecordList<T> *recordsOf(int tabIndex) const
    {
        ListTab *t = tab(tabIndex);
        return t ? dynamic_cast<const RecordList<T> *>(t->data()) : nullptr;
    }
    template <class T> RecordList<T> *recordsOf(int tabIndex)
    {
        ListTab *t = tab(tabIndex);
        return t ? dynamic_cast<RecordList<T> *>(t->data()) : nullptr;
    }

    // The usual form opening: checks the right (options.right), notes the record's id, fills
    // the form from that record and opens the generic form page titled with the tab's
    // "useMessage" (or options.formTitle). An "EDIT" form of a record no longer among the
    // tab's records opens nothing. Save validates the fields, then runs options.save (or
    // saveFormData1/2); delete runs options.remove (or the tab's soft delete). Takes the
    // form; false when refused.
    bool openRecordForm(int tabIndex, const QString &formMode, const QString &editReference,
                        FormModel *form, RecordFormOptions options = {});
    // Sends the open form's save; on success the form page closes (while it is on top), the
    // answer's message shows and the tab reloads. True when the server took it.
    QCoro::Task<bool> submitForm(int tabIndex, const QString &command, const QString &method,
                                 nlohmann::ordered_json body);
    // The open form's own save, when it has one.
    void runFormSave();

private:
    QCoro::Task<> fetchTab(int tabIndex, nlohmann::ordered_json query, QString useApi);
    // The server answers again, or the network is back: the shown tab, when its last fetch
    // got no answer, loads again by itself.
    void reloadWaitingTab();
    // A new tab on these rows.
    ListTab &addTabOn(TabSpec fieldSpec, RecordListModel *model);

    std::vector<ListTab *> m_tabs;
    QPointer<FormModel> m_currentForm;
    QPointer<QObject> m_formPage; // the page on top once the open form's page opened
    std::function<void()> m_formSave;
    int m_selectedTab = 0;
    QString m_formEditReference = QStringLiteral("0");
};
