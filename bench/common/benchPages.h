#pragma once

// Answer pages the benchmarks share: distinct records made from the tests' fixtures.

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace benchPages {

using Json = nlohmann::ordered_json;

inline Json fixture(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// "docs" of count sale invoices made from the fixture: ids, numbers and SKUs differ. One
// unit per bill keeps a 1000-record page near 3 MB.
inline Json saleInvoiceDocs(const std::string &fixturePath, int count)
{
    Json bill = fixture(fixturePath);
    bill["stock"].erase(1);
    Json page = Json::array();
    for (int i = 0; i < count; ++i) {
        bill["_id"] = "si" + std::to_string(i);
        bill["invNumber"] = i;
        bill["invNumberDisplay"] = "S-" + std::to_string(i);
        bill["stock"][0]["sku"] = "35678901" + std::to_string(1000000 + i);
        bill["finalNetAmount"] = 29998.0 + i;
        page.push_back(bill);
    }
    return page;
}

// "docs" of count stock units made from the fixture.
inline Json stockProductDocs(const std::string &fixturePath, int count)
{
    Json unit = fixture(fixturePath);
    Json page = Json::array();
    for (int i = 0; i < count; ++i) {
        unit["_id"] = "st" + std::to_string(i);
        unit["sku"] = "35678901" + std::to_string(1000000 + i);
        unit["trueValue"] = 12420.5 + i;
        page.push_back(unit);
    }
    return page;
}

// "docs" of count staff logins made from the fixture; each also carries its access level's
// keys, so the access-levels tab of the staff-logins page reads the same answer.
inline Json staffDocs(const std::string &fixturePath, int count)
{
    const Json sample = fixture(fixturePath);
    Json docs = Json::array();
    for (int i = 0; i < count; ++i) {
        Json doc = sample;
        char id[25];
        std::snprintf(id, sizeof id, "65e6f0a1b2c3d4e5f6%06d", i);
        doc["_id"] = id;
        doc["staffName"] = "Staff member " + std::to_string(i + 1);
        doc["staffContact"] = std::to_string(9000000000LL + i * 7919LL);
        for (const auto &[key, value] : sample["accessLevel"].items()) {
            if (!doc.contains(key))
                doc[key] = value;
        }
        docs.push_back(std::move(doc));
    }
    return docs;
}

// units of `models` models of brand "Nova", as "custom/getCurrentStock" answers them.
inline Json currentStockData(int units, int models)
{
    Json groups = Json::array();
    for (int model = 0; model < models; ++model) {
        Json nowStock = Json::array();
        const int count = units / models + (model < units % models ? 1 : 0);
        for (int unit = 0; unit < count; ++unit) {
            const int n = model * 100000 + unit;
            char id[25];
            std::snprintf(id, sizeof id, "65f0a1b2c3d4e5f6%08x", unsigned(n));
            char sku[16];
            std::snprintf(sku, sizeof sku, "NV%02d%08d", model, unit);
            char date[32];
            std::snprintf(date, sizeof date, "2026-%02d-%02dT10:30:00.000Z", 1 + unit % 12,
                          1 + unit % 28);
            nowStock.push_back(
                {{"_id", id},
                 {"pcolorId", unit % 2 ? "65f0c0100000000000000001" : "65f0c0100000000000000002"},
                 {"pcolor", unit % 2 ? "Black" : "Ocean Blue"},
                 {"sku", sku},
                 {"trueValue", 10000 + (unit % 500) * 37.5},
                 {"isDemo", unit % 50 == 0},
                 {"purchaseDate", date}});
        }
        groups.push_back({{"productType", "Mobile"},
                          {"brand", "Nova"},
                          {"modelName", "Nova " + std::to_string(model + 1) + " Pro"},
                          {"modelNumber", "NV-" + std::to_string(model + 1)},
                          {"minQty", 2},
                          {"nowStock", std::move(nowStock)}});
    }
    return groups;
}

// A list command's whole answer, one page holding every record.
inline Json listAnswer(Json docs)
{
    return Json{{"message", "List"}, {"data", {{"docs", std::move(docs)}, {"hasNextPage", false}}}};
}

// The same answer sent uncompressed: plain "application/json" is compressed by the loopback
// server, slowly and on this machine, which a shop server does on its own. The client reads
// either alike.
template <typename Answer> Answer uncompressed(Answer answer)
{
    answer.contentType = "application/json; charset=utf-8";
    return answer;
}

} // namespace benchPages
