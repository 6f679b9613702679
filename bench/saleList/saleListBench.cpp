#include "../common/benchPages.h"
#include "../common/benchQuick.h"
#include "app/lockedFiles/api/answerBody.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/modules/allSale/controllers/allSaleController.h"
#include "support/signedInApp.h"
#include "support/taskWait.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

// The sale list on its controller's own path.
//
// From answer to rows: one answer page of 1000 sale bills, from its bytes as the network
// layer hands them over to rows in both tabs ("Sale Records" and "Sale Details": the answer
// parsed aside, the page read aside with the drawer's filters, appended to both tabs, paging
// and loading ended), against the bare single-thread ordered_json parse of the same bytes,
// alternating; wall time, with the CPU time of every thread beside it.
//
// Memory: the heap in use (every arena, mapped blocks included) that the filled list keeps
// per bill, the answer itself gone and a screenful of rows shown, against the bill's compact
// JSON bytes, at 100, 1000 and 10000 bills.
//
// The last lines are "memory ratio: M" (the largest per-bill heap / JSON bytes) and
// "ratio: R" (answer-to-rows median / parse median).
namespace {
using Json = nlohmann::ordered_json;

constexpr int recordCount = 1000;
constexpr int screenfulRows = 20;
const QString listPath = QStringLiteral("/kovanta/_api/common/getAll");

double clockMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Timing
{
    double wall = 0;
    double cpu = 0;
};

// Every arena's chunks in use and the blocks mapped on their own.
long long heapInUseBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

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
    bool filled(int bills) const
    {
        return tab(0)->data()->count() == bills && tab(1)->data()->count() == bills &&
               !tab(0)->isLoading() && !tab(1)->isLoading();
    }
};

std::optional<Timing> answerToRows(BenchSale &sale, const QByteArray &bytes, int bills)
{
    sale.reset();
    const double wall = clockMs(CLOCK_MONOTONIC);
    const double cpu = clockMs(CLOCK_PROCESS_CPUTIME_ID);
    const auto toRows = [&]() -> QCoro::Task<bool> {
        ApiResult answer = co_await readAnswerBodyAside(listPath, bytes);
        if (!answer)
            co_return false;
        const int records = sale.tab(0)->generation();
        const int details = sale.tab(1)->generation();
        co_await sale.takeBills(std::move(answer), records, details);
        co_return true;
    };
    const std::optional<bool> taken = waitForTask(toRows());
    const Timing timing{clockMs(CLOCK_MONOTONIC) - wall, clockMs(CLOCK_PROCESS_CPUTIME_ID) - cpu};
    if (!taken || !*taken || !sale.filled(bills))
        return std::nullopt;
    return timing;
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

void printSeries(const char *what, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::printf("%s: min %7.2f  median %7.2f  max %7.2f ms\n", what, values.front(),
                benchQuick::median(values), values.back());
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The sale list's answer to its rows against the bare parse, and the "
                       "heap it keeps per bill."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"),
                                        QStringLiteral("Timed runs of each side (11)."),
                                        QStringLiteral("n"), QStringLiteral("11"));
    parser.addOption(runsOption);
    parser.process(app);
    const int runs = std::max(1, parser.value(runsOption).toInt());

    SignedInApp session;
    const std::string fixture = std::string(KOVANTA_RECORD_FIXTURES) + "/saleInvoice.json";
    BenchSale sale;

    // Answer to rows. One untimed run of each warms the caches; then they alternate.
    const Page page = answerPage(fixture, recordCount);
    std::printf("sale-bill answer: %d bills, %lld bytes, %.0f JSON bytes per bill\n", recordCount,
                static_cast<long long>(page.bytes.size()), page.jsonBytesPerBill);
    std::vector<double> rowsMs;
    std::vector<double> rowsCpuMs;
    std::vector<double> parseMs;
    for (int run = 0; run <= runs; ++run) {
        const std::optional<Timing> rows = answerToRows(sale, page.bytes, recordCount);
        const Timing parse = bareParse(page.bytes);
        if (!rows) {
            std::fprintf(stderr, "the page was not taken\n");
            return 1;
        }
        if (run == 0)
            continue;
        rowsMs.push_back(rows->wall);
        rowsCpuMs.push_back(rows->cpu);
        parseMs.push_back(parse.wall);
        std::printf("rows run %2d: %7.2f ms (CPU %7.2f ms), parse %7.2f ms\n", run, rows->wall,
                    rows->cpu, parse.wall);
    }
    printSeries("rows ", rowsMs);
    printSeries("rows CPU of all threads", rowsCpuMs);
    printSeries("parse", parseMs);

    // The heap the filled list keeps per bill, the answer gone.
    double worstMemory = 0;
    for (int bills : {100, 1000, 10000}) {
        const Page sized = answerPage(fixture, bills);
        sale.reset();
        malloc_trim(0);
        const long long empty = heapInUseBytes();
        if (!answerToRows(sale, sized.bytes, bills)) {
            std::fprintf(stderr, "the page of %d bills was not taken\n", bills);
            return 1;
        }
        const RecordListModel *rows = sale.tab(0)->data();
        for (int row = 0; row < screenfulRows; ++row)
            rows->data(rows->index(row), rows->textsRole());
        malloc_trim(0);
        const double perBill = double(heapInUseBytes() - empty) / bills;
        const double ratio = perBill / sized.jsonBytesPerBill;
        worstMemory = std::max(worstMemory, ratio);
        std::printf("%5d bills: %7.0f heap bytes per bill, %.2fx its %.0f JSON bytes\n", bills,
                    perBill, ratio, sized.jsonBytesPerBill);
    }
    sale.reset();
    std::printf("memory ratio: %.2f\n", worstMemory);
    std::printf("ratio: %.2f\n", benchQuick::median(rowsMs) / benchQuick::median(parseMs));
    return 0;
}
