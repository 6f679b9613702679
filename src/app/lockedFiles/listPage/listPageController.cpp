#include "listPageController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/forms/formAction.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/forms/formValidation.h"
#include "appGlobal.h"
#include "formPages.h"
#include "listPageRoutines.h"

ListPageController::ListPageController(QObject *parent)
    : QObject(parent)
{
    if (GlobalController *global = appGlobal()) {
        connect(global, &GlobalController::connectionStatusChanged, this,
                &ListPageController::connectionStatusChanged);
    }
}

ListPageController::~ListPageController() = default;

ListTab *ListPageController::tab(int tabIndex) const
{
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
    GlobalController *global = appGlobal();
    return global ? global->connectionStatus() : 1;
}

ListTab &ListPageController::addTabWithModel(TabSpec fieldSpec,
                                             std::unique_ptr<RecordListModel> model)
{
    const int index = int(m_tabs.size());
    auto *tab = new ListTab(
        index, std::move(model),
        listQuery::base(fieldSpec.model, fieldSpec.sort, fieldSpec.pageSize, fieldSpec.message),
        fieldSpec.pageSize, fieldSpec.searchFields, fieldSpec.statusFilter, this);
    tab->setTitle(fieldSpec.title);
    tab->setFetchApi(fieldSpec.fetchApi);
    connect(tab, &ListTab::loadMoreRequested, this, [this, index] {
        if (ListTab *t = this->tab(index); t && t->moreData())
            fetchDataTab(index, QStringLiteral("scroll"));
    });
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
    if (!t || !t->moreData() || t->fetchingGeneration() == t->generation())
        return;
    const nlohmann::ordered_json where = listQuery::where(tabFilters(tabIndex), t->statusFilter());
    fetchBodyData(this, tabIndex,
                  listQuery::next(t->lastQuery(), where, t->pageSize(), t->usePage()),
                  t->fetchApi());
}

void ListPageController::myFormTab(int, const QString &, const QString &) {}

void ListPageController::selectTab(int tabIndex)
{
    if (!tab(tabIndex))
        return;
    setSelectedTab(tabIndex);
    resetThenFetchNewData(*this, tabIndex, QStringLiteral("topTabBar"));
}

void ListPageController::searchEdited(int tabIndex, const QString &text)
{
    ListTab *t = tab(tabIndex);
    if (!t)
        return;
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

bool ListPageController::openRecordForm(int tabIndex, const QString &formMode,
                                        const QString &editReference, FormModel *form,
                                        bool showDelete, const QString &formTitle)
{
    std::unique_ptr<FormModel> owned(form);
    ListTab *t = tab(tabIndex);
    if (!t || !form)
        return false;
    const bool editing = formMode == QLatin1String("EDIT");
    if (GlobalController *global = appGlobal()) {
        if (editing ? !global->isEditAllowed() : !global->isAddAllowed())
            return false;
    }
    if (editing) {
        setFormEditReference(editReference);
        form->fillFrom(t->data()->recordJson(t->data()->indexOfId(editReference)));
    }
    form->setParent(this);
    QPointer<ListPageController> self(this);
    auto *save = new FormAction(
        [self] {
            if (self)
                innerPageValidation(*self);
        },
        form);
    auto *remove = new FormAction([self, tabIndex] { commonDeleteFormData(self, tabIndex); }, form);
    if (m_currentForm && m_currentForm != form)
        m_currentForm->deleteLater();
    m_currentForm = owned.release();
    FormPages::current().open(
        {{QStringLiteral("formTitle"), formTitle.isEmpty() ? t->message() : formTitle},
         {QStringLiteral("formMode"), formMode},
         {QStringLiteral("formFields"), QVariant::fromValue<QObject *>(form)},
         {QStringLiteral("saveButtonTrigger"), QVariant::fromValue<QObject *>(save)},
         {QStringLiteral("showDelete"), showDelete},
         {QStringLiteral("deleteButtonTrigger"), QVariant::fromValue<QObject *>(remove)}});
    return true;
}

void ListPageController::submitForm(int tabIndex, const QString &command, const QString &method,
                                    nlohmann::ordered_json body)
{
    submitFormData(this, tabIndex, command, method, std::move(body));
}
