// The ledger: its list query, the title with the balance, the entry form with its payment
// method rule and the totals that follow saves, deletes and the page's closing.

#include "membersFixture.h"

#include "app/lockedFiles/forms/formField.h"

#include <QDateTime>

namespace {

// Drives the ledger page of one member against a scripted server and checks the exact request
// bodies, the banners and the title. The set-up opens the member's profile with totals already in
// it, and a test then opens the ledger on top, so both pages work from one balance. Answers are
// queued before the press that needs them, because a save or a delete is followed at once by
// reading the entries again. Those later answers change the profile's totals, and the ledger's
// title follows. The text below is the start of the list query, which the save and delete bodies
// repeat.
const std::string ledgerBase =
    R"("useModel":"MemberTransaction","useSort":{"transDate":-1},"useMessage":"Ledger Entry",)"
    R"("useWhere":{"$and":[{"memberId":"m1"},{"status":1}]},"useLimit":20)";

class LedgerTest : public MembersTest
{
protected:
    void SetUp() override
    {
        MembersTest::SetUp();
        // The opening balance is debits less credits: 1500 - 1000 = 500. Titles show ₹500.00 until
        // a later answer brings other totals.
        profile = openProfile(member("m1", "Asha"),
                              {entry("t0", 1500, "Debit"), entry("t9", 1000, "Credit", "pay1")});
    }
    ScriptedAnswer saved(const char *message = "Ledger Entry Saved")
    {
        return ScriptedAnswer::fromJson({{"message", message}, {"data", {}}});
    }

    // Set anew for each test by the set-up and not deleted here. Tests read it to see totals that
    // the ledger page caused to change.
    MemberProfileController *profile = nullptr;
};

TEST_F(LedgerTest, TheTitleShowsANonZeroBalanceInBrackets)
{
    // A zero balance drops the brackets but leaves the space after "Ledger". The last case fixes
    // the minus sign before the rupee sign and the Indian grouping: three digits at the end, then
    // pairs, so 1234567.5 becomes 12,34,567.50.
    const struct
    {
        const char *name;
        double balance;
        const char *title;
    } cases[] = {{"Asha", 500, "Asha's Ledger  [₹500.00]"},
                 {"Asha", 0, "Asha's Ledger "},
                 {"Ravi", -1234567.5, "Ravi's Ledger  [-₹12,34,567.50]"}};
    for (const auto &c : cases) {
        EXPECT_EQ(
            MemberAccountsController::titleFor(QString::fromUtf8(c.name), c.balance).toStdString(),
            c.title);
    }
    // The list is empty and the title still shows 500, so the balance comes from the profile's
    // totals and not from the rows.
    MemberAccountsController *ledger = openLedger({});
    EXPECT_EQ(ledger->ledgerTitle(), "Asha's Ledger  [₹500.00]");
}

TEST_F(LedgerTest, TheListAsksForTwentyOfTheMembersEntriesNewestFirst)
{
    openLedger({});
    // Bodies are compared as text, so the order of the keys counts as well as their values.
    EXPECT_EQ(onlyRequestTo("common/getAll").body, "{" + ledgerBase + R"(,"usePage":1})");
}

TEST_F(LedgerTest, ANewEntryAfterASecondPageSendsThatQueryAndFollowsTheTotals)
{
    MemberAccountsController *ledger = openLedger({entry("t1", 100, "Credit", "pay1")}, true);
    server.answerOnce("common/getAll", support::listAnswer({entry("t2", 50, "Debit")}));
    // The scroll adds t2 behind t1 and makes page 2 the last query sent. That is why the insert
    // further down carries "usePage":2.
    ledger->fetchDataTab1(QStringLiteral("scroll"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ledger->tab1()->data()->count() == 2; }, 5000));
    server.clearRequests();

    ledger->openForm(QStringLiteral("NEW"));
    EXPECT_EQ(openedForm()["formTitle"].toString(), "Ledger Entry");
    EXPECT_TRUE(openedField("transPaymentMethod")->enabled());
    // With a valid amount in place, the missing payment method is the one thing left to stop this
    // save.
    openedField("transAmount")->setValue(QStringLiteral("2500"));
    pressSave();
    // A request could leave a little after the press, so the absence is watched for 200 ms and not
    // just checked once.
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/insertOne"));
    EXPECT_EQ(banners.lines().back(), "error: Payment Method Required");
    EXPECT_FALSE(global->isProcessing());

    openedField("transPaymentMethod")->setValue(QStringLiteral("pay1"));
    openedField("transDescription")->setValue(QStringLiteral("Cash received"));
    server.answerOnce("common/insertOne", saved());
    // The list's reload and the totals run side by side: one answer serves both.
    server.answer("common/getAll",
                  totalsPage({entry("t0", 1500, "Debit"), entry("t9", 3500, "Credit", "pay1")}));
    pressSave();
    // The last list query comes first and the entry follows as "useData". The amount goes as the
    // text typed, and the untouched date, type and source go with their start values.
    EXPECT_EQ(
        onlyRequestTo("common/insertOne").body,
        "{" + ledgerBase +
            R"(,"usePage":2,"useData":{"profileImage":"","memberId":"m1","transType":"Credit",)"
            R"("transSource":"Payment","transDate":"2024-06-15","transAmount":"2500",)"
            R"("transPaymentMethod":"pay1","transDescription":"Cash received"}})");
    // The scripted credit is the old 1000 plus the new 2500, so the balance becomes 1500 - 3500 =
    // -2000. It arrives after the save's own answer, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return profile->netBalance() == -2000; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ledger->ledgerTitle() == "Asha's Ledger  [-₹2,000.00]"; }, 2000));
    EXPECT_EQ(pages->depth(), 0);
}

// A ₹500 Cash entry is saved; a minute later an equal one loses its request. The next press
// reads the entry back, finds only the first (listed on the page, made before the lost press)
// and sends the second again, exactly as before: both are stored.
TEST_F(LedgerTest, ASecondEqualEntryIsSentAgainAfterItsRequestWasLost)
{
    const qint64 aMinuteAgo = QDateTime::currentSecsSinceEpoch() - 60;
    // The id is built like a MongoDB ObjectId: eight hex digits of seconds since 1970, then
    // sixteen more. It dates the entry a minute before the press below, whenever the test is run.
    const Json first =
        entry(QStringLiteral("%1").arg(aMinuteAgo, 8, 16, QLatin1Char('0')).toStdString() +
                  "00000000000000e1",
              500, "Credit", "pay1");
    MemberAccountsController *ledger = openLedger({first});
    server.clearRequests();
    ledger->openForm(QStringLiteral("NEW"));
    openedField("transAmount")->setValue(QStringLiteral("500"));
    openedField("transPaymentMethod")->setValue(QStringLiteral("pay1"));
    // The connection closes without an answer, so the client can't know whether the entry was
    // stored. This is what makes the read-back necessary before sending again.
    server.answerOnce("common/insertOne", ScriptedAnswer::closeConnection());
    pressSave();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !banners.lines().empty() && !global->isProcessing(); }, 5000));
    EXPECT_EQ(banners.lines().back(), "error: Server Not Available!");
    EXPECT_EQ(pages->depth(), 1) << "the form stays open with its values";
    // Kept to compare with the second attempt, which must match it byte for byte.
    const std::string lostBody = onlyRequestTo("common/insertOne").body;
    EXPECT_EQ(
        lostBody,
        "{" + ledgerBase +
            R"(,"usePage":1,"useData":{"profileImage":"","memberId":"m1","transType":"Credit",)"
            R"("transSource":"Payment","transDate":"2024-06-15","transAmount":"500",)"
            R"("transPaymentMethod":"pay1","transDescription":""}})");
    server.clearRequests();

    // The single answers are used up first: the read-back gets the list with one entry. The
    // standing answer set below then serves the reload and the totals, with both entries stored.
    server.answerOnce("common/getAll", support::listAnswer({first})); // the read-back
    server.answerOnce("common/insertOne", saved());
    server.answer("common/getAll", totalsPage({first, first}));
    pressSave();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages->depth() == 0; }, 5000));
    const std::vector<std::string> sent = server.commands();
    // Guards the two indexes below. More than two commands are fine, since the reload and the
    // totals may already have been asked for.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0], "common/getAll") << "the read-back";
    EXPECT_EQ(sent[1], "common/insertOne") << "the second entry, sent again";
    EXPECT_EQ(onlyRequestTo("common/insertOne").body, lostBody);
    EXPECT_EQ(banners.lines().back(), "success: Ledger Entry Saved");
}

TEST_F(LedgerTest, EditingADebitSendsNoMethodAndKeepsTheEntrysSource)
{
    MemberAccountsController *ledger = openLedger({entry("t5", 1200, "Debit", "", "sale")});
    server.clearRequests();
    ledger->openForm(QStringLiteral("EDIT"), QStringLiteral("t5"));
    EXPECT_EQ(ledger->formTransType(), "Debit");
    // A debit takes no payment method, and the disabled field is left out of the saved body
    // altogether, not sent empty.
    EXPECT_FALSE(openedField("transPaymentMethod")->enabled());
    // The stored number 1200 is shown with a decimal, and the save sends that same text back.
    EXPECT_EQ(openedField("transAmount")->text(), "1200.0");
    EXPECT_EQ(openedField("transDate")->heldJson(), "2024-03-05");
    server.answerOnce("common/updateOne", saved("Ledger Entry Updated"));
    // No entries means both totals are zero, so the title loses the brackets it had for ₹500.00.
    server.answer("common/getAll", totalsPage({}));
    pressSave();
    EXPECT_EQ(
        onlyRequestTo("common/updateOne").body,
        "{" + ledgerBase +
            R"(,"usePage":1,"useData":{"profileImage":"","memberId":"m1","transType":"Debit",)"
            R"("transSource":"sale","transDate":"2024-03-05","transAmount":"1200.0",)"
            R"("transDescription":"Invoice #  S-101"},"useUpdateWhere":"t5"})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ledger->ledgerTitle() == "Asha's Ledger "; }, 5000));
}

TEST_F(LedgerTest, NegativeOrNonFiniteAmountsAreRefused)
{
    MemberAccountsController *ledger = openLedger({});
    ledger->openForm(QStringLiteral("NEW"));
    FormField *amount = openedField("transAmount");
    for (const char *typed : {"-5", "nan", "inf", "1e400", "abc", ""}) {
        amount->setValue(QString::fromLatin1(typed));
        EXPECT_FALSE(amount->validate()) << typed;
        // The empty string is the one case whose first character is the terminating zero, and it
        // gets the message for a missing value.
        EXPECT_EQ(amount->error(), *typed ? "Invalid Number" : "This is Required") << typed;
    }
    // Fills the other required field, so that the negative amount alone must hold the save back.
    openedField("transPaymentMethod")->setValue(QStringLiteral("pay1"));
    amount->setValue(QStringLiteral("-5"));
    pressSave();
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/insertOne"));
}

TEST_F(LedgerTest, ADeleteRecountsTheTotalsAndTheTitle)
{
    MemberAccountsController *ledger = openLedger({entry("t0", 1500, "Debit")});
    ledger->openForm(QStringLiteral("EDIT"), QStringLiteral("t0"));
    server.clearRequests();
    server.answerOnce("common/updateOne", saved("Ledger Entry Deleted"));
    server.answer("common/getAll", totalsPage({entry("t9", 1000, "Credit", "pay1")}));
    pressDelete();
    // A delete is an update that sets "status" to 0. The list asks for status 1, so the entry
    // drops out of it without its record being removed.
    EXPECT_EQ(
        onlyRequestTo("common/updateOne").body,
        "{" + ledgerBase +
            R"(,"usePage":1,"useData":{"status":0},"useUpdateWhere":"t0","skipMiddleWare":true,"isDelete":true})");
    // With the 1500 debit gone only the credit counts: 0 - 1000 = -1000.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ledger->ledgerTitle() == "Asha's Ledger  [-₹1,000.00]"; }, 5000));
}

TEST_F(LedgerTest, ClosingTheLedgerRecountsTheProfile)
{
    openLedger({});
    server.clearRequests();
    server.answerOnce("common/getAll", totalsPage({entry("t9", 10, "Credit", "pay1")}));
    // Destroying the page is what starts the recount, so its answer has to be queued before this
    // line.
    ledgerPage.reset();
    EXPECT_EQ(onlyRequestTo("common/getAll").json()["useModel"], "MemberTransaction");
    // The credit was 1000 at the start, so 10 can only come from the new answer. The total is held
    // as text with three decimals.
    EXPECT_TRUE(QTest::qWaitFor([&] { return profile->totalCredit() == "10.000"; }, 5000));
}

TEST_F(LedgerTest, RowsShowTheMethodOrTheEntryType)
{
    MemberAccountsController *ledger = openLedger(
        {entry("65e6f0c0a1b2c3d4e5f60001", 100, "Credit", "pay1"), entry("t2", 50, "Debit")});
    const QVariantMap first = ledger->tab(0)->data()->textsOf(0);
    // A credit shows the name that belongs to its method id, here "pay1". The debit in the second
    // row has no method and shows "Goods" instead.
    EXPECT_EQ(first.value("method").toString(), "UPI");
    EXPECT_EQ(first.value("amount").toString(), "₹100.00");
    EXPECT_TRUE(first.value("isCredit").toBool());
    EXPECT_FALSE(first.value("created").toString().isEmpty());
    EXPECT_EQ(ledger->tab(0)->data()->textsOf(1).value("method").toString(), "Goods");
    // There are two rows, so row 5 is past the end and gives an empty map.
    EXPECT_TRUE(ledger->tab(0)->data()->textsOf(5).isEmpty());
}

} // namespace
