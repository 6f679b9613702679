// "custom/getProfitLoss": the sold units of a report period, answered whole.
#include "apiError.h"
#include "jsonValues.h"
#include "queryEngine.h"
#include "shopBackend.h"

namespace kovanta::devserver {

// Sorts the period's units by sale date, then drops those the request does not want before the
// page is built, so "totalDocs" counts only the units that are answered. "brandFilter" may be left
// out, but must be a text when given.
Json ShopBackend::getProfitLoss(const Json &body, const Session *)
{
    const auto where = body.find("useWhere");
    const auto brand = body.find("brandFilter");
    if (brand != body.end() && !brand->is_string())
        throw validationError("brandFilter Must Be a Text");
    Json query{{"useModel", "PurchaseStock"},
               {"useWhere", where == body.end() ? Json::object() : *where},
               {"useSort", "saleDate"}};
    std::vector<Json> docs;
    for (auto &unit : sortedAnswers(query)) {
        // A unit without a status counts as live here; getUploadSale treats a bill without one as
        // not live.
        if (unit.value("status", Json(1)) != 1)
            continue;
        // With a filter, a unit whose product has no brand is dropped; without one the brand does
        // not matter.
        const Json *unitBrand = valueAtPath(unit, "product.brand._id");
        if (brand != body.end() && (unitBrand == nullptr || *unitBrand != *brand))
            continue;
        docs.push_back(std::move(unit));
    }
    // One page holds the whole period: "hasNextPage" false.
    Json page = paginate(docs, nullptr, nullptr);
    Json result;
    result["message"] = "Sale Info List";
    result["data"] = std::move(page);
    return result;
}

// The sale bills of a month holding a line of a brand: pending ("useStatus" false) while
// such a line is not uploaded yet, uploaded (true) once all of them are. Bill lines are
// snapshots: each line's "isUploaded" is answered from its unit, which the mark updates.
Json ShopBackend::getUploadSale(const Json &body, const Session *)
{
    const auto brand = body.find("useBrand");
    const auto month = body.find("useMonth");
    const auto status = body.find("useStatus");
    if (brand == body.end() || !brand->is_string())
        throw validationError("useBrand Must Be a Text");
    if (month == body.end() || !month->is_string())
        throw validationError("useMonth Must Be a Text");
    if (status == body.end() || !status->is_boolean())
        throw validationError("useStatus Must Be true or false");
    const std::string &monthText = month->get_ref<const std::string &>();
    const bool uploaded = status->get<bool>();
    Json bills = Json::array();
    for (const Json &stored : m_store.all("SaleInvoice")) {
        if (stored.value("status", Json(0)) != 1)
            continue;
        const Json *day = valueAtPath(stored, "invDate");
        // The month is a prefix of the date: "2024-03" takes "2024-03-15", but not a bare
        // "2024-03", since the date must be longer than the month text.
        if (day == nullptr || !day->is_string() ||
            day->get_ref<const std::string &>().compare(0, monthText.size(), monthText) != 0 ||
            day->get_ref<const std::string &>().size() <= monthText.size())
            continue;
        // The answer is a copy, so the marks set on its lines below do not reach the stored bill.
        Json bill = m_store.answerForm("SaleInvoice", stored);
        bool ofBrand = false;
        bool allUploaded = true;
        for (Json &line : bill["stock"]) {
            const Json *id = valueAtPath(line, "_id");
            const Json *unit = id && id->is_string()
                                   ? m_store.findById("PurchaseStock", id->get<std::string>())
                                   : nullptr;
            // A line whose unit is not found counts as not uploaded, which keeps a bill of its
            // brand pending.
            const bool lineUploaded =
                unit != nullptr && unit->value("isUploaded", Json(false)) == true;
            if (line.contains("isUploaded"))
                line["isUploaded"] = lineUploaded;
            const Json *lineBrand = valueAtPath(line, "product.brand._id");
            // Only lines of the asked brand decide. With two such lines, one uploaded and one not,
            // allUploaded ends false and the bill is answered for "useStatus" false; a pending
            // line of another brand changes nothing.
            if (lineBrand != nullptr && *lineBrand == *brand) {
                ofBrand = true;
                allUploaded = allUploaded && lineUploaded;
            }
        }
        // allUploaded starts true, so without ofBrand a bill with no line of the brand would be
        // answered as uploaded.
        if (ofBrand && allUploaded == uploaded)
            bills.push_back(std::move(bill));
    }
    Json result;
    result["message"] = "Sale Upload Info";
    result["data"] = std::move(bills);
    return result;
}

} // namespace kovanta::devserver
