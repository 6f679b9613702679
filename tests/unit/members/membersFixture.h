#pragma once

#include "app/modules/memberAccounts/controllers/memberAccountsController.h"
#include "app/modules/memberMedia/controllers/memberMediaController.h"
#include "app/modules/memberProfile/controllers/memberProfileController.h"
#include "app/modules/registerEnquiry/controllers/registerEnquiryController.h"
#include "support/recordFixtures.h"
#include "support/recordFormSession.h"
#include "support/taskWait.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// A signed-in session of the shop's member pages against the loopback server, on a fixed
// day (2024-06-15).
class MembersTest : public ::testing::Test, protected RecordFormSession
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A member as the server lists it.
    static Json member(const std::string &id, const std::string &name,
                       const std::string &type = "Customer");
    // A ledger entry; an empty method id gives an entry without a payment method.
    static Json entry(const std::string &id, double amount, const std::string &type,
                      const std::string &methodId = "", const std::string &source = "Payment");
    static Json document(const std::string &id, const std::string &picture);
    // A totals answer page of these entries.
    static ScriptedAnswer totalsPage(const std::vector<Json> &entries, bool more = false,
                                     int nextPage = 2);

    // The profile page of this member, its totals answered (and waited for).
    MemberProfileController *openProfile(const Json &member, const std::vector<Json> &entries = {});
    // The ledger and documents pages over the open profile, their first page answered.
    MemberAccountsController *openLedger(const std::vector<Json> &entries, bool more = false);
    MemberMediaController *openMedia(const std::vector<Json> &documents);
    bool waitUntilLoaded(ListPageController *page, int tabIndex = 0);

    std::unique_ptr<QObject> profilePage = std::make_unique<QObject>();
    std::unique_ptr<QObject> ledgerPage = std::make_unique<QObject>();
    std::unique_ptr<QObject> mediaPage = std::make_unique<QObject>();
};
