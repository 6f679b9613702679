#include "modelSchemas.h"

#include <algorithm>
#include <map>

namespace kovanta::devserver {

namespace {

const std::map<std::string, ModelSchema> &schemas()
{
    static const std::map<std::string, ModelSchema> table = [] {
        std::map<std::string, ModelSchema> t;
        t["AdminStaff"].references = {{"accessLevel", "AccessLevel", {}}};
        t["AdminStaff"].defaults = {{"otp", nullptr}};
        t["AdminStaff"].secretFields = {"staffPassword"};
        t["AdminStaff"].uniqueFields = {{"staffContact", "Contact Already Exists"}};
        t["AccessLevel"].defaults = {{"pageControls", Json::object()},
                                     {"activityControls", Json::object()}};
        t["ProductModel"].references = {{"productType", "ProductType", {"useInPreOwned"}},
                                        {"brand", "SingleValue", {}}};
        t["ProductModel"].defaults = {{"pcolors", Json::array()}};
        t["PurchaseStock"].references = {{"pcolor", "SingleValue", {}},
                                         {"product", "ProductModel", {}}};
        t["PurchaseStock"].uniqueFields = {{"sku", "SKU Already Exists"}};
        t["MemberInfo"].secretFields = {"memberPassword"};
        return t;
    }();
    return table;
}

} // namespace

const ModelSchema &schemaOf(const std::string &model)
{
    static const ModelSchema plain;
    const auto found = schemas().find(model);
    return found == schemas().end() ? plain : found->second;
}

bool isModelName(const std::string &model)
{
    return !model.empty() && model.size() <= 64 &&
           std::isalpha(static_cast<unsigned char>(model[0])) &&
           std::all_of(model.begin(), model.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

} // namespace kovanta::devserver
