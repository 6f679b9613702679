// The profile's ledger totals: one request over the member's live entries (every answer
// page), "Credit" against every other type, and answers that cannot be read.

#include "membersFixture.h"

namespace {

class ProfileTotalsTest : public MembersTest
{
protected:
    // Created for profilePage, which governs how long it may be used; this class does not own it.
    MemberProfileController *profile = nullptr;

    void SetUp() override
    {
        MembersTest::SetUp();
        profile = openProfile(member("m1", "Asha"));
    }
    // False covers two outcomes: the task did not finish in time, or it finished and reported
    // failure. Queue an answer before calling it.
    bool recount()
    {
        const auto done = waitForTask(profile->fetchInitData());
        return done && *done;
    }
};

TEST_F(ProfileTotalsTest, TheRequestNamesTheMembersLiveEntriesOnly)
{
    // Opening the profile has already asked for totals once, but openProfile cleared that request,
    // so the one found below belongs to this recount.
    server.answerOnce("common/getAll", totalsPage({}));
    EXPECT_TRUE(recount());
    const RecordedRequest sent = onlyRequestTo("common/getAll");
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(
        sent.body,
        R"({"useModel":"MemberTransaction","useWhere":{"$and":[{"memberId":"m1"},{"status":1}]},"useMessage":"Ledger Entry"})");
}

TEST_F(ProfileTotalsTest, CreditIsAnExactTypeAndEverythingElseIsDebit)
{
    // Net is debit less credit. In "other types count as debit" the lower-case "credit" and the
    // "Refund" both land in debit, 100 + 50.5 = 150.5, against a credit of 10, which leaves 140.5.
    const struct
    {
        const char *name;
        std::vector<Json> entries;
        const char *credit;
        const char *debit;
        double net;
        // Labels of the chart's sections in order. "B" is there only when the two sides differ:
        // the even case, 200 against 200, has just "D" and "C", and no entries give no sections.
        QStringList sections;
    } cases[] = {
        {"none", {}, "0.000", "0.000", 0, {}},
        {"credit and debit",
         {entry("t1", 1000, "Credit", "pay1"), entry("t2", 1500, "Debit")},
         "1000.000",
         "1500.000",
         500,
         {"D", "C", "B"}},
        {"other types count as debit",
         {entry("t1", 100, "credit"), entry("t2", 50.5, "Refund"), entry("t3", 10, "Credit")},
         "10.000",
         "150.500",
         140.5,
         {"D", "C", "B"}},
        {"even",
         {entry("t1", 200, "Credit"), entry("t2", 200, "Debit")},
         "200.000",
         "200.000",
         0,
         {"D", "C"}},
        {"more credit than debit",
         {entry("t1", 700.25, "Credit"), entry("t2", 0.125, "Debit")},
         "700.250",
         "0.125",
         -700.125,
         {"D", "C", "B"}},
    };
    // The cases share one profile, so a recount has to replace the former totals; adding to them
    // would break the second case with entries.
    for (const auto &c : cases) {
        server.answerOnce("common/getAll", totalsPage(c.entries));
        ASSERT_TRUE(recount()) << c.name;
        EXPECT_EQ(profile->totalCredit(), c.credit) << c.name;
        EXPECT_EQ(profile->totalDebit(), c.debit) << c.name;
        EXPECT_DOUBLE_EQ(profile->netBalance(), c.net) << c.name;
        QStringList labels;
        for (const QVariant &s : profile->chartSections())
            labels.append(s.toMap().value(QStringLiteral("label")).toString());
        EXPECT_EQ(labels, c.sections) << c.name;
        EXPECT_EQ(profile->showsChart(), !c.entries.empty()) << c.name;
    }
    // These read the last case. The totals keep three decimals but the money texts show two, with
    // halves rounded away from zero: -700.125 becomes -₹700.13 and 0.125 becomes ₹0.13.
    EXPECT_EQ(profile->netBalanceText(), "-₹700.13");
    EXPECT_EQ(profile->totalDebitText(), "₹0.13");
}

TEST_F(ProfileTotalsTest, EveryAnswerPageIsCounted)
{
    // Two answers announce a further page and the third does not, which ends the recount. Debit is
    // gathered across pages, 300 + 50 = 350.
    server.answerOnce("common/getAll", totalsPage({entry("t1", 100, "Credit")}, true, 2));
    server.answerOnce("common/getAll", totalsPage({entry("t2", 300, "Debit")}, true, 3));
    server.answerOnce("common/getAll", totalsPage({entry("t3", 50, "Debit")}));
    ASSERT_TRUE(recount());
    EXPECT_EQ(profile->totalCredit(), "100.000");
    EXPECT_EQ(profile->totalDebit(), "350.000");
    const auto sent = server.requestsTo("common/getAll");
    ASSERT_EQ(sent.size(), 3u);
    // The first request carries no page number; later ones take theirs from the previous answer's
    // nextPage.
    EXPECT_FALSE(sent[0].json().contains("usePage"));
    EXPECT_EQ(
        sent[1].body,
        R"({"useModel":"MemberTransaction","useWhere":{"$and":[{"memberId":"m1"},{"status":1}]},"useMessage":"Ledger Entry","usePage":2})");
    EXPECT_EQ(sent[2].json()["usePage"], 3);
}

TEST_F(ProfileTotalsTest, AnUnreadableOrFailedAnswerKeepsTheTotals)
{
    server.answerOnce("common/getAll", totalsPage({entry("t1", 100, "Credit")}));
    ASSERT_TRUE(recount());
    banners.clear();
    // The amount is a text here, not a number, which makes the whole answer unreadable.
    Json broken = entry("t2", 5, "Debit");
    broken["transAmount"] = "5";
    // Besides the text amount: hasNextPage as a text, the page fields beside "data" instead of
    // inside it, a next page of 1 that would lead back to the start, and JSON that does not parse.
    const ScriptedAnswer unreadable[] = {
        totalsPage({broken}),
        ScriptedAnswer::json(R"({"data":{"docs":[],"hasNextPage":"no"}})"),
        ScriptedAnswer::json(R"({"data":{"docs":[]},"hasNextPage":true,"nextPage":1})"),
        ScriptedAnswer::json(R"({"data":{"docs":[],"hasNextPage":true,"nextPage":1}})"),
        ScriptedAnswer::json("{not json"),
    };
    // Credit 100 and debit 0 come from the good recount above. They must survive every answer, so
    // nothing from a bad one may be counted, not even in part.
    for (const ScriptedAnswer &answer : unreadable) {
        banners.clear();
        server.answerOnce("common/getAll", answer);
        EXPECT_FALSE(recount()) << answer.body;
        EXPECT_EQ(profile->totalCredit(), "100.000") << answer.body;
        EXPECT_EQ(profile->totalDebit(), "0.000") << answer.body;
        ASSERT_FALSE(banners.shown().empty()) << answer.body;
        EXPECT_EQ(banners.shown().back().kind, "error") << answer.body;
    }
    banners.clear();
    server.answerOnce("common/getAll", ScriptedAnswer::error(500, "ServerError: Down"));
    EXPECT_FALSE(recount());
    EXPECT_EQ(profile->totalCredit(), "100.000");
}

TEST_F(MembersTest, AProfileWithoutAMemberSendsNothing)
{
    // This test uses the plain fixture, because ProfileTotalsTest would already have opened a
    // profile in its SetUp.
    auto *profile = qobject_cast<MemberProfileController *>(
        registry.createFor("MemberProfileController", profilePage.get()));
    server.clearRequests();
    EXPECT_FALSE(profile->start({}));
    // An id alone is not a readable member, so it is refused just like a missing argument.
    EXPECT_FALSE(profile->start({{QStringLiteral("member"), QStringLiteral("{\"_id\":\"m1\"}")}}));
    EXPECT_TRUE(server.noRequestWithin(200ms));
    EXPECT_EQ(profile->profileOptionList().size(), 0);
}

TEST_F(MembersTest, TheProfileOffersMediaThenAccounts)
{
    MemberProfileController *profile = openProfile(member("m1", "Asha"));
    QStringList titles;
    for (const QVariant &option : profile->profileOptionList())
        titles.append(option.toMap().value(QStringLiteral("title")).toString());
    EXPECT_EQ(titles, (QStringList{"Media", "Accounts"}));
    EXPECT_FALSE(profile->memberMap().contains(QStringLiteral("memberPassword")));
}

TEST_F(MembersTest, AnAnswerForAClosedProfileIsDropped)
{
    MemberProfileController *profile = openProfile(member("m1", "Asha"));
    // The delay leaves time to close the page after the request has reached the server and before
    // the answer leaves it. The 500 ms wait further down outlasts the 300 ms.
    server.answerOnce("common/getAll", totalsPage({entry("t1", 100, "Credit")}).after(300ms));
    profile->startFetchInitData();
    ASSERT_TRUE(server.waitForRequests(1));
    profilePage.reset(); // the page closes with the answer on its way
    // the answer comes in for nobody
    QTest::qWait(500);
    // A late answer must not raise a banner over whatever page is shown by then.
    EXPECT_TRUE(banners.shown().empty());
}

} // namespace
