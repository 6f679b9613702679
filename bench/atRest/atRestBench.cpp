/*
 * Measures what an idle window costs by driving the real pages against scripted answers. main
 * signs in, scripts the server's replies, opens the view, then describes each page as a Page: a
 * callable that shows it, one that leaves it, and two series. The run loop calls show, watchAtRest
 * and leave in that order, so loading and leaving stay outside the measured span. The callables
 * borrow main's locals by reference, and one window and one session serve all runs.
 */
#include "../common/benchApplication.h"
#include "../common/benchCommandLine.h"
#include "../common/benchPages.h"
#include "../common/benchQuick.h"
#include "../common/benchSession.h"
#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"
#include "app/modules/allPurchase/controllers/allPurchaseController.h"
#include "app/modules/currentStock/controllers/currentStockController.h"
#include "app/modules/dashboard/controllers/dashboardPages.h"
#include "app/modules/homePage/controllers/homePageController.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "support/recordFixtures.h"
#include "support/testServer.h"
#include "support/viewHarness.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The QML module is linked in statically; without this reference its types would not be registered
// and the views could not load.
Q_IMPORT_QML_PLUGIN(KovantaPlugin)

// The window at rest: the signed-in dashboard on its home page with the figures, the
// purchase list, a new purchase cart opened over it, and Current Stock with 10,000 units of
// one brand, served by the loopback server. Each page is shown, left alone for 2 s, then
// watched for 10 s: the frames the window swaps, and the CPU time of the whole process (every
// thread) as a share of one core. The pages alternate within a run, each run starting one
// page further on. Each figure as min / median / max over the runs, per page.
namespace {
using Json = nlohmann::ordered_json;
using benchQuick::findItem;
using benchQuick::Series;
using benchQuick::waitFor;

// Upper limit for each wait on a page. waitFor returns as soon as its condition holds, so a
// generous limit costs nothing when pages load.
constexpr int loadTimeoutMs = 60000;

double processCpuSeconds()
{
    // User and system time are added, so kernel work for drawing or sockets counts too. A timeval
    // of 1 s and 250000 us gives 1.25.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the event loop for that long, asleep while nothing comes.
void restFor(int ms)
{
    QEventLoop loop;
    // The loop is the timer's receiver, so quit reaches this loop only. The timer may fire a
    // little off the asked time, which is why watchAtRest measures the span itself.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Rest
{
    int frames = 0;
    double corePercent = 0;
};

// Frames swapped and the process's CPU time over watchMs, after settleMs left alone.
Rest watchAtRest(QQuickWindow *window, int settleMs, int watchMs)
{
    // Settling comes before the counter is connected, so frames from the page's opening are not
    // counted.
    restFor(settleMs);
    // Shared with the lambda, because a queued call may still be waiting when this function
    // returns and must find its counter alive.
    const auto frames = std::make_shared<int>(0);
    // frameSwapped can come from a render thread. The queued connection with the window as context
    // runs the increment on the window's thread, so the plain int needs no lock.
    const QMetaObject::Connection counting = QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [frames] { ++*frames; }, Qt::QueuedConnection);
    QElapsedTimer wall;
    const double cpuBefore = processCpuSeconds();
    wall.start();
    restFor(watchMs);
    const double cpu = processCpuSeconds() - cpuBefore;
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    QObject::disconnect(counting);
    // Divided by the time measured, not by watchMs. 0.5 s of CPU over 10 s gives 5; several busy
    // threads can push it past 100.
    return {*frames, 100.0 * cpu / seconds};
}

// Empty when the item has no accessible interface, so such an item matches no real title.
QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The dashboard's tab of that title, or null.
QQuickItem *topTab(QQuickItem *root, const QString &title)
{
    // Looks at topTab0 to topTab9 and passes over missing numbers. Matching by title keeps callers
    // independent of the tabs' order.
    for (int i = 0; i < 10; ++i) {
        QQuickItem *tab = findItem(root, QStringLiteral("topTab") + QString::number(i));
        if (tab && accessibleName(tab) == title)
            return tab;
    }
    return nullptr;
}

// Asks for the controller behind each menu id and returns the first that is a T. qobject_cast
// gives null for other types, so the walk goes on; null at the end means no page has one.
template <class T> T *dashboardPageController(DashboardController &dashboard)
{
    DashboardPageSlots *pages = dashboard.pages();
    for (int row = 0; row < pages->rowCount(); ++row) {
        const QString id =
            pages->data(pages->index(row), DashboardPageSlots::MenuIdRole).toString();
        if (auto *controller = qobject_cast<T *>(pages->controllerOf(id)))
            return controller;
    }
    return nullptr;
}

bool shown(const ViewHarness &view, const char *name)
{
    return view.item(QString::fromLatin1(name)) != nullptr;
}

Json purchaseBills(int count)
{
    Json bills = Json::array();
    // One record serves as the template: push_back copies it, so changing its id and number on the
    // next turn leaves earlier bills as they were.
    Json bill = support::recordFixture("purchaseInvoice");
    for (Json &line : bill["stock"])
        line["product"]["profileImage"] = ""; // no picture to fetch
    for (int i = 0; i < count; ++i) {
        // Sixteen fixed characters, eight digits and the closing null fill the 25 bytes. For i = 3
        // the id ends in 00000003 and the number is INV-4.
        char id[25];
        std::snprintf(id, sizeof id, "65f1b2c3d4e5f6a7%08d", i);
        bill["_id"] = id;
        bill["invNumber"] = "INV-" + std::to_string(i + 1);
        bills.push_back(bill);
    }
    return bills;
}

// What the run loop needs to treat all pages alike. An empty leave means the next page's tab click
// is enough to move on.
struct Page
{
    const char *name;
    // Shows the page and waits until it is loaded; false when it did not come.
    std::function<bool()> show;
    // Leaves it for the next page.
    std::function<void()> leave;
    Series frames;
    Series cpu;
};
} // namespace

int main(int argc, char *argv[])
{
    // Comes before other Qt objects, since its constructor chooses the platform, renderer and
    // style.
    benchQuick::Application app(argc, argv);
    benchCommandLine::CommandLine commandLine(
        "Frames and CPU of the window left alone on the dashboard, a list, a cart and Current "
        "Stock.",
        "Runs over every page", "10");
    const QCommandLineOption settleOption =
        benchCommandLine::valued("settle", "Seconds left alone first", "s", "2");
    const QCommandLineOption watchOption =
        benchCommandLine::valued("watch", "Seconds watched", "s", "10");
    const QCommandLineOption unitsOption =
        benchCommandLine::valued("units", "Units in Current Stock", "n", "10000");
    // Options can be read only after this call.
    commandLine.process(app, {settleOption, watchOption, unitsOption});
    const int runs = commandLine.runCount();
    // Fractions of a second are kept: 0.5 becomes 500 ms. Text that is no number reads as 0 and is
    // raised to the least value, which for the watch is 100 ms, so the division by elapsed time
    // stays meaningful.
    const int settleMs = int(commandLine.number(settleOption, 0.0) * 1000);
    const int watchMs = int(commandLine.number(watchOption, 0.1) * 1000);
    const int units = commandLine.count(unitsOption);

    // A signed-in owner with every page, the dashboard wired as at start-up, the brand "Nova".
    benchSession::Session session;
    auto *dashboard =
        session.wireDashboard<HomePageController, AllPurchaseController, CurrentStockController,
                              ShoppingController, CommonAreaController>();
    Navigator &navigator = session.navigator;
    Json staff = benchSession::everyPageStaff();
    staff["accessLevel"]["activityControls"]["add_data"] = true;
    TestServer &server = session.server;
    if (!session.signInWithBrands(staff))
        return 1;
    // The answers are set before the dashboard opens, so the pages' first loads already find them.
    server.answer("custom/dashboardData", support::dashboardFiguresAnswer());
    server.answer("common/getAll", benchPages::uncompressed(ScriptedAnswer::fromJson(
                                       benchPages::listAnswer(purchaseBills(20)))));
    server.answer("common/typeData", ScriptedAnswer::json(R"({"data":[]})"));
    server.answer(
        "custom/getCurrentStock",
        benchPages::uncompressed(ScriptedAnswer::fromJson(
            {{"message", "Stock Info List"}, {"data", benchPages::currentStockGroups(units, 1)}})));

    ViewHarness view;
    if (!view.open(1024, 680)) {
        std::fprintf(stderr, "%s\n", qPrintable(view.error()));
        return 1;
    }
    QQuickWindow *window = view.window();
    // The wait is skipped when the navigator refuses the route.
    if (!navigator.replaceAll(QStringLiteral("/dashboard")) ||
        !waitFor([&] { return shown(view, "homeFigures"); }, loadTimeoutMs)) {
        std::fprintf(stderr, "the dashboard did not show its figures\n");
        return 1;
    }
    // Finds the tab anew on each call and fires its clicked signal, so the tab's own handlers run
    // without a pointer event. It does not wait for the page; each show does that itself.
    const auto openTab = [&](const char *title) {
        QQuickItem *tab = topTab(window->contentItem(), QString::fromLatin1(title));
        return tab && QMetaObject::invokeMethod(tab, "clicked");
    };
    // The list has one row for the model besides its units, so 10000 units make 10001 rows.
    // Checking the count keeps the watch from starting on a list still empty.
    const auto stockRowsShown = [&] {
        QQuickItem *list = view.itemIn(QStringLiteral("tab1Area"), QStringLiteral("listView"));
        return list && list->property("count").toInt() == units + 1;
    };

    std::vector<Page> pages;
    pages.push_back({"dashboard",
                     [&] {
                         return openTab("Home") &&
                                waitFor([&] { return shown(view, "homeFigures"); }, loadTimeoutMs);
                     },
                     [] {},
                     {"dashboard: frames", "frames", {}},
                     {"dashboard: CPU", "% of a core", {}}});
    pages.push_back({"purchase list",
                     [&] {
                         return openTab("Purchase") &&
                                waitFor([&] { return shown(view, "purchaseBillRow0"); },
                                        loadTimeoutMs);
                     },
                     [] {},
                     {"purchase list: frames", "frames", {}},
                     {"purchase list: CPU", "% of a core", {}}});
    pages.push_back(
        {"purchase cart",
         [&] {
             if (!openTab("Purchase") ||
                 !waitFor([&] { return shown(view, "purchaseBillRow0"); }, loadTimeoutMs))
                 return false;
             // Looked up once the list is on screen, as the form is opened through that page's
             // controller.
             auto *purchase = dashboardPageController<AllPurchaseController>(*dashboard);
             if (!purchase)
                 return false;
             purchase->openForm(QStringLiteral("NEW"));
             return waitFor([&] { return shown(view, "dealerPrice"); }, loadTimeoutMs);
         },
         [&] {
             // The cart lies over the dashboard, so it is closed and the list awaited before
             // another tab is clicked. The wait's result is dropped; a page that then fails to
             // come is reported by its own show.
             navigator.back();
             waitFor([&] { return shown(view, "purchaseBillRow0"); }, loadTimeoutMs);
         },
         {"purchase cart: frames", "frames", {}},
         {"purchase cart: CPU", "% of a core", {}}});
    pages.push_back(
        {"current stock",
         [&] { return openTab("Current Stock") && waitFor(stockRowsShown, loadTimeoutMs); },
         [] {},
         {"current stock: frames", "frames", {}},
         {"current stock: CPU", "% of a core", {}}});

    // Prints the values after their limits are applied, so the output tells what was really run.
    std::printf("settle %.1f s, watch %.1f s, %d units in Current Stock\n", settleMs / 1000.0,
                watchMs / 1000.0, units);
    for (int run = 0; run < runs; ++run) {
        for (std::size_t step = 0; step < pages.size(); ++step) {
            // With four pages, run 1 goes 1, 2, 3, 0. A slow drift of the machine is thus spread
            // over the pages instead of falling on the same one.
            Page &page = pages[(std::size_t(run) + step) % pages.size()];
            // One page failing ends the benchmark without the summary, since series of unequal
            // length would not compare.
            if (!page.show()) {
                std::fprintf(stderr, "the %s did not show\n", page.name);
                return 1;
            }
            const Rest rest = watchAtRest(window, settleMs, watchMs);
            std::printf("run %2d %-14s frames %4d  CPU %6.2f %% of a core\n", run, page.name,
                        rest.frames, rest.corePercent);
            // Ten runs of four pages at 12 s take at least 8 minutes, so each line is pushed out
            // at once even into a pipe.
            std::fflush(stdout);
            page.frames.values.push_back(rest.frames);
            page.cpu.values.push_back(rest.corePercent);
            page.leave();
        }
    }
    for (const Page &page : pages) {
        page.frames.print();
        page.cpu.print();
    }
    // Warnings are reported but leave the exit code at 0.
    const std::vector<std::string> warnings = view.warnings();
    if (!warnings.empty())
        std::printf("%zu Qt warning(s), the first: %s\n", warnings.size(), warnings[0].c_str());
    return 0;
}
