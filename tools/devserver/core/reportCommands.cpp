// "custom/getProfitLoss": the sold units of a report period, answered whole.
#include "apiError.h"
#include "jsonValues.h"
#include "queryEngine.h"
#include "shopBackend.h"

namespace kovanta::devserver {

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
        if (unit.value("status", Json(1)) != 1)
            continue;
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

} // namespace kovanta::devserver
