/*
 * Drives the print controller against the scripted server: open() hands it the bill's arguments,
 * load() runs one fetch to its end, and the tests then look at the request body, the kept PDF, the
 * banners and the loading flag. The arguments must come first, because without them nothing is
 * sent. Loading, toggling and emailing share the one "share/getPdf" command, so a test that mixes
 * them scripts its answers in the order the requests will arrive.
 */
#include "mediaFixture.h"
#include "pdfFixture.h"

#include "app/dynamicFiles/print/controllers/printController.h"

#include <QFile>
#include <QPdfDocument>

namespace {
const std::string getPdf = "share/getPdf";

QVariantMap billArguments(const QString &kind)
{
    // Inserted out of order: the body keeps its own order whatever the map holds.
    return {{"useEmail", "buyer@example.in"}, {"selectedType", kind}, {"selectedId", "65f0a1"}};
}

// Gives -1 unless the file loads as a readable PDF, so a missing or damaged file can't match an
// expected page count.
int pageCountOf(const QUrl &source)
{
    QPdfDocument document;
    document.load(source.toLocalFile());
    return document.status() == QPdfDocument::Status::Ready ? document.pageCount() : -1;
}
} // namespace

class PrintControllerTest : public MediaTest
{
protected:
    void open(const QVariantMap &arguments) { controller.onInit(arguments); }
    bool load() { return waitForTask(controller.layoutHelper()); }

    PrintController controller;
};

struct KindCase
{
    const char *name;
    QString kind;
    bool billKind;
};

class PrintKindTest : public PrintControllerTest, public ::testing::WithParamInterface<KindCase>
{};

TEST_P(PrintKindTest, AsksForThePdfWithTheArgumentsAndFlags)
{
    server.answer(getPdf, ScriptedAnswer::fromJson(pdfAnswer(onePagePdf())));
    open(billArguments(GetParam().kind));
    // The flag is already up after onInit, before a request has gone out; the fetch is what lowers
    // it.
    EXPECT_TRUE(controller.isLoading());

    ASSERT_TRUE(load());

    const RecordedRequest sent = server.lastRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/kovanta/_api/share/getPdf");
    // Compared as text, so the order of the keys counts too: the three arguments first, then the
    // two flags, both true until toggled.
    EXPECT_EQ(
        sent.body,
        R"({"selectedId":"65f0a1","selectedType":")" + GetParam().kind.toStdString() +
            R"(","useEmail":"buyer@example.in","originalInvoice":true,"showPrintHeader":true})");
    EXPECT_FALSE(controller.isLoading());
    EXPECT_EQ(controller.pdfFileName(), GetParam().kind + ".pdf");
    // The kind decides which actions are offered, not what is sent: purchase_invoice has no
    // "originalCopy" action, yet its request still carries originalInvoice.
    EXPECT_EQ(controller.isBillKind(), GetParam().billKind);
    const QStringList actions =
        GetParam().billKind ? QStringList{"email", "originalCopy"} : QStringList{"email"};
    EXPECT_EQ(controller.previewActions(), actions);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrintKindTest,
                         ::testing::Values(KindCase{"Sale", "sale_invoice", true},
                                           KindCase{"OtherSale", "other_sale", true},
                                           KindCase{"OtherKind", "purchase_invoice", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PrintControllerTest, ShowsTheAnswersPdf)
{
    // Built once and kept, because QPdfWriter stamps the creation time into the file and a second
    // call could give other bytes.
    const QByteArray pdf = onePagePdf();
    server.answer(getPdf, ScriptedAnswer::fromJson(pdfAnswer(pdf)));
    open(billArguments("sale_invoice"));

    ASSERT_TRUE(load());

    EXPECT_EQ(controller.generatePdf(), pdf);
    EXPECT_EQ(pageCountOf(controller.pdfSource()), 1);
}

TEST_F(PrintControllerTest, FlagsFlipAndReload)
{
    server.answer(getPdf, ScriptedAnswer::fromJson(pdfAnswer(onePagePdf())));
    open(billArguments("sale_invoice"));

    controller.toggleOriginal();
    // A toggle starts its own fetch and returns no task to wait on, so the test watches the server
    // and then the loading flag.
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.isLoading(); }, 5000));
    controller.toggleHeader();
    // Waiting for the second request first keeps the idle state left by the first reload from
    // being taken for the end of this one.
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.isLoading(); }, 5000));

    // Flags carry over between fetches: the first toggle sends original false with header true,
    // and the second changes the header alone.
    EXPECT_EQ(server.requests()[0].json()["originalInvoice"], false);
    EXPECT_EQ(server.requests()[0].json()["showPrintHeader"], true);
    EXPECT_EQ(server.requests()[1].json()["showPrintHeader"], false);
    EXPECT_EQ(controller.headerToolTip(), "Show Header Data");
}

TEST_F(PrintControllerTest, EmailSendsTheCopyFlagAndNoHeaderFlag)
{
    server.answer(getPdf, ScriptedAnswer::fromJson(pdfAnswer(onePagePdf())));
    open(billArguments("other_sale"));
    ASSERT_TRUE(load());
    // The reload after the toggle gets the same scripted bytes, so this copy still stands for the
    // shown PDF at the end of the test.
    const QByteArray shown = controller.generatePdf();
    controller.toggleOriginal();
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.isLoading(); }, 5000));
    // The load and the toggle made two requests; clearing them and the banners leaves just the
    // email's traffic to check. The new answer carries no PDF, so the email must not replace the
    // one on display.
    server.clearRequests();
    banners.clear();
    server.answer(getPdf, ScriptedAnswer::json(R"({"message":"Mail sent"})"));

    ASSERT_TRUE(waitForTask(controller.emailPdf("owner@shop.in")));

    EXPECT_EQ(server.lastRequest().body,
              R"({"selectedId":"65f0a1","selectedType":"other_sale","useEmail":"buyer@example.in",)"
              R"("useThisEmail":"owner@shop.in","sendEmail":true,"originalInvoice":false})");
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"success", "Email Sent"}}));
    EXPECT_FALSE(controller.isLoading());
    EXPECT_EQ(controller.generatePdf(), shown);
}

struct EmailCheckCase
{
    const char *name;
    QString text;
    QString message;
};

class PrintEmailCheckTest : public PrintControllerTest,
                            public ::testing::WithParamInterface<EmailCheckCase>
{};

TEST_P(PrintEmailCheckTest, AnInvalidAddressSendsNothing)
{
    open(billArguments("sale_invoice"));
    EXPECT_EQ(controller.emailError(GetParam().text), GetParam().message);
    // The refusal is returned at once, with no task to wait for. open() sends nothing by itself,
    // so the count below stays at zero only if sendEmail sent nothing either.
    EXPECT_FALSE(controller.sendEmail(GetParam().text));
    QTest::qWait(50); // room for a request that must not come
    EXPECT_EQ(server.requestCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Addresses, PrintEmailCheckTest,
                         ::testing::Values(EmailCheckCase{"Empty", "", "This is Required"},
                                           EmailCheckCase{
                                               "NoDomain", "owner@",
                                               "This field requires a valid email address."}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PrintControllerTest, AFailedEmailClearsTheSpinnerWithoutEmailSent)
{
    server.answer(getPdf, ScriptedAnswer::error(500, "Mail server down"));
    open(billArguments("sale_invoice"));

    // No load runs first, so the flag raised by open() is still up and the failed email itself has
    // to lower it.
    ASSERT_TRUE(waitForTask(controller.emailPdf("owner@shop.in")));

    EXPECT_FALSE(controller.isLoading());
    // The whole list is compared, so an "Email Sent" banner beside the error would fail the test.
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"error", "Mail server down"}}));
}

struct LoadFailureCase
{
    const char *name;
    ScriptedAnswer answer;
    Banner banner;
};

class PrintLoadFailureTest : public PrintControllerTest,
                             public ::testing::WithParamInterface<LoadFailureCase>
{};

TEST_P(PrintLoadFailureTest, ClearsTheSpinnerAndKeepsTheShownPdf)
{
    const QByteArray pdf = onePagePdf();
    // The first load uses up this answer and the second gets the failing one, so there is a shown
    // PDF to lose.
    server.answerOnce(getPdf, ScriptedAnswer::fromJson(pdfAnswer(pdf)));
    server.answer(getPdf, GetParam().answer);
    open(billArguments("sale_invoice"));
    ASSERT_TRUE(load());
    const QUrl shownSource = controller.pdfSource();

    ASSERT_TRUE(load());

    EXPECT_FALSE(controller.isLoading());
    EXPECT_EQ(controller.generatePdf(), pdf);
    EXPECT_EQ(controller.pdfSource(), shownSource);
    // The address staying the same isn't enough: the file behind it must still open, which fails
    // if a bad answer overwrote or removed it.
    EXPECT_EQ(pageCountOf(shownSource), 1);
    EXPECT_EQ(banners.shown(), std::vector<Banner>{GetParam().banner});
}

// A server error shows the server's own message, while an answer of the wrong shape shows a fixed
// one. In [37,300] the first value fits a byte but 300 is above 255; cut down to a byte it would
// become 44, so the answer is refused instead.
INSTANTIATE_TEST_SUITE_P(
    Answers, PrintLoadFailureTest,
    ::testing::Values(
        LoadFailureCase{
            "ServerError", ScriptedAnswer::error(500, "No such bill"), {"error", "No such bill"}},
        LoadFailureCase{"ByteOutOfRange",
                        ScriptedAnswer::json(
                            R"({"data":{"pdfServerBuffer":{"type":"Buffer","data":[37,300]}}})"),
                        {"error", "Could not read the server's answer"}},
        LoadFailureCase{"NoBuffer",
                        ScriptedAnswer::json(R"({"data":{}})"),
                        {"error", "Could not read the server's answer"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Tries each way to start a request: onReady, a direct load and an email. The load must still
// finish and leave the flag down, or the page would spin forever.
TEST_F(PrintControllerTest, OpenedWithoutArgumentsSendsNothing)
{
    open({});
    controller.onReady();
    ASSERT_TRUE(load());
    // The address is well formed, so it is the empty arguments that make this return false.
    EXPECT_FALSE(controller.sendEmail("owner@shop.in"));
    QTest::qWait(50); // room for a request that must not come

    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(controller.isLoading());
}
