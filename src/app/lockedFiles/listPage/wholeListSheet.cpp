#include "wholeListSheet.h"

#include "listPageController.h"
#include "listTab.h"

#include <QCoro/QCoroTimer>
#include <QLocale>
#include <chrono>

namespace wholeListSheet {
namespace {
// How often a running page fetch is looked at: its end is noted by the code that ran it, which
// must have finished (the tab's loading flag, the page's own sheet) before the next is asked.
constexpr std::chrono::milliseconds fetchLook{10};

bool current(const QPointer<ListPageController> &controller, const QPointer<ListTab> &tab,
             int generation)
{
    return controller && tab && tab->generation() == generation;
}

// Waits while the tab's fetch of this generation runs; false when the wait was given up
// (Cancel, the page gone, its list started afresh). The ticket is the caller's own, which
// lives while it waits.
QCoro::Task<bool> fetchEnded(QPointer<ListPageController> controller, QPointer<ListTab> tab,
                             int generation, const SheetExport::Ticket &ticket)
{
    while (current(controller, tab, generation) && tab->fetchingGeneration() == generation) {
        if (ticket.cancelled())
            co_return false;
        co_await QCoro::sleepFor(fetchLook);
    }
    co_return current(controller, tab, generation) && !ticket.cancelled();
}
} // namespace

std::optional<SheetShortfall> shortfallOf(const ListTab &tab)
{
    if (!tab.moreData() && !tab.loadFailed())
        return std::nullopt;
    return SheetShortfall{tab.receivedCount(), tab.totalCount()};
}

QString loadingStatus(const ListTab &tab)
{
    const QLocale numbers(QLocale::English, QLocale::UnitedStates);
    QString loaded = numbers.toString(tab.receivedCount());
    if (tab.totalCount() >= 0)
        loaded += QStringLiteral(" of ") + numbers.toString(tab.totalCount());
    return QStringLiteral("Loading the list for the spreadsheet: ") + loaded +
           QStringLiteral(" rows");
}

QCoro::Task<std::optional<QString>> save(QPointer<ListPageController> controller, int tabIndex,
                                         std::function<SheetJob()> job, QString reportName)
{
    SheetExport::Ticket ticket = SheetExport::instance()->begin();
    QPointer<ListTab> tab = controller ? controller->tab(tabIndex) : nullptr;
    if (!ticket || !tab)
        co_return std::nullopt;
    const int generation = tab->generation();
    // A page still on its way is waited for, then the rest is asked for one page at a time.
    bool lastFailed = false;
    while (true) {
        ticket.setStatus(loadingStatus(*tab), true);
        if (!co_await fetchEnded(controller, tab, generation, ticket))
            co_return std::nullopt;
        if (!tab->moreData() || lastFailed || tab->receivedCount() >= maxRecords)
            break;
        const int page = tab->usePage();
        const qint64 received = tab->receivedCount();
        controller->fetchDataTab(tabIndex, QStringLiteral("excel"));
        if (tab->fetchingGeneration() != generation)
            break; // the page asked for nothing
        if (!co_await fetchEnded(controller, tab, generation, ticket))
            co_return std::nullopt;
        // A page that failed, or one that brought nothing new, ends the loading.
        lastFailed = tab->loadFailed() || (tab->moreData() && tab->usePage() == page &&
                                           tab->receivedCount() == received);
    }
    const std::optional<SheetShortfall> shortfall = shortfallOf(*tab);
    SheetJob rows = job ? job() : SheetJob();
    co_return co_await saveXlsxMadeAside(std::move(ticket), std::move(rows), std::move(reportName),
                                         shortfall);
}

} // namespace wholeListSheet
