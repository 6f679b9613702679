#include "modelSchemas.h"

#include "apiError.h"
#include "dateTimeText.h"
#include "moneyRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

namespace kovanta::devserver {

namespace {

using K = FieldKind;

// Nested layouts: the readers' key orders of references answered inside other records.

const Layout &productTypeWithoutFlag()
{
    static const Layout layout{{"_id", "typeName", "hsn", "gstPercent", "profileImage", "status",
                                "createdAt", "updatedAt"}};
    return layout;
}

const Layout &productTypeFlagFirst()
{
    static const Layout layout{{"useInPreOwned", "_id", "typeName", "hsn", "gstPercent",
                                "profileImage", "status", "createdAt", "updatedAt"}};
    return layout;
}

const Layout &productTypeFlagLast()
{
    static const Layout layout{{"_id", "typeName", "hsn", "gstPercent", "profileImage", "status",
                                "createdAt", "updatedAt", "useInPreOwned"}};
    return layout;
}

const std::vector<std::string> &productKeys()
{
    static const std::vector<std::string> keys = {
        "_id",         "productType", "brand",        "pcolors", "modelName",
        "modelNumber", "dealerPrice", "sellingPrice", "minQty",  "profileImage",
        "status",      "createdAt",   "updatedAt"};
    return keys;
}

// The model of a sale bill's unit: its product type has "useInPreOwned" first.
const Layout &productBesideSale()
{
    static const Layout layout{
        productKeys(), Json::object(), {{"productType", &productTypeFlagFirst()}}};
    return layout;
}

// The model of a purchase bill's unit: "pcolors" after "updatedAt".
const Layout &productBesidePurchase()
{
    static const Layout layout = [] {
        Layout made;
        made.keys = productKeys();
        made.keys.erase(std::find(made.keys.begin(), made.keys.end(), "pcolors"));
        made.keys.push_back("pcolors");
        return made;
    }();
    return layout;
}

const std::vector<std::string> &stockKeysOrderA()
{
    static const std::vector<std::string> keys = {
        "isUploaded", "_id",          "purchaseSource", "status",       "basicPrice",
        "costPrice",  "createdAt",    "currentStatus",  "gstAmount",    "gstPercent",
        "isDemo",     "pcolor",       "product",        "purchaseDate", "saleBasicPrice",
        "saleDate",   "saleDiscount", "saleGstAmount",  "sellingPrice", "sku",
        "trueValue",  "updatedAt"};
    return keys;
}

const Layout &stockBesidePurchase()
{
    static const Layout layout{
        stockKeysOrderA(), Json::object(), {{"product", &productBesidePurchase()}}};
    return layout;
}

// A sale bill's unit: the line's "Hide SKU" choice twelfth (false when never set).
const Layout &stockBesideSale()
{
    static const Layout layout{{"_id",        "purchaseSource", "status",        "basicPrice",
                                "costPrice",  "createdAt",      "currentStatus", "gstAmount",
                                "gstPercent", "isDemo",         "isUploaded",    "hideSku",
                                "pcolor",     "product",        "purchaseDate",  "saleBasicPrice",
                                "saleDate",   "saleDiscount",   "saleGstAmount", "sellingPrice",
                                "sku",        "trueValue",      "updatedAt"},
                               Json{{"hideSku", false}},
                               {{"product", &productBesideSale()}}};
    return layout;
}

// The unit of an exchange or a hold: "purchaseDate" first, "saleDate" last.
const Layout &stockBesideExchange()
{
    static const Layout layout{
        {"purchaseDate",  "isUploaded",   "_id",          "purchaseSource", "product",
         "pcolor",        "sku",          "gstPercent",   "basicPrice",     "gstAmount",
         "costPrice",     "trueValue",    "isDemo",       "currentStatus",  "saleBasicPrice",
         "saleGstAmount", "saleDiscount", "sellingPrice", "status",         "createdAt",
         "updatedAt",     "saleDate"}};
    return layout;
}

// A ledger entry nested in a bill, an exchange or a pre-owned unit: no payment method.
const Layout &transactionLayout()
{
    static const Layout layout{{"_id", "memberId", "transDate", "transAmount", "transDescription",
                                "transType", "transSource", "entryType", "profileImage", "status",
                                "createdAt", "updatedAt"}};
    return layout;
}

Field reference(const char *name, const char *model, const Layout *layout = nullptr)
{
    return {name, K::record, model, layout};
}

Field optionalReference(const char *name, const char *model, const Layout *layout = nullptr)
{
    return {name, K::record, model, layout, true};
}

// One entry per model: its fields in the reader's order, then its special rules.
std::map<std::string, ModelSchema> makeSchemas()
{
    std::map<std::string, ModelSchema> t;

    t["SingleValue"].fields = {{"_id", K::text},          {"valueType", K::text},
                               {"valueName", K::text},    {"remarks", K::text},
                               {"profileImage", K::text}, {"status", K::whole},
                               {"createdAt", K::date},    {"updatedAt", K::date}};

    t["ProductType"].fields = {
        {"_id", K::text},         {"typeName", K::text},     {"hsn", K::text},
        {"gstPercent", K::whole}, {"profileImage", K::text}, {"useInPreOwned", K::flag},
        {"status", K::whole},     {"createdAt", K::date},    {"updatedAt", K::date}};

    t["PaymentMethod"].fields = {{"_id", K::text},       {"methodName", K::text},
                                 {"remarks", K::text},   {"status", K::whole},
                                 {"createdAt", K::date}, {"updatedAt", K::date}};

    t["ProductModel"].fields = {{"_id", K::text},
                                reference("productType", "ProductType", &productTypeWithoutFlag()),
                                reference("brand", "SingleValue"),
                                {"pcolors", K::idList, "SingleValue"},
                                {"modelName", K::text},
                                {"modelNumber", K::text},
                                {"dealerPrice", K::amount},
                                {"sellingPrice", K::amount},
                                {"minQty", K::whole},
                                {"profileImage", K::text},
                                {"status", K::whole},
                                {"createdAt", K::date},
                                {"updatedAt", K::date}};
    t["ProductModel"].defaults = {{"pcolors", Json::array()}};

    t["PurchaseStock"].fields = {{"isUploaded", K::flag},
                                 {"_id", K::text},
                                 {"purchaseSource", K::text},
                                 {"status", K::whole},
                                 {"basicPrice", K::amount},
                                 {"costPrice", K::amount},
                                 {"createdAt", K::date},
                                 {"currentStatus", K::text},
                                 {"gstAmount", K::amount},
                                 {"gstPercent", K::whole},
                                 {"isDemo", K::flag},
                                 reference("pcolor", "SingleValue"),
                                 reference("product", "ProductModel"),
                                 {"purchaseDate", K::date},
                                 {"saleBasicPrice", K::amount},
                                 {"saleDate", K::date},
                                 {"saleDiscount", K::amount},
                                 {"saleGstAmount", K::amount},
                                 {"sellingPrice", K::amount},
                                 {"sku", K::text},
                                 {"trueValue", K::amount},
                                 {"updatedAt", K::date}};
    // The sale cart looks a SKU up without regard to letter case: two units must never answer
    // one code.
    t["PurchaseStock"].uniqueFields = {{"sku", "SKU {value} Already Exists", "", true}};

    t["StockAudit"].fields = {{"_id", K::text},        {"auditDate", K::date},
                              {"auditBrand", K::text}, {"auditRemarks", K::text},
                              {"isComplete", K::flag}, {"status", K::whole},
                              {"createdAt", K::date},  {"updatedAt", K::date}};

    t["MemberInfo"].fields = {{"_id", K::text},
                              {"memberContact", K::text},
                              {"memberType", K::text},
                              {"status", K::whole},
                              {"createdAt", K::date},
                              {"isNotInterested", K::flag},
                              {"memberAdditionalContact", K::text},
                              {"memberAddress", K::text},
                              {"memberAnniversary", K::date},
                              {"memberBloodGp", K::text},
                              {"memberCity", K::text},
                              {"memberCountry", K::text},
                              {"memberDob", K::date},
                              {"memberEmail", K::text},
                              {"memberGst", K::text},
                              {"memberMarital", K::text},
                              {"memberName", K::text},
                              {"memberOccupation", K::text},
                              {"memberPassword", K::text},
                              {"memberQuery", K::text},
                              {"memberState", K::text},
                              {"profileImage", K::text},
                              {"updatedAt", K::date}};
    t["MemberInfo"].secretFields = {"memberPassword"};
    t["MemberInfo"].helperSuffixes = {"Help"};
    // A contact picks one member of a type: the look-ups by contact take the first match.
    t["MemberInfo"].uniqueFields = {
        {"memberContact", "A {scope} With This Contact Already Exists", "memberType"}};

    t["MemberTransaction"].fields = {{"_id", K::text},
                                     {"memberId", K::text},
                                     {"transDate", K::date},
                                     {"transAmount", K::amount},
                                     {"transDescription", K::text},
                                     {"transType", K::text},
                                     {"transSource", K::text},
                                     optionalReference("transPaymentMethod", "PaymentMethod"),
                                     {"entryType", K::text},
                                     {"profileImage", K::text},
                                     {"status", K::whole},
                                     {"createdAt", K::date},
                                     {"updatedAt", K::date}};

    t["MemberMedia"].fields = {
        {"_id", K::text},          {"memberId", K::text},  {"mediaDate", K::date},
        {"profileImage", K::text}, {"remarks", K::text},   {"entryType", K::text},
        {"status", K::whole},      {"createdAt", K::date}, {"updatedAt", K::date}};
    // What the ledger and document pages do not send, the store supplies.
    t["MemberTransaction"].defaults = {
        {"transDescription", ""}, {"entryType", "Manual Entry"}, {"profileImage", ""}};
    t["MemberMedia"].defaults = {{"remarks", ""}, {"entryType", "Document"}};

    t["AccessLevel"].fields = {{"_id", K::text},         {"accessName", K::text},
                               {"pageControls", K::map}, {"activityControls", K::map},
                               {"status", K::whole},     {"createdAt", K::date},
                               {"updatedAt", K::date}};
    t["AccessLevel"].defaults = {{"pageControls", Json::object()},
                                 {"activityControls", Json::object()}};

    t["AdminStaff"].fields = {{"_id", K::text},          {"staffName", K::text},
                              {"staffContact", K::text}, {"staffPassword", K::text},
                              {"profileImage", K::text}, reference("accessLevel", "AccessLevel"),
                              {"otp", K::any},           {"status", K::whole},
                              {"createdAt", K::date},    {"updatedAt", K::date}};
    t["AdminStaff"].defaults = {{"otp", nullptr}};
    t["AdminStaff"].secretFields = {"staffPassword"};
    t["AdminStaff"].uniqueFields = {{"staffContact", "Contact Already Exists"}};

    auto &business = t["BusinessInfo"].fields;
    for (const char *name : {"_id",
                             "businessName",
                             "countryCode",
                             "businessTagline",
                             "businessContact",
                             "businessAdditionalContact",
                             "businessWebsite",
                             "businessEmail",
                             "ownerName",
                             "address",
                             "city",
                             "state",
                             "country",
                             "pinCode",
                             "mapLocation",
                             "twitterBusiness",
                             "facebookBusiness",
                             "instagramBusiness",
                             "whatsappBusiness",
                             "profileImage",
                             "businessGst",
                             "invoiceWishes",
                             "termsConditions"})
        business.push_back({name, K::text});
    business.push_back({"stockAge", K::whole});
    for (const char *name : {"regPrefix", "bankName", "bankBranchName", "bankType", "bankHolder",
                             "bankNumber", "bankIfsc"})
        business.push_back({name, K::text});
    for (const char *name :
         {"printLogo", "printBankDetails", "showPrintHeader", "smsOnSubscription", "smsOnBirthday",
          "smsOnAnniversary", "smsOnExpiring", "smsOnExpired", "emailOnRegister", "emailOnLogin"})
        business.push_back({name, K::flag});
    for (const char *name : {"mailUser", "mailPass", "appId", "appAuthId", "smsSenderId"})
        business.push_back({name, K::text});
    business.insert(business.end(), {{"smsLimit", K::whole},
                                     {"walletAmount", K::whole},
                                     {"status", K::whole},
                                     {"createdAt", K::date},
                                     {"updatedAt", K::date}});

    t["SaleInvoice"].fields = {
        {"_id", K::text},
        reference("memberId", "MemberInfo"),
        {"finalQty", K::whole},
        {"finalBasicPrice", K::amount},
        {"finalGstAmount", K::amount},
        {"finalSubTotal", K::amount},
        {"finalNetAmount", K::amount},
        {"finalRoundOff", K::text},
        {"invDate", K::date},
        {"invNumber", K::whole},
        {"invNumberDisplay", K::text},
        {"invDiscount", K::amount},
        {"gstType", K::text},
        {"stock", K::recordList, "PurchaseStock", &stockBesideSale()},
        {"invModified", K::flag},
        {"isGstBilling", K::flag},
        {"billingSession", K::text},
        {"isPaymentReceived", K::flag},
        {"paymentLogs", K::list},
        {"status", K::whole},
        {"createdAt", K::date},
        {"updatedAt", K::date},
        optionalReference("financeCompany", "SingleValue"),
        optionalReference("transaction", "MemberTransaction", &transactionLayout())};

    t["PurchaseInvoice"].fields = {
        {"_id", K::text},
        reference("memberId", "MemberInfo"),
        {"finalQty", K::whole},
        {"finalBasicPrice", K::amount},
        {"finalGstAmount", K::amount},
        {"finalSubTotal", K::amount},
        {"finalNetAmount", K::amount},
        {"finalRoundOff", K::text},
        {"invDate", K::date},
        {"invNumber", K::text},
        {"invDiscount", K::amount},
        {"invAddCharges", K::amount},
        reference("transaction", "MemberTransaction", &transactionLayout()),
        {"gstType", K::text},
        {"stock", K::recordList, "PurchaseStock", &stockBesidePurchase()},
        {"invModified", K::flag},
        {"status", K::whole},
        {"createdAt", K::date},
        {"updatedAt", K::date}};

    // Other-sale lines are typed in by hand: kept in the bill as given. The totals are
    // reals, as the app's reader takes them (bills are saved with two-decimal amounts).
    t["OtherSale"].fields = {{"_id", K::text},
                             reference("memberId", "MemberInfo"),
                             {"finalQty", K::whole},
                             {"finalBasicPrice", K::amount},
                             {"finalGstAmount", K::amount},
                             {"finalSubTotal", K::amount},
                             {"finalNetAmount", K::amount},
                             {"finalRoundOff", K::text},
                             {"invDate", K::date},
                             {"invNumberDisplay", K::text},
                             {"invDiscount", K::amount},
                             {"gstType", K::text},
                             {"stock", K::list},
                             {"isGstBilling", K::flag},
                             {"status", K::whole},
                             {"createdAt", K::date},
                             {"updatedAt", K::date},
                             optionalReference("financeCompany", "SingleValue")};
    t["OtherSale"].defaults = {{"stock", Json::array()}};

    t["Barter"].fields = {{"_id", K::text},
                          reference("memberId", "MemberInfo"),
                          {"barterDate", K::date},
                          {"barterType", K::text},
                          reference("transaction", "MemberTransaction", &transactionLayout()),
                          reference("stock", "PurchaseStock", &stockBesideExchange()),
                          {"status", K::whole},
                          {"createdAt", K::date},
                          {"updatedAt", K::date}};

    t["OnHold"].fields = {
        {"_id", K::text},      reference("memberId", "MemberInfo"),
        {"holdDate", K::date}, reference("stock", "PurchaseStock", &stockBesideExchange()),
        {"status", K::whole},  {"createdAt", K::date},
        {"updatedAt", K::date}};

    t["SecondStock"].fields = {
        {"_id", K::text},
        {"invNumber", K::whole},
        {"invNumberDisplay", K::text},
        {"sku", K::text},
        {"costPrice", K::amount},
        {"validWarranty", K::flag},
        {"warrantyDate", K::date},
        {"purchaseRemarks", K::text},
        {"currentStatus", K::text},
        {"purchaseDate", K::date},
        reference("purchaseMember", "MemberInfo"),
        optionalReference("purchaseTransaction", "MemberTransaction", &transactionLayout()),
        {"saleDate", K::date},
        {"sellingPrice", K::amount},
        {"saleRemarks", K::text},
        {"profileImage", K::text},
        {"proofMedia", K::textList},
        {"status", K::whole},
        {"createdAt", K::date},
        {"updatedAt", K::date},
        reference("brand", "SingleValue"),
        {"modelName", K::text},
        reference("productType", "ProductType", &productTypeFlagLast()),
        optionalReference("saleMember", "MemberInfo"),
        {"isPaymentReceived", K::flag}};
    t["SecondStock"].defaults = {{"proofMedia", Json::array()}};
    t["SecondStock"].filterAliases = {{"purchaseContact", "purchaseMember.memberContact"},
                                      {"purchaseName", "purchaseMember.memberName"},
                                      {"saleContact", "saleMember.memberContact"},
                                      {"saleName", "saleMember.memberName"}};

    return t;
}

const std::map<std::string, ModelSchema> &schemas()
{
    static const std::map<std::string, ModelSchema> table = makeSchemas();
    return table;
}

[[noreturn]] void refuse(const char *what)
{
    throw validationError(what);
}

Json wholeNumber(double number)
{
    // Beyond 2^53 a double no longer holds every whole number exactly.
    constexpr double limit = 9007199254740992.0;
    if (!std::isfinite(number) || std::trunc(number) != number || std::fabs(number) > limit)
        refuse("Invalid Number");
    return static_cast<std::int64_t>(number);
}

double numberOf(const Json &value)
{
    double number = 0;
    if (value.is_number())
        number = value.get<double>();
    else if (!value.is_string() || !readNumber(value.get<std::string>(), number))
        refuse("Invalid Number");
    if (!std::isfinite(number))
        refuse("Invalid Number");
    return number;
}

Json textOf(const Json &value)
{
    if (value.is_string())
        return value;
    if (value.is_number_integer())
        return value.dump();
    if (value.is_number_float()) {
        // The shortest text that reads back as the same number.
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>());
        return std::string(buffer, written.ptr);
    }
    refuse("Invalid Text");
}

bool isDayText(const std::string &text)
{
    return text.size() == 10 && leadingDate(text).has_value();
}

Json dateOf(const Json &value)
{
    if (!value.is_string())
        refuse("Invalid Date");
    const auto &text = value.get_ref<const std::string &>();
    if (isDayText(text))
        return text + "T00:00:00.000Z";
    if (isRecordTimeText(text))
        return text;
    // The app's own writer: a time without a zone, read as the server's time (UTC).
    if (text.size() == 23 && isRecordTimeText(text + "Z"))
        return text + "Z";
    refuse("Invalid Date");
}

} // namespace

const Layout *Layout::nestedLayout(const std::string &field) const
{
    for (const auto &[name, layout] : nested) {
        if (name == field)
            return layout;
    }
    return nullptr;
}

const Field *ModelSchema::field(const std::string &name) const
{
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&](const Field &field) { return field.name == name; });
    return found == fields.end() ? nullptr : &*found;
}

bool ModelSchema::isHelperKey(const std::string &key) const
{
    return std::any_of(helperSuffixes.begin(), helperSuffixes.end(), [&](const std::string &end) {
        return key.size() > end.size() && key.ends_with(end);
    });
}

const ModelSchema &schemaOf(const std::string &model)
{
    static const ModelSchema plain;
    const auto found = schemas().find(model);
    return found == schemas().end() ? plain : found->second;
}

std::vector<std::string> schemaModels()
{
    std::vector<std::string> models;
    for (const auto &[model, schema] : schemas())
        models.push_back(model);
    return models;
}

std::optional<Json> blankValue(const Field &field, const std::string &createdAt)
{
    switch (field.kind) {
    case K::text:
        return Json("");
    case K::whole:
        return Json(std::int64_t(0));
    case K::amount:
        return Json(0.0);
    case K::flag:
        return Json(false);
    case K::date:
        return Json(createdAt);
    case K::map:
        return Json::object();
    case K::list:
    case K::textList:
    case K::idList:
    case K::recordList:
        return Json::array();
    case K::any:
        return Json();
    case K::record:
        if (field.optional)
            return Json();
        return std::nullopt;
    }
    return std::nullopt;
}

bool isModelName(const std::string &model)
{
    return !model.empty() && model.size() <= 64 &&
           std::isalpha(static_cast<unsigned char>(model[0])) &&
           std::all_of(model.begin(), model.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool readNumber(const std::string &text, double &number)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return false;
    const auto last = text.find_last_not_of(" \t\r\n");
    const char *begin = text.data() + first;
    const char *end = text.data() + last + 1;
    if (*begin == '+' && ++begin != end && *begin == '-')
        return false;
    // from_chars reads "inf", "nan" and hexadecimal only when asked; general form is decimal.
    const auto [stop, error] = std::from_chars(begin, end, number, std::chars_format::general);
    return error == std::errc() && stop == end && std::isfinite(number) &&
           std::none_of(begin, end, [](char c) { return std::isalpha(c) && c != 'e' && c != 'E'; });
}

Json convertedValue(const Field &field, const Json &value)
{
    switch (field.kind) {
    case K::text:
        return textOf(value);
    case K::whole:
        if (value.is_number_integer())
            return value;
        return wholeNumber(numberOf(value));
    case K::amount:
        return amountOf(value, field.name);
    case K::flag:
        if (value.is_boolean())
            return value;
        if (value == "true" || value == "false")
            return value == "true";
        refuse("Invalid Boolean");
    case K::date:
        return dateOf(value);
    case K::map:
        if (!value.is_object())
            refuse("Invalid Object");
        return value;
    case K::list:
        if (!value.is_array())
            refuse("Invalid List");
        return value;
    case K::textList: {
        if (!value.is_array())
            refuse("Invalid List");
        Json texts = Json::array();
        for (const auto &element : value)
            texts.push_back(textOf(element));
        return texts;
    }
    case K::idList:
    case K::record:
    case K::recordList:
    case K::any:
        return value;
    }
    return value;
}

} // namespace kovanta::devserver
