#include "../common/benchCommandLine.h"
#include "../common/benchMemory.h"
#include "../common/benchPages.h"
#include "../common/benchQuick.h"
#include "app/lockedFiles/api/answerBody.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/utils/runAside.h"
#include "app/modules/allSale/controllers/allSaleController.h"
#include "support/signedInApp.h"
#include "support/taskWait.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

// The sale list on its controller's own path.
//
// From answer to rows: one answer page of 1000 sale bills, from its bytes as the network
// layer hands them over to rows in both tabs ("Sale Records" and "Sale Details"): the list
// answer split as the server client reads it for a list (readListAnswerBodyAside, the end of
// BasicApiProvider::listApi), then the controller's own answer step (the page read aside with
// the drawer's filters, appended once to the rows both tabs show, paging and loading ended).
// Against the bare single-thread ordered_json parse of the same bytes, alternating; wall
// time, with the CPU time of every thread and the longest stall of the window's thread (the
// longest it went without turning its event loop) beside it.
//
// Round trip: the controller's whole load of the same page, from the drawer's filter to the
// rows (the request built and sent, the loopback server's answer, uncompressed, received and
// read), against the same bare parse: the network layer's cost beside the figure above.
//
// Memory: the heap in use (every arena, mapped blocks included) that the filled list keeps per
// bill, the answer itself gone and the rows of the load before freed, against the bill's
// compact JSON bytes, at 100, 1000 and 10000 bills, the sizes taken in turn: once the rows are
// listed, and again with a screenful of them shown in both tabs (a cost of its own, whatever
// the number of bills).
//
// Each figure gives min, median and max over the runs. The last lines are "memory ratio: M"
// (the largest median heap per bill / JSON bytes) and "ratio: R" (answer-to-rows median /
// parse median).
namespace {
using Json = nlohmann::ordered_json;

constexpr int recordCount = 1000;
constexpr int screenfulRows = 20;
constexpr int fillTimeoutMs = 60000;
const QString listPath = QStringLiteral("/kovanta/_api/common/getAll");

using benchQuick::clockMs;

struct Timing
{
    double wall = 0;
    double cpu = 0;
    double stall = 0; // the longest the window's thread went without turning its event loop
};

// The sale page's controller, its answer handed over as the network layer hands it.
class BenchSale final : public AllSaleController
{
public:
    using AllSaleController::takeBills;
    // Both tabs emptied for the next load, as a new filter empties them.
    void reset()
    {
        preparePageVariables(*this, 0);
        preparePageVariables(*this, 1);
    }
    // No rows at all, and what the rows held freed.
    void empty()
    {
        reset();
        tab(0)->data()->clear();
        waitForAsideWork();
    }
    bool filled(int bills) const
    {
        return tab(0)->data()->count() == bills && tab(1)->data()->count() == bills &&
               !tab(0)->isLoading() && !tab(1)->isLoading();
    }
};

std::optional<Timing> answerToRows(BenchSale &sale, const QByteArray &bytes, int bills)
{
    sale.reset();
    const benchQuick::StallWatch watch;
    const double wall = clockMs(CLOCK_MONOTONIC);
    const double cpu = clockMs(CLOCK_PROCESS_CPUTIME_ID);
    const auto toRows = [&]() -> QCoro::Task<bool> {
        ApiResult answer = co_await readListAnswerBodyAside(listPath, bytes);
        if (!answer)
            co_return false;
        const int records = sale.tab(0)->generation();
        const int details = sale.tab(1)->generation();
        co_await sale.takeBills(std::move(answer), records, details);
        co_return true;
    };
    const std::optional<bool> taken = waitForTask(toRows());
    const Timing timing{clockMs(CLOCK_MONOTONIC) - wall, clockMs(CLOCK_PROCESS_CPUTIME_ID) - cpu,
                        watch.longestMs()};
    if (!taken || !*taken || !sale.filled(bills))
        return std::nullopt;
    return timing;
}

// The drawer's filter chosen: the controller's own request, answered by the loopback server.
std::optional<Timing> roundTrip(BenchSale &sale, int bills)
{
    const benchQuick::StallWatch watch;
    const double wall = clockMs(CLOCK_MONOTONIC);
    const double cpu = clockMs(CLOCK_PROCESS_CPUTIME_ID);
    sale.filterHelper(QString());
    if (!QTest::qWaitFor([&] { return sale.filled(bills); }, fillTimeoutMs))
        return std::nullopt;
    return Timing{clockMs(CLOCK_MONOTONIC) - wall, clockMs(CLOCK_PROCESS_CPUTIME_ID) - cpu,
                  watch.longestMs()};
}

Timing bareParse(const QByteArray &bytes)
{
    const double wall = clockMs(CLOCK_MONOTONIC);
    const double cpu = clockMs(CLOCK_PROCESS_CPUTIME_ID);
    {
        const Json answer = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
        if (!answer.is_object())
            std::fprintf(stderr, "the bare parse failed\n");
    }
    return {clockMs(CLOCK_MONOTONIC) - wall, clockMs(CLOCK_PROCESS_CPUTIME_ID) - cpu};
}

struct Page
{
    QByteArray bytes;
    double jsonBytesPerBill = 0; // each bill's compact text
};

Page answerPage(const std::string &fixture, int bills)
{
    const Json docs = benchPages::saleInvoiceDocs(fixture, bills);
    std::size_t billBytes = 0;
    for (const Json &bill : docs)
        billBytes += bill.dump().size();
    return {QByteArray::fromStdString(benchPages::listAnswer(docs).dump()),
            double(billBytes) / bills};
}

struct Series
{
    double min = 0, median = 0, max = 0;
};

Series seriesOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.front(), benchQuick::median(values), values.back()};
}

void printSeries(const char *what, const std::vector<double> &values, const char *unit = "ms")
{
    const Series s = seriesOf(values);
    std::printf("%-34s min %8.2f  median %8.2f  max %8.2f %s\n", what, s.min, s.median, s.max,
                unit);
}

// One timed figure against the bare parse, runs alternating (one untimed run of each first).
template <class Run>
std::optional<double> timedAgainstParse(const char *name, int runs, const QByteArray &bytes,
                                        Run run)
{
    std::vector<double> wallMs, cpuMs, stallMs, parseMs, ratios;
    for (int i = 0; i <= runs; ++i) {
        const std::optional<Timing> timed = run();
        const Timing parse = bareParse(bytes);
        if (!timed) {
            std::fprintf(stderr, "%s: the page was not taken\n", name);
            return std::nullopt;
        }
        if (i == 0)
            continue;
        wallMs.push_back(timed->wall);
        cpuMs.push_back(timed->cpu);
        stallMs.push_back(timed->stall);
        parseMs.push_back(parse.wall);
        ratios.push_back(timed->wall / parse.wall);
        std::printf("%s run %2d: %7.2f ms (CPU %7.2f ms), parse %7.2f ms\n", name, i, timed->wall,
                    timed->cpu, parse.wall);
    }
    printSeries((std::string(name) + " wall").c_str(), wallMs);
    printSeries((std::string(name) + " CPU of all threads").c_str(), cpuMs);
    printSeries((std::string(name) + " longest GUI-thread stall").c_str(), stallMs);
    printSeries("bare parse", parseMs);
    printSeries((std::string(name) + " / parse, run by run").c_str(), ratios, "x");
    return seriesOf(wallMs).median / seriesOf(parseMs).median;
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    benchCommandLine::CommandLine commandLine(
        "The sale list's answer to its rows against the bare parse, and the heap it keeps per "
        "bill.",
        "Timed runs of each figure", "11");
    commandLine.process(app);
    const int runs = commandLine.runCount();

    SignedInApp session;
    const std::string fixture = std::string(KOVANTA_RECORD_FIXTURES) + "/saleInvoice.json";
    BenchSale sale;

    const Page page = answerPage(fixture, recordCount);
    std::printf("sale-bill answer: %d bills, %lld bytes, %.0f JSON bytes per bill\n", recordCount,
                static_cast<long long>(page.bytes.size()), page.jsonBytesPerBill);
    const std::optional<double> ratio = timedAgainstParse(
        "rows", runs, page.bytes, [&] { return answerToRows(sale, page.bytes, recordCount); });
    if (!ratio)
        return 1;

    session.server.answer("common/getAll",
                          benchPages::uncompressed(ScriptedAnswer::json(page.bytes.toStdString())));
    const std::optional<double> tripRatio = timedAgainstParse(
        "round trip", runs, page.bytes, [&] { return roundTrip(sale, recordCount); });
    if (!tripRatio)
        return 1;

    // The heap the filled list keeps per bill, the sizes in turn.
    const std::vector<int> sizes{100, 1000, 10000};
    std::map<int, Page> pages;
    for (int bills : sizes)
        pages.emplace(bills, answerPage(fixture, bills));
    std::map<int, std::vector<double>> perBill;
    std::map<int, std::vector<double>> listedPerBill; // before any row is shown
    for (int run = 0; run < runs; ++run) {
        for (int bills : sizes) {
            const Page &sized = pages.at(bills);
            sale.empty();
            malloc_trim(0);
            const long long before = benchMemory::heapInUseBytes();
            if (!answerToRows(sale, sized.bytes, bills)) {
                std::fprintf(stderr, "the page of %d bills was not taken\n", bills);
                return 1;
            }
            waitForAsideWork();
            malloc_trim(0);
            listedPerBill[bills].push_back(double(benchMemory::heapInUseBytes() - before) / bills);
            const RecordListModel *rows = sale.tab(0)->data();
            for (int row = 0; row < screenfulRows; ++row) {
                rows->data(rows->index(row), rows->textsRole());
                sale.tab(1)->data()->data(rows->index(row), rows->textsRole());
            }
            waitForAsideWork();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            malloc_trim(0);
            perBill[bills].push_back(double(benchMemory::heapInUseBytes() - before) / bills);
        }
    }
    double worstMemory = 0;
    for (int bills : sizes) {
        const double json = pages.at(bills).jsonBytesPerBill;
        const Series listed = seriesOf(listedPerBill[bills]);
        const Series heap = seriesOf(perBill[bills]);
        worstMemory = std::max(worstMemory, heap.median / json);
        std::printf("%5d bills, listed:        heap per bill min %7.0f  median %7.0f  max %7.0f "
                    "bytes; median %.2fx its %.0f JSON bytes\n",
                    bills, listed.min, listed.median, listed.max, listed.median / json, json);
        std::printf("%5d bills, a screenful shown: heap per bill min %7.0f  median %7.0f  max "
                    "%7.0f bytes; median %.2fx\n",
                    bills, heap.min, heap.median, heap.max, heap.median / json);
    }
    sale.empty();
    std::printf("round trip ratio: %.2f\n", *tripRatio);
    std::printf("memory ratio: %.2f\n", worstMemory);
    std::printf("ratio: %.2f\n", *ratio);
    return 0;
}
