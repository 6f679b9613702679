/*
 * Makes one pass over the purchase units and one over the sale bills, then lays the daily counts
 * out as graph points. Sold units are counted under whatever day they carry, and the graph picks
 * its eight days from those counts. Records that are not live add to no figure.
 */
#include "dashboardFigures.h"

#include "dateTimeText.h"

#include <map>

namespace kovanta::devserver {

namespace {

bool isLive(const Json &record)
{
    // A record without a status reads as 0 and is not live.
    return record.value("status", Json(0)) == 1;
}

std::string textOf(const Json &record, const char *key)
{
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : "";
}

} // namespace

Json dashboardFigures(const DocumentStore &store, std::chrono::sys_days today)
{
    constexpr int graphDays = 8;
    std::int64_t tempInStock = 0;
    double paidToday = 0.0;
    std::map<std::chrono::sys_days, std::int64_t> soldPerDay;
    for (const auto &unit : store.all("PurchaseStock")) {
        if (!isLive(unit))
            continue;
        const auto state = textOf(unit, "currentStatus");
        if (state == "inStock" && textOf(unit, "purchaseSource") == "Temp")
            ++tempInStock;
        if (state != "soldOut")
            continue;
        const auto saleDay = leadingDate(textOf(unit, "saleDate"));
        if (!saleDay)
            continue;
        // A unit sold today without a numeric price still counts as sold but adds nothing to the
        // payments.
        ++soldPerDay[*saleDay];
        if (*saleDay == today && unit.value("sellingPrice", Json(0)).is_number())
            paidToday += unit["sellingPrice"].get<double>();
    }
    std::int64_t unpaidBills = 0;
    for (const auto &bill : store.all("SaleInvoice")) {
        // A bill that lacks the flag counts as paid.
        if (isLive(bill) && bill.value("isPaymentReceived", Json(true)) == false)
            ++unpaidBills;
    }
    Json graph = Json::array();
    // Runs from 7 days back to 0, so when today is the 8th the first point is the 1st; a day
    // without sales gets a count of 0.
    for (int back = graphDays - 1; back >= 0; --back) {
        const auto day = today - std::chrono::days{back};
        Json point;
        point["date"] = dateText(day) + "T00:00:00.000Z";
        point["count"] = soldPerDay.contains(day) ? soldPerDay[day] : 0;
        graph.push_back(point);
    }
    Json figures;
    figures["allPatients"] = tempInStock;
    figures["allPayments"] = paidToday;
    figures["allWaiting"] = unpaidBills;
    figures["visitGraph"] = graph;
    return figures;
}

} // namespace kovanta::devserver
