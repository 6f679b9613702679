/*
 * Carries a list page from user gestures to server fetches, and from a record to its form. A
 * reload goes through resetThenFetchNewData, which starts a new generation of the tab and calls
 * back fetchDataTab; that builds the query and hands it to the fetchBodyData coroutine, which
 * fills the rows. Scrolling skips the reset and continues from the tab's current page.
 * openRecordForm keeps the form, its save and its page in members that runFormSave and
 * formPageOnTop check later. Tabs are addressed by index, so their order must not change once
 * added.
 */
#include "listPageController.h"

#include "app/lockedFiles/appState/appState.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/formAction.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/forms/formValidation.h"
#include "formPages.h"
#include "listPageRoutines.h"
#include "serverWatch.h"

#include <algorithm>

ListPageController::ListPageController(QObject *parent)
    : QObject(parent)
{
    if (appState::ConnectionState *connection = appState::connectionState())
        connection->onConnectionStatusChanged(this, [this] {
            emit connectionStatusChanged();
            if (connectionStatus() == 1)
                reloadWaitingTab();
        });
    connect(&ServerWatch::instance(), &ServerWatch::serverAnswered, this,
            &ListPageController::reloadWaitingTab);
    // Rows may name a brand, a colour or a type from the catalogue lists, which can arrive
    // after the rows (right after sign-in) or change while the page is open.
    if (appState::CatalogueColours *catalogue = appState::catalogueColours())
        catalogue->onCatalogueChanged(this, [this] {
            // The rows' texts are made again, then a layout change that names no rows: the
            // views make every row anew.
            for (std::size_t i = 0; i < m_tabs.size(); ++i) {
                RecordListModel *rows = m_tabs[i]->data();
                // Looks for the same model among the tabs before this one. If tabs 0 and 1 share
                // rows, i = 1 finds them at tab 0 and skips them, so the views are not rebuilt
                // twice.
                const bool seen = std::any_of(m_tabs.begin(), m_tabs.begin() + std::ptrdiff_t(i),
                                              [rows](ListTab *t) { return t->data() == rows; });
                if (seen)
                    continue; // rows shared with an earlier tab
                rows->refreshTexts();
                if (rows->count() > 0) {
                    emit rows->layoutAboutToBeChanged();
                    emit rows->layoutChanged();
                }
            }
        });
}

ListPageController::~ListPageController() = default;

ListTab *ListPageController::tab(int tabIndex) const
{
    // The negative check must come before the cast to size_t, which would turn -1 into a huge
    // index. Callers rely on the null for an unknown tab.
    if (tabIndex < 0 || tabIndex >= int(m_tabs.size()))
        return nullptr;
    return m_tabs[std::size_t(tabIndex)];
}

void ListPageController::setSelectedTab(int tabIndex)
{
    if (tabIndex == m_selectedTab || !tab(tabIndex))
        return;
    m_selectedTab = tabIndex;
    emit selectedTabChanged();
}

void ListPageController::setFormEditReference(const QString &reference)
{
    if (reference == m_formEditReference)
        return;
    m_formEditReference = reference;
    emit formEditReferenceChanged();
}

int ListPageController::connectionStatus() const
{
    const appState::ConnectionState *connection = appState::connectionState();
    return connection ? connection->connectionStatus() : 1;
}

ListTab &ListPageController::addTabWithModel(TabSpec fieldSpec,
                                             std::unique_ptr<RecordListModel> model)
{
    // The unique_ptr keeps the model until the tab exists; then the tab becomes its QObject parent
    // and deletes it.
    ListTab &made = addTabOn(std::move(fieldSpec), model.get());
    model.release()->setParent(&made);
    return made;
}

ListTab &ListPageController::addTabSharingRows(TabSpec fieldSpec, int rowsOfTab)
{
    // The rows stay owned by the tab they were first made for, which must already have been added.
    ListTab *shown = tab(rowsOfTab);
    Q_ASSERT(shown);
    return addTabOn(std::move(fieldSpec), shown->data());
}

ListTab &ListPageController::addTabOn(TabSpec fieldSpec, RecordListModel *model)
{
    // The position this tab gets from push_back below. The handlers capture it instead of the
    // pointer, so it has to stay valid for the life of the page.
    const int index = int(m_tabs.size());
    auto *tab =
        new ListTab(index, model,
                    listQuery::base(fieldSpec.model, fieldSpec.sort, fieldSpec.pageSize,
                                    fieldSpec.message, fieldSpec.paged),
                    fieldSpec.pageSize, fieldSpec.searchFields, fieldSpec.statusFilter, this);
    tab->setTitle(fieldSpec.title);
    tab->setFetchApi(fieldSpec.fetchApi);
    tab->setPaged(fieldSpec.paged);
    tab->setWhereShape(fieldSpec.whereShape);
    tab->setSearchOnly(fieldSpec.searchOnly);
    if (fieldSpec.startsIdle)
        tab->setIdle();
    connect(tab, &ListTab::loadMoreRequested, this, [this, index] {
        if (ListTab *t = this->tab(index); t && t->moreData())
            fetchDataTab(index, QStringLiteral("scroll"));
    });
    connect(tab, &ListTab::retryRequested, this, [this, index] { retryLoad(index); });
    // Stored before tabsChanged is emitted, so a binding that reads tab1 or totalTabs again
    // already finds it.
    m_tabs.push_back(tab);
    emit tabsChanged();
    return *tab;
}

nlohmann::ordered_json ListPageController::searchFilterOf(int tabIndex) const
{
    ListTab *t = tab(tabIndex);
    return t ? listQuery::search(t->searchFields(), t->searchText()) : nlohmann::ordered_json();
}

std::vector<nlohmann::ordered_json> ListPageController::tabFilters(int tabIndex) const
{
    return {searchFilterOf(tabIndex)};
}

void ListPageController::fetchDataTab(int tabIndex, const QString &reason)
{
    Q_UNUSED(reason) // where the reload came from; it never changes the query
    ListTab *t = tab(tabIndex);
    // Stops a second request for the same page: while generation 3 is being fetched, a scroll
    // finds 3 == 3 and returns. A reset moves to a new generation and sets the mark to -1, so a
    // reload gets through even while the old request is still running.
    if (!t || !t->moreData() || t->fetchingGeneration() == t->generation())
        return;
    if (t->searchOnly() && t->searchText().isEmpty()) {
        t->setIdle(); // a search page asks nothing until something is searched
        return;
    }
    const nlohmann::ordered_json where =
        listQuery::where(tabFilters(tabIndex), t->statusFilter(), t->whereShape());
    // A tab without paging passes nullopt instead of a page size and number.
    const std::optional<listQuery::Paging> paging =
        t->paged() ? std::optional(listQuery::Paging{t->pageSize(), t->usePage()}) : std::nullopt;
    fetchTab(tabIndex, listQuery::next(t->baseQuery(), where, paging), t->fetchApi());
}

QCoro::Task<> ListPageController::fetchTab(int tabIndex, nlohmann::ordered_json query,
                                           QString useApi)
{
    // The page may be destroyed while the request runs, so the coroutine must not touch this after
    // the co_await without checking.
    QPointer<ListPageController> self(this);
    co_await fetchBodyData(this, tabIndex, std::move(query), std::move(useApi));
    if (self)
        self->tabFetchEnded(tabIndex);
}

// Does nothing by default, so a page without forms need not override it.
void ListPageController::myFormTab(int, const QString &, const QString &) {}

void ListPageController::selectTab(int tabIndex)
{
    if (!tab(tabIndex))
        return;
    // Tapping the tab already shown changes nothing here, but the reset below still reloads its
    // rows.
    setSelectedTab(tabIndex);
    resetThenFetchNewData(*this, tabIndex, QStringLiteral("topTabBar"));
}

void ListPageController::searchEdited(int tabIndex, const QString &text)
{
    ListTab *t = tab(tabIndex);
    if (!t)
        return;
    // Typing just stores the text, which searchSubmitted later sends. Clearing the box reloads at
    // once, and a search-only tab then goes idle in fetchDataTab.
    t->setSearchText(text);
    if (text.isEmpty())
        resetThenFetchNewData(*this, tabIndex, QStringLiteral("search"));
}

void ListPageController::searchSubmitted(int tabIndex)
{
    if (tab(tabIndex))
        resetThenFetchNewData(*this, tabIndex, QStringLiteral("search"));
}

void ListPageController::openForm(const QString &formMode, const QString &editReference)
{
    prepareInputForm(*this, formMode, editReference);
}

void ListPageController::reload(int tabIndex, const QString &reason)
{
    if (tab(tabIndex))
        resetThenFetchNewData(*this, tabIndex, reason);
}

void ListPageController::retryLoad(int tabIndex)
{
    ListTab *t = tab(tabIndex);
    // The loading check also covers the network and the server watch both reporting a return: the
    // shared fetch started by the first makes the second stop here.
    if (!t || !t->loadFailed() || t->isLoading())
        return;
    // usePage moves on only after a page has been read. If page 3 fails it is still 3, so the same
    // page is asked for again and the rows of pages 1 and 2 stay; at page 1 the whole list starts
    // over.
    if (t->usePage() > 1 && t->moreData() && t->paged())
        fetchDataTab(tabIndex, QStringLiteral("server"));
    else
        resetThenFetchNewData(*this, tabIndex, QStringLiteral("server"));
}

void ListPageController::reloadWaitingTab()
{
    if (ListTab *t = shownTab(); t && t->waitsForServer())
        retryLoad(m_selectedTab);
}

QObject *ListPageController::formPageOnTop() const
{
    QObject *onTop = FormPages::current().pageOnTop();
    // Null once the form is destroyed or another page lies over its own, so a finished request
    // cannot close a page it does not belong to.
    return m_currentForm && m_formPage && onTop == m_formPage ? onTop : nullptr;
}

namespace {
bool rightAllowed(FormRight right, bool editing)
{
    appState::AccessRights *rights = appState::accessRights();
    // Without an access rights object, every form may open.
    if (!rights)
        return true;
    switch (right) {
    case FormRight::byMode:
        return editing ? rights->isEditAllowed() : rights->isAddAllowed();
    case FormRight::add:
        return rights->isAddAllowed();
    case FormRight::edit:
        return rights->isEditAllowed();
    case FormRight::none:
        return true;
    }
    return true;
}
} // namespace

bool ListPageController::openRecordForm(int tabIndex, const QString &formMode,
                                        const QString &editReference, FormModel *form,
                                        RecordFormOptions options)
{
    // Takes ownership at once, so each refusal below deletes the form the caller handed over.
    std::unique_ptr<FormModel> owned(form);
    ListTab *t = tab(tabIndex);
    if (!t || !form)
        return false;
    const bool editing = formMode == QLatin1String("EDIT");
    // Stays -1 for a new record as well as for one not listed, so the checks below test editing
    // too.
    const int row = editing ? t->data()->indexOfId(editReference) : -1;
    if (editing && row < 0 && options.needsListedRecord)
        return false; // the record has left the list: nothing to edit
    if (!rightAllowed(options.right, editing))
        return false;
    if (editing) {
        // Must be set before the form is used: the soft delete and the return to the saved row
        // both read this id.
        setFormEditReference(editReference);
        if (options.fillFromRecord && row >= 0)
            form->fillFrom(t->data()->recordJson(row));
    }
    form->setParent(this);
    QPointer<ListPageController> self(this);
    QPointer<FormModel> thisForm(form);
    // Copied before the save action moves options.save away; in the other order runFormSave would
    // find nothing to run.
    m_formSave = options.save;
    auto *save = new FormAction(
        [self, thisForm, uploads = options.uploads, ownSave = std::move(options.save),
         trimmed = options.trimmedFields] {
            if (!self || !thisForm)
                return;
            // Tested before trimming and validation, so a refused save leaves the typed texts as
            // they are.
            if (uploads && uploads->isFileUploading()) {
                myMaterialBanner(QStringLiteral("Image Upload In Progress"),
                                 QStringLiteral("warning"));
                return;
            }
            // Trimmed first, so validation and the save both see the final texts.
            thisForm->trimTexts(trimmed);
            if (!ownSave) {
                innerPageValidation(*self);
                return;
            }
            if (thisForm->validate())
                ownSave();
        },
        form);
    auto *remove = new FormAction(
        [self, tabIndex, ownRemove = std::move(options.remove)] {
            // A delete of the form's own replaces the soft delete entirely; it runs without the
            // check that the controller still exists.
            if (ownRemove)
                ownRemove();
            else if (self)
                commonDeleteFormData(self, tabIndex);
        },
        form);
    // deleteLater waits for the event loop, so an action of the old form that is still on the call
    // stack can finish first.
    if (m_currentForm && m_currentForm != form)
        m_currentForm->deleteLater();
    // From here the controller owns the form as its QObject parent, and currentForm() already
    // returns it while the page opens.
    m_currentForm = owned.release();
    FormPages::current().open(
        {{QStringLiteral("formTitle"),
          options.formTitle.isEmpty() ? t->message() : options.formTitle},
         {QStringLiteral("formMode"), formMode},
         {QStringLiteral("formFields"), QVariant::fromValue<QObject *>(form)},
         {QStringLiteral("saveButtonTrigger"), QVariant::fromValue<QObject *>(save)},
         {QStringLiteral("showDelete"), options.showDelete},
         {QStringLiteral("deleteButtonTrigger"), QVariant::fromValue<QObject *>(remove)}});
    // Can be read only after open(), when the new page is on top; formPageOnTop compares against
    // it.
    m_formPage = FormPages::current().pageOnTop();
    return true;
}

void ListPageController::runFormSave()
{
    // m_formSave is not cleared when a form goes away, so the form pointer is what keeps an old
    // save from running.
    if (m_currentForm && m_formSave)
        m_formSave();
}

QCoro::Task<bool> ListPageController::submitForm(int tabIndex, const QString &command,
                                                 const QString &method, nlohmann::ordered_json body)
{
    // The strings are copied into the coroutine's by-value parameters, so the caller's references
    // need not outlive this call.
    return submitFormData(this, tabIndex, command, method, std::move(body));
}
