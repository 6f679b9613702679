#pragma once

#include "clock.h"
#include "documentStore.h"
#include "mediaStore.h"
#include "sessionRegistry.h"
#include "shopSeed.h"

#include <mutex>
#include <optional>
#include <string>

namespace kovanta::devserver {

struct ApiRequest
{
    std::string method;        // "POST" or "PUT"
    std::string command;       // the path after "/kovanta/_api/", e.g. "common/getAll"
    std::string authorization; // the "authorization" header as sent
    std::string body;          // JSON text
    std::optional<std::string> uploadedFile; // the "mediaFile" part of an upload
};

struct ApiResponse
{
    int status = 200;
    Json body;
};

// The shop server's commands over the in-memory store. Thread-safe: one request at a time.
class ShopBackend
{
public:
    ShopBackend(const ShopSeed &seed, Clock clock);

    ApiResponse handle(const ApiRequest &request);
    std::optional<MediaFile> media(const std::string &newDbName, const std::string &folder,
                                   const std::string &fileName) const;

    const DemoAccount &demoAccount() const { return m_demoAccount; }
    // The clock its records' times and ids are made by.
    std::chrono::system_clock::time_point now() const { return m_clock(); }
    // Every stored record as stored, per model.
    Json storeContents() const;

private:
    using Handler = Json (ShopBackend::*)(const Json &body, const Session *session);
    struct Command
    {
        const char *path;
        const char *method;
        bool needsToken;
        Handler run;
    };
    static const std::vector<Command> &commands();

    Json dispatch(const ApiRequest &request);
    Session requireSession(const std::string &authorization) const;

    Json softwareVersion(const Json &body, const Session *session);
    Json getOne(const Json &body, const Session *session);
    Json getAll(const Json &body, const Session *session);
    Json getMultipleAll(const Json &body, const Session *session);
    Json insertOne(const Json &body, const Session *session);
    Json updateOne(const Json &body, const Session *session);
    Json typeData(const Json &body, const Session *session);
    Json signIn(const Json &body, const Session *session);
    Json logOut(const Json &body, const Session *session);
    Json changePassword(const Json &body, const Session *session);
    Json dashboardData(const Json &body, const Session *session);
    Json getPdf(const Json &body, const Session *session);
    // saleCommands.cpp
    Json saveSale(const Json &body, const Session *session);
    // purchaseCommands.cpp
    Json savePurchase(const Json &body, const Session *session);
    Json saveTempPurchase(const Json &body, const Session *session);
    std::vector<Json> checkedPurchaseLines(const Json &body) const;
    std::vector<std::string> storePurchaseUnits(const std::vector<Json> &lines,
                                                const std::string &purchaseDate);
    // The ledger text of a purchase bill's entry.
    static std::string purchaseEntryText(const std::string &invNumber);
    // The "_id" of the bill's party: the live member of that type with the body's
    // "memberContact", or a new one from the body's member keys.
    std::string billParty(const Json &body, const std::string &memberType);
    // otherSaleCommands.cpp
    Json saveOtherSale(const Json &body, const Session *session);
    // The lines of a stored other-sale bill on its PDF (nothing for an unknown id).
    std::vector<std::string> otherSalePdfLines(const std::string &id) const;
    // savedSaleCommands.cpp
    Json returnOnHold(const Json &body, const Session *session);
    Json addSaleLater(const Json &body, const Session *session);
    Json deleteSaleSingle(const Json &body, const Session *session);
    Json cancelInvoice(const Json &body, const Session *session);
    Json savePayment(const Json &body, const Session *session);
    Json billTotalsOf(const std::vector<std::string> &unitIds) const;
    void restock(const std::string &unitId);
    // Takes a unit off its live sale bill: the bill is restated, or cancelled when the unit
    // was its only one.
    void dropFromSaleBill(const std::string &unitId);
    const Json &liveBill(const Json &body);
    // savedPurchaseCommands.cpp
    Json modifyPurchase(const Json &body, const Session *session);
    Json cancelPurchaseInvoice(const Json &body, const Session *session);
    Json editPurchaseInvoice(const Json &bill, const Json &body);
    Json deletePurchaseUnit(const Json &bill, const Json &body);
    Json addPurchaseUnit(const Json &bill, const Json &body);
    // The live bill of the body's "invId", as stored.
    const Json &livePurchaseBill(const Json &body) const;
    // Writes the fields given and what follows from the bill's units: the sums, the net
    // amount and round-off, each unit's true value and the bill's ledger entry.
    void restatePurchaseBill(const std::string &billId, const std::vector<std::string> &unitIds,
                             Json fields);
    void retireExchangeIn(const std::string &unitId);
    // Takes a retired unit out of its live purchase bill: the bill is restated, or cancelled
    // with its ledger entry when the unit was its last.
    void dropFromPurchaseBill(const std::string &unitId);
    // memberCommands.cpp
    Json saveNewMember(const Json &body, const Session *session);
    // stockCommands.cpp
    Json currentStock(const Json &body, const Session *session);
    Json cancelExchange(const Json &body, const Session *session);
    // A unit filter naming the parties of its bills and exchanges ("purchaseName",
    // "purchaseContact", "saleName", "saleContact"), which no unit record holds.
    static bool namesUnitParties(const Json &where);
    // The units (answered whole) matching such a filter, each matched with its parties.
    std::vector<Json> unitsMatchingParties(const Json &where) const;
    // reportCommands.cpp
    Json getProfitLoss(const Json &body, const Session *session);
    // preOwnedCommands.cpp
    Json saveSecondPurchase(const Json &body, const Session *session);
    Json updateSecondPurchase(const Json &body, const Session *session);
    Json saveSecondSale(const Json &body, const Session *session);
    std::string preOwnedCustomer(const Json &body);
    Json getUploadSale(const Json &body, const Session *session);
    Json uploadMedia(const std::string &folder, const std::optional<std::string> &file,
                     const Session &session);

    Json listAnswer(const Json &query) const;
    // The matching records of a query, answered whole and sorted.
    std::vector<Json> sortedAnswers(const Json &query) const;

    mutable std::mutex m_mutex;
    Clock m_clock;
    DemoAccount m_demoAccount;
    std::string m_newDbName;
    DocumentStore m_store;
    SessionRegistry m_sessions;
    MediaStore m_media;
};

} // namespace kovanta::devserver
