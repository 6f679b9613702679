/*
 * Answers the shop's API requests. Each request passes through handle, which holds one mutex and
 * one store transaction around it, and dispatch, which finds the command and checks the token, the
 * body and the staff member's rights before running it. A command returns its reply or throws an
 * ApiError, which handle turns into a status and a message. The sale and purchase commands are run
 * from the same table and work on the same store and sessions.
 */
#include "shopBackend.h"

#include "apiError.h"
#include "dashboardFigures.h"
#include "entriesInUse.h"
#include "genericWrites.h"
#include "invoicePdf.h"
#include "memberEntries.h"
#include "passwordHash.h"
#include "queryEngine.h"
#include "staffRights.h"

#include <algorithm>
#include <sstream>

#ifndef KOVANTA_APP_VERSION
#error "KOVANTA_APP_VERSION must name the app's version"
#endif

namespace kovanta::devserver {

namespace {

// Bounds both the size of a typeData answer and the cost of its search for duplicates, which
// compares each value with those already taken.
constexpr std::size_t maxSuggestions = 50;
// Bodies nested deeper are refused before they are parsed: no real query or record comes
// close, and the filter and record walks recurse.
constexpr int maxBodyNesting = 64;
constexpr std::size_t minPasswordLength = 6;
const std::string mediaCommand = "common/media/";

Json answer(const std::string &message, Json data)
{
    Json body;
    body["message"] = message;
    body["data"] = std::move(data);
    return body;
}

// A missing key yields a shared null, so callers can test the type of the result without checking
// for the key first. The result refers into the body otherwise, so the body must outlive it.
const Json &member(const Json &body, const char *key)
{
    static const Json missing;
    const auto found = body.find(key);
    return found == body.end() ? missing : *found;
}

// A missing key, a value that is not text and an empty text are refused alike, and the message
// names the key.
std::string requiredText(const Json &body, const char *key)
{
    const Json &value = member(body, key);
    if (!value.is_string() || value.get_ref<const std::string &>().empty())
        throw validationError(std::string(key) + " is Required");
    return value.get<std::string>();
}

std::string optionalText(const Json &body, const char *key)
{
    const Json &value = member(body, key);
    return value.is_string() ? value.get<std::string>() : "";
}

// "useMessage" names the record kind ("Staff ", "Business Info"); answers reuse it.
std::string labelOf(const Json &body)
{
    std::string label = optionalText(body, "useMessage");
    // For a label of blanks only, find_last_not_of gives npos, and adding 1 wraps it to 0, so the
    // whole text is erased and "Data" is used. "Staff " becomes "Staff", which keeps a double
    // space out of "Staff List".
    label.erase(label.find_last_not_of(' ') + 1);
    label.erase(0, label.find_first_not_of(' '));
    return label.empty() ? "Data" : label;
}

// The day is cut at midnight UTC, not at the shop's local midnight.
std::chrono::sys_days dayOf(std::chrono::system_clock::time_point when)
{
    return std::chrono::floor<std::chrono::days>(when);
}

} // namespace

// Each row holds the path, the HTTP method, whether a token is needed and the method to run. A row
// with false runs its method with a null session. logOut and changePassword use the session
// without a test, so their rows must keep true.
const std::vector<ShopBackend::Command> &ShopBackend::commands()
{
    static const std::vector<Command> table = {
        {"common/getSoftwareVersion", "POST", false, &ShopBackend::softwareVersion},
        {"common/getOne", "POST", true, &ShopBackend::getOne},
        {"common/getAll", "POST", true, &ShopBackend::getAll},
        {"common/getMultipleAll", "POST", true, &ShopBackend::getMultipleAll},
        {"common/insertOne", "POST", true, &ShopBackend::insertOne},
        {"common/updateOne", "PUT", true, &ShopBackend::updateOne},
        {"common/typeData", "POST", true, &ShopBackend::typeData},
        {"entry/signIn", "POST", false, &ShopBackend::signIn},
        {"entry/logOut", "POST", true, &ShopBackend::logOut},
        {"entry/changePassword", "POST", true, &ShopBackend::changePassword},
        {"custom/dashboardData", "POST", true, &ShopBackend::dashboardData},
        {"share/getPdf", "POST", true, &ShopBackend::getPdf},
        {"custom/saveSale", "POST", true, &ShopBackend::saveSale},
        {"custom/savePurchase", "POST", true, &ShopBackend::savePurchase},
        {"custom/saveTempPurchase", "POST", true, &ShopBackend::saveTempPurchase},
        {"custom/modifyPurchase", "POST", true, &ShopBackend::modifyPurchase},
        {"custom/cancelPurchaseInvoice", "POST", true, &ShopBackend::cancelPurchaseInvoice},
        {"custom/saveOtherSale", "POST", true, &ShopBackend::saveOtherSale},
        {"custom/returnOnHold", "POST", true, &ShopBackend::returnOnHold},
        {"custom/addSaleLater", "POST", true, &ShopBackend::addSaleLater},
        {"custom/deleteSaleSingle", "POST", true, &ShopBackend::deleteSaleSingle},
        {"custom/cancelInvoice", "POST", true, &ShopBackend::cancelInvoice},
        {"custom/savePayment", "POST", true, &ShopBackend::savePayment},
        {"custom/saveNewMember", "POST", true, &ShopBackend::saveNewMember},
        {"custom/getCurrentStock", "POST", true, &ShopBackend::currentStock},
        {"custom/getProfitLoss", "POST", true, &ShopBackend::getProfitLoss},
        {"custom/saveSecondPurchase", "POST", true, &ShopBackend::saveSecondPurchase},
        {"custom/updateSecondPurchase", "POST", true, &ShopBackend::updateSecondPurchase},
        {"custom/saveSecondSale", "POST", true, &ShopBackend::saveSecondSale},
        {"custom/cancelExchange", "POST", true, &ShopBackend::cancelExchange},
        {"custom/getUploadSale", "POST", true, &ShopBackend::getUploadSale},
    };
    return table;
}

// The store and the sessions are built from m_clock, not from the parameter, which has been moved
// from by then. This relies on m_clock being declared before them in the class.
ShopBackend::ShopBackend(const ShopSeed &seed, Clock clock)
    : m_clock(std::move(clock))
    , m_demoAccount(seed.demoAccount)
    , m_newDbName(seed.newDbName)
    , m_store(m_clock)
    , m_sessions(m_clock)
{
    m_store.load(seed.collections);
    // Seed files without bytes are left out. The rest go under the same newDbName that signIn puts
    // in its tokens, so later uploads land beside them.
    for (const SeedMediaFile &file : seed.media) {
        if (!file.bytes.empty())
            m_media.put(m_newDbName, file.folder, file.fileName, file.bytes);
    }
}

ApiResponse ShopBackend::handle(const ApiRequest &request)
{
    // Taken before the transaction begins and released after it ends, so no other request sees
    // writes that are about to be undone.
    std::lock_guard lock(m_mutex);
    // A command is stored whole or not at all: any refusal or failure undoes its writes.
    DocumentStore::Transaction transaction(m_store);
    try {
        Json reply = dispatch(request);
        // Reached only when the command returned normally. The transaction covers the store; the
        // session registry is not part of it.
        transaction.commit();
        return {200, std::move(reply)};
    } catch (const ApiError &error) {
        return {error.status(), Json{{"message", error.what()}}};
    } catch (const std::exception &) {
        // The text of an unexpected failure may quote the request: it is not passed on.
        return {500, Json{{"message", "ServerError: Internal Error"}}};
    }
}

Json ShopBackend::dispatch(const ApiRequest &request)
{
    // Uploads carry their folder in the path, so they are matched by prefix and not in the table:
    // "common/media/logo" gives the folder "logo". They bring a file instead of a JSON body and
    // therefore leave before the parsing below.
    if (request.command.starts_with(mediaCommand)) {
        if (request.method != "POST")
            throw ApiError(405, "MethodNotAllowedError", "Use POST");
        const Session session = requireSession(request.authorization);
        return uploadMedia(request.command.substr(mediaCommand.size()), request.uploadedFile,
                           session);
    }
    const auto &table = commands();
    const auto command = std::find_if(table.begin(), table.end(),
                                      [&](const Command &c) { return request.command == c.path; });
    if (command == table.end())
        throw notFoundError("Unknown Command");
    if (request.method != command->method)
        throw ApiError(405, "MethodNotAllowedError", std::string("Use ") + command->method);
    // The token is checked before the body, so a caller without a login learns nothing about
    // faults in the body.
    std::optional<Session> session;
    if (command->needsToken)
        session = requireSession(request.authorization);
    if (!nestingWithin(request.body, maxBodyNesting))
        throw validationError("Request Nested Too Deep");
    // An empty body counts as an empty object, so commands that need no fields can be called
    // without one. Parsing runs with exceptions turned off; a syntax error yields a discarded
    // value and a 400, where an exception would end as a 500.
    Json body = request.body.empty() ? Json::object() : Json::parse(request.body, nullptr, false);
    if (body.is_discarded())
        throw ApiError(400, "SyntaxError", "Invalid JSON");
    if (!body.is_object())
        throw validationError("Body Must Be an Object");
    // Runs after parsing because the decision may depend on the body, and before the command so
    // that a denied request writes nothing.
    if (session)
        refuseDeniedRequest(m_store, session->staffId, request.command, body);
    return (this->*(command->run))(body, session ? &*session : nullptr);
}

// Turns the Authorization header into a session or refuses the request. The scheme must be written
// exactly as "Bearer " with one space.
Session ShopBackend::requireSession(const std::string &authorization) const
{
    const std::string scheme = "Bearer ";
    if (!authorization.starts_with(scheme))
        throw invalidTokenError();
    const auto session = m_sessions.check(authorization.substr(scheme.size()));
    if (!session)
        throw invalidTokenError();
    // The staff record is read again for each request, so someone whose status was set to 0 is
    // shut out at once, even with a token that has not expired.
    const Json *staff = m_store.findById("AdminStaff", session->staffId);
    if (staff == nullptr || (*staff)["status"] == 0)
        throw invalidTokenError();
    return *session;
}

namespace {

// Lists the fields a sort uses, without their direction: "-saleDate name" gives "saleDate" and
// "name", and an object gives its keys. Any other value gives an empty list.
std::vector<std::string> sortPaths(const Json &useSort)
{
    std::vector<std::string> paths;
    if (useSort.is_string()) {
        std::istringstream words(useSort.get<std::string>());
        for (std::string word; words >> word;)
            paths.push_back(word.starts_with('-') ? word.substr(1) : word);
    } else if (useSort.is_object()) {
        for (const auto &item : useSort.items())
            paths.push_back(item.key());
    }
    return paths;
}

} // namespace

// Every match is put into answer form before sorting, so the sort can use values that only that
// form has. This costs a conversion for each record, which listAnswer avoids where it can.
std::vector<Json> ShopBackend::sortedAnswers(const Json &query) const
{
    const std::string model = requiredText(query, "useModel");
    auto records = m_store.find(model, member(query, "useWhere"));
    for (auto &record : records)
        record = m_store.answerForm(model, record);
    sortDocuments(records, member(query, "useSort"));
    return records;
}

// Answers one list query in one of three ways, chosen so that as few records as possible are
// converted while the sort still sees the values it needs.
Json ShopBackend::listAnswer(const Json &query) const
{
    const std::string model = requiredText(query, "useModel");
    const Json &useSort = member(query, "useSort");
    Json page;
    // A stock query that filters by a unit's parties goes to unitsMatchingParties, and its records
    // are sorted and paged as they come back.
    if (model == "PurchaseStock" && namesUnitParties(member(query, "useWhere"))) {
        auto records = unitsMatchingParties(member(query, "useWhere"));
        sortDocuments(records, useSort);
        page = paginate(records, member(query, "useLimit"), member(query, "usePage"));
    } else if (m_store.needsAnswerForm(model, sortPaths(useSort))) {
        // The order depends on the answer form here, so all matches are converted before the page
        // is cut.
        page = paginate(sortedAnswers(query), member(query, "useLimit"), member(query, "usePage"));
    } else {
        // Only the page's records are answered whole.
        auto records = m_store.find(model, member(query, "useWhere"));
        sortDocuments(records, useSort);
        page = paginate(records, member(query, "useLimit"), member(query, "usePage"));
        for (auto &record : page["docs"])
            record = m_store.answerForm(model, record);
    }
    return answer(labelOf(query) + " List", std::move(page));
}

Json ShopBackend::softwareVersion(const Json &, const Session *)
{
    Json version;
    version["softVersion"] = KOVANTA_APP_VERSION;
    version["forceUpdate"] = false;
    return answer("Software Version", version);
}

// Finding nothing is a normal reply with null data, not an error. When several records match, the
// first in the requested sort order is given.
Json ShopBackend::getOne(const Json &body, const Session *)
{
    const auto records = sortedAnswers(body);
    if (records.empty())
        return answer(labelOf(body) + " Not Found", nullptr);
    return answer(labelOf(body) + " Found", records.front());
}

Json ShopBackend::getAll(const Json &body, const Session *)
{
    return listAnswer(body);
}

// Answers stand in the order of their queries, so the caller can pair them by position. One bad
// query refuses the whole request.
Json ShopBackend::getMultipleAll(const Json &body, const Session *)
{
    const Json &queries = member(body, "useData");
    if (!queries.is_array())
        throw validationError("useData Must Be a List of Queries");
    Json answers = Json::array();
    for (const auto &query : queries) {
        if (!query.is_object())
            throw validationError("useData Must Be a List of Queries");
        answers.push_back(listAnswer(query));
    }
    return answer("Data List", answers);
}

// The checks come before the insert, so a refused record never reaches the store. The reply
// carries the stored record in its answer form and not the fields as sent.
Json ShopBackend::insertOne(const Json &body, const Session *)
{
    const std::string model = requiredText(body, "useModel");
    checkGenericInsert(model);
    const Json &fields = member(body, "useData");
    refuseEntryWithoutMember(m_store, model, fields, /*isNew=*/true);
    refuseDeletedEntries(m_store, model, fields);
    const Json record = m_store.insert(model, fields, optionalText(body, "useForPassword"));
    return answer(labelOf(body) + " Saved Successfully", m_store.answerForm(model, record));
}

Json ShopBackend::updateOne(const Json &body, const Session *)
{
    const std::string model = requiredText(body, "useModel");
    const std::string id = requiredText(body, "useUpdateWhere");
    // A copy is needed, because loginToken is taken out of the fields below and the request body
    // is const.
    Json fields = member(body, "useData");
    // The check compares the change with the stored record, so it is skipped when the id has none.
    if (const Json *stored = m_store.findById(model, id))
        checkGenericUpdate(model, *stored, fields);
    refuseEntryWithoutMember(m_store, model, fields, /*isNew=*/false);
    refuseDeletedEntries(m_store, model, fields);
    // Deleting means setting the status to 0. A missing status reads as 1, so a change of name
    // alone is an ordinary update. The is_object test comes first because value() throws on
    // anything else.
    const bool deletes = fields.is_object() && fields.value("status", Json(1)) == 0;
    if (deletes)
        refuseDeleteInUse(m_store, model, id);
    // Sending loginToken asks for the person's logins to be ended, whatever value it has; deleting
    // the staff member does the same. This must be worked out before the key is erased below.
    const bool endLogins = model == "AdminStaff" && fields.is_object() &&
                           (fields.contains("loginToken") || fields.value("status", Json(1)) == 0);
    if (fields.is_object())
        fields.erase("loginToken");
    const Json record = m_store.update(model, id, fields, optionalText(body, "useForPassword"));
    // Done after the update, so a refused change leaves the logins as they were.
    if (endLogins)
        m_sessions.closeAllOf(id);
    // The answer says what this write did, whatever state the record was in before.
    return answer(labelOf(body) + (deletes ? " Deleted Successfully" : " Updated Successfully"),
                  m_store.answerForm(model, record));
}

// Collects the different values of one field as suggestions, in the query's sort order. Values
// keep the place of their first appearance: red, blue, red gives red, blue.
Json ShopBackend::typeData(const Json &body, const Session *)
{
    const std::string field = requiredText(body, "textId");
    Json suggestions = Json::array();
    for (const auto &record : sortedAnswers(body)) {
        const Json *value = valueAtPath(record, field);
        // A record without a status counts as live. Deleted records, missing or null values and
        // repeats are passed over and do not use up the limit.
        if (record.value("status", Json(1)) == 0 || value == nullptr || value->is_null() ||
            std::find(suggestions.begin(), suggestions.end(), *value) != suggestions.end())
            continue;
        suggestions.push_back(*value);
        if (suggestions.size() == maxSuggestions)
            break;
    }
    return answer("Type Data", suggestions);
}

// Checks the shop's contact, then the staff member, then the password, and stops at the first that
// fails. Only live shop and staff records are considered.
Json ShopBackend::signIn(const Json &body, const Session *)
{
    if (!member(body, "deviceInfo").is_object())
        throw validationError("deviceInfo is Required");
    if (member(body, "loginType") != "Admin")
        throw validationError("Invalid loginType");
    // Missing fields are refused by name while the filter is being built, before the store is
    // searched.
    const Json shopWhere = {{"$and",
                             {{{"countryCode", requiredText(body, "countryCode")}},
                              {{"businessContact", requiredText(body, "regContact")}},
                              {{"status", 1}}}}};
    if (m_store.find("BusinessInfo", shopWhere).empty())
        throw validationError("Invalid Master Contact");
    const Json staffWhere = {
        {"$and", {{{"staffContact", requiredText(body, "loginUserName")}}, {{"status", 1}}}}};
    const auto staff = m_store.find("AdminStaff", staffWhere);
    if (staff.empty())
        throw validationError("Invalid User");
    if (!verifyPassword(requiredText(body, "loginPassword"),
                        staff.front().value("staffPassword", "")))
        throw validationError("Invalid Password");
    // The reply's data is the token itself, and the session behind it is open from this moment.
    return answer("Login Successfully",
                  m_sessions.open(staff.front()["_id"].get<std::string>(), m_newDbName));
}

// Ends only the login that sent the request; the same person's other logins go on.
Json ShopBackend::logOut(const Json &, const Session *session)
{
    m_sessions.close(session->sessionId);
    return answer("Logged Out Successfully", nullptr);
}

// The record changed is that of the signed-in person, taken from the session. An id sent in the
// body has no effect.
Json ShopBackend::changePassword(const Json &body, const Session *session)
{
    if (member(body, "useModel") != "AdminStaff" ||
        member(body, "useForPassword") != "staffPassword")
        throw validationError("Only Staff Passwords Can Be Changed");
    const std::string password = requiredText(body, "useNewPassword");
    if (password.size() < minPasswordLength)
        throw validationError("Minimum 6 Characters Required");
    m_store.update("AdminStaff", session->staffId, Json{{"staffPassword", password}}, "");
    return answer("Password Changed Successfully", nullptr);
}

Json ShopBackend::dashboardData(const Json &, const Session *)
{
    return answer("Dashboard Data", dashboardFigures(m_store, dayOf(m_clock())));
}

// Builds the bill as a list of text lines, from top to bottom, and renders it on one page. The PDF
// is returned whether or not an email was asked for.
Json ShopBackend::getPdf(const Json &body, const Session *)
{
    const std::string id = requiredText(body, "selectedId");
    const std::string kind = requiredText(body, "selectedType");
    const bool sendEmail = member(body, "sendEmail") == true;
    // The address is tested only when sending was asked for, and only for an "@".
    if (sendEmail && optionalText(body, "useThisEmail").find('@') == std::string::npos)
        throw validationError("Invalid Email");
    const auto shops = m_store.find("BusinessInfo", Json{{"status", 1}});
    // Without a live shop record this must be an empty object and not null, because value() gives
    // its defaults on an object and throws on null.
    const Json shop = shops.empty() ? Json::object() : shops.front();
    std::vector<std::string> lines;
    // The header is printed unless the request says false, so leaving the key out prints it. The
    // "Original" mark below works the same way.
    if (member(body, "showPrintHeader") != false) {
        lines.push_back(shop.value("businessName", "Kovanta Demo Shop"));
        lines.push_back(shop.value("address", "") + ", " + shop.value("city", ""));
        lines.push_back("Contact: " + shop.value("businessContact", ""));
        lines.push_back("");
    }
    lines.push_back(kind == "other_sale" ? "Other Sale Invoice" : "Tax Invoice");
    lines.push_back(member(body, "originalInvoice") == false ? "Duplicate Copy" : "Original");
    lines.push_back("Bill: " + id);
    // Only this kind gets lines of its own; any other prints just the heading and the bill id.
    if (kind == "other_sale") {
        for (std::string &line : otherSalePdfLines(id))
            lines.push_back(std::move(line));
    }
    lines.push_back("");
    lines.push_back("Rendered by the local Kovanta demo server.");
    const std::string pdf = onePagePdf(lines);
    Json bytes = Json::array();
    // The bytes are read as unsigned: the byte 0xE2 must become 226, and a signed char would give
    // -30. The result has the JSON shape of a Node.js Buffer, a type and a list of byte values.
    for (const unsigned char byte : pdf)
        bytes.push_back(static_cast<int>(byte));
    Json buffer;
    buffer["type"] = "Buffer";
    buffer["data"] = std::move(bytes);
    Json data;
    data["pdfServerBuffer"] = std::move(buffer);
    // The demo server sends no mail; it says so rather than claiming a delivery.
    return answer(sendEmail ? "Email Accepted (the demo server sends no mail)" : "Pdf Ready", data);
}

// The media folder comes from the session, so an upload goes to the signed-in shop's files
// whatever the path says after the prefix.
Json ShopBackend::uploadMedia(const std::string &folder, const std::optional<std::string> &file,
                              const Session &session)
{
    if (!file)
        throw validationError("mediaFile is Required");
    return answer("File Uploaded", m_media.store(session.newDbName, folder, *file));
}

Json ShopBackend::storeContents() const
{
    // The same mutex as in handle, so the contents are never read halfway through a command.
    std::lock_guard lock(m_mutex);
    return m_store.contents();
}

// Returns the file by value, so the caller can go on using it after the lock is released.
std::optional<MediaFile> ShopBackend::media(const std::string &newDbName, const std::string &folder,
                                            const std::string &fileName) const
{
    std::lock_guard lock(m_mutex);
    return m_media.find(newDbName, folder, fileName);
}

} // namespace kovanta::devserver
