/*
 * Checks the stock audit list and its form, and the details page of one brand, against a scripted
 * server. List tests start with loaded(), which signs in, scripts the list answer and waits for
 * the rows. Form tests then open a form, set fields on its recorded model, press save and compare
 * the body that reaches the server. Brand ids turn into names through the catalogue loaded at
 * sign-in, so b2 reads Apple. The details page is started by openedWith and its arguments instead
 * of onReady.
 */
#include "stockFixture.h"

#include "app/lockedFiles/banners/bannerService.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/modules/stockAudit/controllers/stockAuditController.h"
#include "app/modules/stockAuditDetails/controllers/stockAuditDetailsController.h"
#include "app/modules/stockShared/controllers/stockRowsModel.h"

namespace {

// The query of the list. A save sends the same members and adds its own data behind them, so the
// insert test builds its expected body from this text.
const char *const listBody =
    R"({"useModel":"StockAudit","useSort":{"auditDate":-1},"useMessage":"Audit Info",)"
    R"("useWhere":{"$and":[{"status":1}]},"useLimit":1000,"usePage":1})";

class StockAudits : public StockTest
{
protected:
    // The clock is shared by the whole process. TearDown runs after a failed test too, so a fixed
    // day cannot leak into the next one.
    void TearDown() override
    {
        AppClock::reset();
        StockTest::TearDown();
    }
    StockAuditController *loaded(std::vector<Json> records)
    {
        signInWith();
        auto *audits = make<StockAuditController>();
        // onReady sends the list request, so the answer has to be set before it.
        server.answer("common/getAll", support::listAnswer(records));
        audits->onReady();
        // EXPECT, since ASSERT cannot be used in a function that returns a value; after a timeout
        // the test goes on with the rows it has.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return audits->tab(0)->data()->count() == int(records.size()); }, 5000));
        return audits;
    }
};

TEST_F(StockAudits, ListNewestFirstAndNameTheirBrand)
{
    auto *audits = loaded({auditRecord("a1", "b2", false), auditRecord("a2", "gone", true)});
    const auto sent = server.requestsTo("common/getAll");
    ASSERT_EQ(sent.size(), 1u);
    // The order is asked of the server by "auditDate":-1; the rows below are read in the order the
    // answer gave them.
    EXPECT_EQ(sent[0].json().dump(), listBody);
    EXPECT_EQ(audits->rowTexts(0).value(QStringLiteral("title")).toString(),
              QStringLiteral("Apple"));
    EXPECT_TRUE(audits->rowTexts(0).value(QStringLiteral("editable")).toBool());
    // The day is taken from auditRecord's default date, 2026-12-10.
    EXPECT_EQ(audits->rowTexts(0).value(QStringLiteral("day")).toString(), QStringLiteral("10"));
    // An unknown brand reads "Brand"; a complete audit has no pencil and opens no form.
    EXPECT_EQ(audits->rowTexts(1).value(QStringLiteral("title")).toString(),
              QStringLiteral("Brand"));
    EXPECT_FALSE(audits->rowTexts(1).value(QStringLiteral("editable")).toBool());
    audits->rowEdit(1);
    EXPECT_TRUE(pages->opened.empty());
}

TEST_F(StockAudits, ANewAuditSendsTodayWithoutTheCompleteMark)
{
    // Fixed before the form is opened, since the new audit takes its day from this clock.
    AppClock::setFixed(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    auto *audits = loaded({});
    server.clearRequests();
    audits->openForm(QStringLiteral("NEW"));
    ASSERT_EQ(pages->opened.size(), 1u);
    EXPECT_EQ(openedForm().value(QStringLiteral("formTitle")).toString(),
              QStringLiteral("Audit Info"));
    FormModel *form = openedFields();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->field(QStringLiteral("isComplete")), nullptr);
    // This first press, with the brand still empty, sends nothing, so the one insert counted below
    // belongs to the second press.
    pressSave();
    EXPECT_TRUE(server.noRequestWithin(150ms, "common/insertOne")) << "the brand is required";
    form->field(QStringLiteral("auditBrand"))->setValue(QStringLiteral("b1"));
    form->field(QStringLiteral("auditRemarks"))->setValue(QStringLiteral("Front shelf"));
    server.answer("common/insertOne", ScriptedAnswer::fromJson({{"message", "Audit Info Saved"}}));
    pressSave();
    const auto saved = waitForRequests("common/insertOne");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].method, "POST");
    // Cut the closing brace off the list query, append "useData" and close again: {...} becomes
    // {...,"useData":{...}}.
    EXPECT_EQ(saved[0].json().dump(),
              std::string(listBody).substr(0, std::string(listBody).size() - 1) +
                  R"(,"useData":{"auditDate":"2026-03-05","auditBrand":"b1",)"
                  R"("auditRemarks":"Front shelf"}})");
}

// A refused list answer shows the error banner within 3 s, also right after a save's
// success banner, and the list keeps nothing of it.
TEST_F(StockAudits, AListAnswerTheReaderRefusesShowsTheErrorBanner)
{
    auto *audits = loaded({auditRecord("a1", "b2", false)});
    audits->openForm(QStringLiteral("NEW"));
    FormModel *form = openedFields();
    ASSERT_NE(form, nullptr);
    form->field(QStringLiteral("auditBrand"))->setValue(QStringLiteral("b1"));
    form->field(QStringLiteral("auditRemarks"))->setValue(QStringLiteral("Shelf count"));
    // One record without "isComplete" is enough to have the whole answer refused, although the
    // record after it is well formed.
    Json unfinished = auditRecord("a2", "b1", false);
    unfinished.erase("isComplete");
    server.answer("common/insertOne",
                  ScriptedAnswer::fromJson({{"message", "Audit Info Saved Successfully"}}));
    server.answer("common/getAll",
                  support::listAnswer({unfinished, auditRecord("a1", "b2", false)}));
    // Forget the first load, so that the one list request counted below is the reload after the
    // save.
    server.clearRequests();
    pressSave();
    ASSERT_EQ(waitForRequests("common/getAll").size(), 1u);
    BannerService *strip = BannerService::instance();
    ASSERT_NE(strip, nullptr);
    // Visibility, kind and text must all hold in the same check, so a success banner still on the
    // strip only keeps the wait going.
    EXPECT_TRUE(QTest::qWaitFor(
        [strip] {
            return strip->isVisible() && strip->kind() == QLatin1String("error") &&
                   strip->text() == QLatin1String("Could not read the server's answer");
        },
        3000));
    // The audit listed before stays; the refused answer is not taken.
    ASSERT_EQ(audits->tab(0)->data()->count(), 1);
    // The refused answer held a1 as well; it is the count of one, not two, that shows it was
    // dropped.
    EXPECT_EQ(audits->tab(0)->data()->get(0).value("_id"), "a1");
    EXPECT_TRUE(audits->tab(0)->loadFailed());
    EXPECT_FALSE(audits->tab(0)->isLoading());
}

TEST_F(StockAudits, AnEditedAuditKeepsItsDayAndSendsTheCompleteMark)
{
    // The day differs from auditRecord's default and the clock is not fixed, so 2026-11-30 in the
    // body can only come from this record.
    auto *audits = loaded({auditRecord("a1", "b2", false, "2026-11-30T00:00:00.000Z")});
    server.clearRequests();
    audits->rowEdit(0);
    ASSERT_EQ(pages->opened.size(), 1u);
    FormModel *form = openedFields();
    ASSERT_NE(form, nullptr);
    server.answer("common/updateOne",
                  ScriptedAnswer::fromJson({{"message", "Audit Info Updated"}}));
    // The edit form has this field, while the form of a new audit has none.
    form->field(QStringLiteral("isComplete"))->setValue(true);
    pressSave();
    const auto saved = waitForRequests("common/updateOne");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].method, "PUT");
    const Json body = saved[0].json();
    // Only the mark was changed, yet the untouched fields are sent too, with the date cut down to
    // its day.
    EXPECT_EQ(body["useData"].dump(),
              R"({"auditDate":"2026-11-30","auditBrand":"b2","auditRemarks":"Shelf a1",)"
              R"("isComplete":true})");
    // The record's id travels beside "useData", not inside it.
    EXPECT_EQ(body["useUpdateWhere"], "a1");
}

TEST_F(StockAudits, TheDetailsLoadTheAuditsBrandWithEveryPurchaseSource)
{
    signInWith();
    auto *details = make<StockAuditDetailsController>();
    server.answer(
        "custom/getCurrentStock",
        stockAnswer({stockGroup("iPhone 15",
                                {nowStock("u1", "SKU0001", false, 100, "2026-12-01"),
                                 nowStock("u2", "SKU0002", true, 100, "2026-12-01", "Blue", "c3")},
                                "Apple")}));
    details->openedWith({{QStringLiteral("useBrand"), QStringLiteral("b2")}});
    const auto sent = waitForRequests("custom/getCurrentStock");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json()["useBrandFilter"], "b2");
    // The filter names the stock status and the record status but no purchase source, so units of
    // every source are asked for.
    EXPECT_EQ(sent[0].json()["useWhere"].dump(),
              R"({"$and":[{"currentStatus":"inStock"},{"status":1}]})");
    EXPECT_EQ(details->tab(0)->title(), QStringLiteral("Current Stock @ Apple | All"));
    // This page's subtitles have no stray spaces.
    ASSERT_TRUE(QTest::qWaitFor([&] { return details->tab(0)->data()->count() == 1; }, 5000));
    // The list data counts model groups and the rows model counts lines: one group with two units
    // gives 1 and 3, with the units at rows 1 and 2.
    const StockRowsModel *rows = details->rows();
    ASSERT_EQ(rows->count(), 3) << "the header and its two units";
    EXPECT_EQ(rows->textsAt(1).value(QStringLiteral("subtitle")).toString(),
              QStringLiteral("Black"));
    // The second unit is a demo one, which adds the mark after its colour.
    EXPECT_EQ(rows->textsAt(2).value(QStringLiteral("subtitle")).toString(),
              QStringLiteral("Blue | DEMO"));

    // No brand in the arguments is the brand "null", which none matches: nothing is sent.
    server.clearRequests();
    // The same page is opened again, so the title must also lose the earlier brand and fall back
    // to "-".
    details->openedWith({{QStringLiteral("other"), 1}});
    EXPECT_TRUE(server.noRequestWithin(200ms, "custom/getCurrentStock"));
    EXPECT_EQ(details->tab(0)->title(), QStringLiteral("Current Stock @ - | All"));
    // No arguments at all: nothing is sent either.
    details->openedWith({});
    EXPECT_TRUE(server.noRequestWithin(200ms, "custom/getCurrentStock"));
}

} // namespace
