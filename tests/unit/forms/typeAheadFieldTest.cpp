/*
 * Follows a type-ahead field from keystroke to pick against a scripted server. typed() changes the
 * text and, once typing pauses and the text is long enough, one POST to common/typeData goes out;
 * the answer fills suggestions(), and pickSuggestion() or pickByEnter() then sets text and value
 * together with one valueChanged. Text and value are separate states, and many checks here are
 * about which of them a step may touch. Answers have to be scripted before the typing that
 * triggers them. What must happen is polled for with a time limit, and what must not happen is
 * given a fixed wait.
 */
#include "formsFixture.h"

#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Builds an answer in the shape the field reads: the suggestions are a plain list of texts under
// "data".
ScriptedAnswer suggestions(std::vector<std::string> texts)
{
    return ScriptedAnswer::fromJson(Json{{"message", "Type Data"}, {"data", texts}});
}

// Tests get a new fixture object each, so the form and its fields start fresh. The form is a
// member because the helpers hand out pointers to fields fetched from it, which are used after the
// helper has returned.
class TypeAheadFieldTest : public FormsTest
{
protected:
    // The key does double duty: "memberCity" is also sent as the "textId" and as the name in the
    // search condition. The default minimum of 1 means any typed text is looked up.
    FormField *cityField(int minimumChars = 1)
    {
        form.add(field("memberCity", "City", FieldKind::typeAhead)
                     .typeAheadFrom(QStringLiteral("MemberInfo"), minimumChars));
        return form.field("memberCity");
    }
    // The unit look-up of the sale item form: its own "textId" and conditions.
    FormField *skuField()
    {
        form.add(field("skuHelp", "Search SKU", FieldKind::typeAhead)
                     .typeAhead(
                         {"sku", "PurchaseStock", 6, 300, [](const QString &text) {
                              // The braces decide the JSON shape: nlohmann makes an object of a
                              // list whose elements are all pairs starting with a text, and an
                              // array otherwise. "$and" must come out as an array of three
                              // objects, so a pair of braces more or less changes the query.
                              return Json{
                                  {"$and",
                                   {{{"sku", {{"$regex", text.toStdString()}, {"$options", "i"}}}},
                                    {{"currentStatus", "inStock"}},
                                    {{"status", 1}}}}};
                          }}));
        return form.field("skuHelp");
    }
    // Types the text one character more at a time, as a person does, without pausing.
    void typeQuickly(FormField *f, const QString &text)
    {
        // Sends "P", then "PU", and so on. Running the event loop between keys gives a look-up
        // wrongly started by a single keystroke the chance to show itself.
        for (qsizetype n = 1; n <= text.size(); ++n) {
            f->typed(text.left(n));
            QCoreApplication::processEvents();
        }
    }
    bool waitForSuggestions(FormField *f, const QStringList &expected)
    {
        // Compares the whole list, order included, and keeps the event loop running meanwhile,
        // without which the answer could not arrive.
        return QTest::qWaitFor([&] { return f->suggestions() == expected; }, 5000);
    }

    FormModel form;
};

TEST_F(TypeAheadFieldTest, AsksOnceTypingPausesWithTheTypeDataBody)
{
    server.answer("common/typeData", suggestions({"Pune", "Punjab"}));
    FormField *f = cityField();
    QSignalSpy changes(f, &FormField::valueChanged);
    QElapsedTimer sinceLastKey;
    typeQuickly(f, QStringLiteral("PU"));
    // Started after the last key, so the time measured is the pause alone. The limit of 250 ms
    // below leaves some room for timer tolerance.
    sinceLastKey.start();
    EXPECT_EQ(server.requestCount(), 0u); // still typing

    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_GE(sinceLastKey.elapsed(), 250); // the pause, not a keystroke, sent it
    ASSERT_TRUE(waitForSuggestions(f, {"Pune", "Punjab"}));
    QTest::qWait(400); // room for a second look-up that must not come
    EXPECT_EQ(server.requestCount(), 1u);

    const RecordedRequest sent = server.lastRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.command, "common/typeData");
    // The condition has the text in lower case, "pu", while the field goes on showing "PU" as
    // typed. The exact text also fixes the order of the keys in the body.
    EXPECT_EQ(sent.body, R"({"textId":"memberCity","useModel":"MemberInfo",)"
                         R"("useWhere":{"memberCity":{"$regex":"pu","$options":"i"}},)"
                         R"("useMessage":"Type Data"})");
    // Typing changed the text only.
    EXPECT_EQ(f->text(), "PU");
    // Until something is picked the value stays absent, which is not the same as an empty text.
    EXPECT_FALSE(f->value().isValid());
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(TypeAheadFieldTest, NothingAskedUnderTheMinimumLength)
{
    server.answer("common/typeData", suggestions({"356789"}));
    FormField *f = skuField();
    // Five characters, one short of the minimum of six. The sixth, typed below, is enough to send
    // the look-up.
    typeQuickly(f, QStringLiteral("35678"));
    QTest::qWait(600); // room for a look-up that must not come
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_TRUE(f->suggestions().isEmpty());

    f->typed(QStringLiteral("356789"));
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.lastRequest().body,
              R"({"textId":"sku","useModel":"PurchaseStock","useWhere":{"$and":[)"
              R"({"sku":{"$regex":"356789","$options":"i"}},{"currentStatus":"inStock"},)"
              R"({"status":1}]},"useMessage":"Type Data"})");
    ASSERT_TRUE(waitForSuggestions(f, {"356789"}));

    // Back under the minimum: the suggestions go and nothing more is asked.
    f->typed(QStringLiteral("3567"));
    // Checked without letting the event loop run, so the suggestions have to go within typed()
    // itself.
    EXPECT_TRUE(f->suggestions().isEmpty());
    QTest::qWait(500); // room for a look-up that must not come
    EXPECT_EQ(server.requestCount(), 1u);
}

// The condition function receives the text already in lower case and with its regex signs escaped,
// so it can put it straight into "$regex". Without the escapes "." would match any character and
// "(1)" would be read as a group, so the search would not be for the text typed.
TEST_F(TypeAheadFieldTest, ConditionsGetTheLowerCasedEscapedText)
{
    server.answer("common/typeData", suggestions({}));
    FormField *f = skuField();
    f->typed(QStringLiteral("AB.C(1)*"));
    ASSERT_TRUE(server.waitForRequests(1));
    const Json where = server.lastRequest().json()["useWhere"];
    EXPECT_EQ(where["$and"][0]["sku"]["$regex"], R"(ab\.c\(1\)\*)");
}

TEST_F(TypeAheadFieldTest, OnlyTheNewestAnswerFillsTheSuggestions)
{
    // The answers are used in order: the first request gets the one that takes 900 ms, the second
    // gets its answer at once, so they arrive in reverse.
    server.answerOnce("common/typeData", suggestions({"Pune"}).after(900ms));
    server.answerOnce("common/typeData", suggestions({"Punjab"}));
    FormField *f = cityField();
    f->typed(QStringLiteral("pu"));
    // The first request has to be out before more is typed; otherwise the new key would only
    // restart the pause and there would be no older answer to drop.
    ASSERT_TRUE(server.waitForRequests(1));
    f->typed(QStringLiteral("pun"));
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(waitForSuggestions(f, {"Punjab"}));
    QTest::qWait(1200); // the older answer comes in meanwhile
    EXPECT_EQ(f->suggestions(), (QStringList{"Punjab"}));
}

TEST_F(TypeAheadFieldTest, PickSetsTextAndValueWithOneChange)
{
    server.answer("common/typeData", suggestions({"Pune", "Punjab"}));
    FormField *f = cityField();
    f->typed(QStringLiteral("pu"));
    ASSERT_TRUE(waitForSuggestions(f, {"Pune", "Punjab"}));
    QSignalSpy changes(f, &FormField::valueChanged);
    f->pickSuggestion(QStringLiteral("Punjab"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(f->text(), "Punjab");
    EXPECT_EQ(f->value(), QVariant(QStringLiteral("Punjab")));
    EXPECT_TRUE(f->suggestions().isEmpty());
    EXPECT_EQ(form.heldValuesJson().dump(), R"({"memberCity":"Punjab"})");

    // Typing on changes the text, not the value.
    f->typed(QStringLiteral("Punjab 1"));
    // The value stays at the last pick, yet the body below holds "Punjab 1": for this field
    // heldValuesJson() follows the text. Code that needs the picked entry has to read value().
    EXPECT_EQ(f->value(), QVariant(QStringLiteral("Punjab")));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(form.heldValuesJson().dump(), R"({"memberCity":"Punjab 1"})");
}

// A pick ends the look-up still under way. Without that, the answer due after 600 ms would open
// the suggestions again over a field already filled. "Pimpri" is in no answer, so pickSuggestion()
// does not require an offered text.
TEST_F(TypeAheadFieldTest, AnswerToTextBeforeAPickIsDropped)
{
    server.answer("common/typeData", suggestions({"Pune"}).after(600ms));
    FormField *f = cityField();
    f->typed(QStringLiteral("pu"));
    ASSERT_TRUE(server.waitForRequests(1));
    f->pickSuggestion(QStringLiteral("Pimpri"));
    QTest::qWait(900); // the late answer comes in meanwhile
    EXPECT_TRUE(f->suggestions().isEmpty());
    EXPECT_EQ(f->text(), "Pimpri");
}

TEST_F(TypeAheadFieldTest, FillByCodeChangesOnceAndResetIsSilent)
{
    FormField *f = cityField();
    QSignalSpy changes(f, &FormField::valueChanged);
    QSignalSpy texts(f, &FormField::textChanged);
    f->setValue(QStringLiteral("Nashik"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(f->text(), "Nashik");

    // Three characters are above the minimum, so this starts the pause before a look-up. reset()
    // comes at once and has to cancel it as well as restore the text.
    f->typed(QStringLiteral("Nas"));
    f->reset();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(f->text(), QString());
    EXPECT_FALSE(f->value().isValid());
    // One for setValue(), one for typed() and one for reset(). The reset is silent only for
    // valueChanged; the input box must still be told to show the old text.
    EXPECT_GE(texts.count(), 3); // the input follows each
    QTest::qWait(500);
    EXPECT_EQ(server.requestCount(), 0u); // the pending look-up went with the reset
}

TEST_F(TypeAheadFieldTest, RequiredCheckReadsTheTypedText)
{
    form.add(field("memberName", "Name", FieldKind::typeAhead)
                 .typeAheadFrom(QStringLiteral("MemberInfo"), 3)
                 .required());
    FormField *f = form.field("memberName");
    EXPECT_FALSE(f->validate());
    f->typed(QStringLiteral("Ra"));
    // "Ra" is shorter than the minimum of 3 but passes: that number decides when to ask the
    // server, not what is valid.
    EXPECT_TRUE(f->validate());
}

TEST_F(TypeAheadFieldTest, ChecksOnTheValueRefuseAnUnpickedText)
{
    TypeAheadSpec lookup{QStringLiteral("sku"), QStringLiteral("PurchaseStock"), 6};
    // Turns the checks from the typed text to the picked value. The full "356789" therefore counts
    // as empty while it is only typed, the picked "35678" fails the minimum length with five
    // characters, and only the picked "356789" passes. reset() takes the value away, so the
    // required check fails again.
    lookup.checksValue = true;
    form.add(field("skuHelp", "Search SKU", FieldKind::typeAhead)
                 .typeAhead(lookup)
                 .required()
                 .minLength(6, QStringLiteral("Invalid SKU")));
    FormField *f = form.field("skuHelp");
    f->typed(QStringLiteral("356789"));
    EXPECT_FALSE(f->validate());
    EXPECT_EQ(f->error(), QStringLiteral("This is Required"));
    f->pickSuggestion(QStringLiteral("35678"));
    EXPECT_FALSE(f->validate());
    EXPECT_EQ(f->error(), QStringLiteral("Invalid SKU"));
    f->pickSuggestion(QStringLiteral("356789"));
    EXPECT_TRUE(f->validate());
    f->reset();
    EXPECT_FALSE(f->validate());
}

// Enter in a type-ahead box: the highlighted row, else the one suggestion that is the typed
// text (case aside), else nothing; suggestions still to come are asked at once and waited for.
struct EnterCase
{
    const char *name;
    std::vector<std::string> offered;
    const char *typed;
    // Row counted from 0, or -1 when no row is highlighted.
    int highlighted;
    bool waitsForSuggestions; // Enter before the pause's look-up was sent
    const char *picked;       // "" for none
};

// Adds only the parameter interface, because the base is already a gtest fixture; TestWithParam
// would bring in a second Test base.
class TypeAheadEnterTest : public TypeAheadFieldTest,
                           public ::testing::WithParamInterface<EnterCase>
{};

TEST_P(TypeAheadEnterTest, EnterPicks)
{
    const EnterCase &c = GetParam();
    server.answer("common/typeData", suggestions(c.offered));
    // With a minimum of 3, the shortest text in the table, "pun", is just long enough to be looked
    // up.
    FormField *f = cityField(3);
    QSignalSpy changes(f, &FormField::valueChanged);
    typeQuickly(f, QString::fromLatin1(c.typed));
    // The other rows skip this wait, so Enter falls into the pause, before the look-up has gone
    // out.
    if (!c.waitsForSuggestions) {
        QStringList offered;
        for (const std::string &text : c.offered)
            offered << QString::fromStdString(text);
        ASSERT_TRUE(waitForSuggestions(f, offered));
    }
    f->pickByEnter(c.highlighted);
    f->pickByEnter(c.highlighted); // a second Enter changes nothing more
    ASSERT_TRUE(server.waitForRequests(1));
    // A pick ends the wait as soon as it is signalled. Where none is expected, the full 400 ms
    // must pass without a signal.
    if (*c.picked != '\0')
        ASSERT_TRUE(QTest::qWaitFor([&] { return changes.count() > 0; }, 3000));
    else
        EXPECT_FALSE(QTest::qWaitFor([&] { return changes.count() > 0; }, 400));
    EXPECT_EQ(changes.count(), *c.picked != '\0' ? 1 : 0);
    // An absent value converts to an empty text, so the rows without a pick can be compared the
    // same way.
    EXPECT_EQ(f->value().toString().toStdString(), c.picked);
    EXPECT_EQ(server.requestCount(), 1u) << "Enter asks no look-up of its own";
}

// "pune" picks "Pune" and not "Punebad", because the whole text has to match. With both "Pune" and
// "PUNE" offered, two rows match when case is ignored, so neither is taken. A part such as "pun"
// picks nothing even when "Pune" is the only suggestion, but a highlighted row is taken whatever
// was typed: row 1 gives "Punjab".
INSTANTIATE_TEST_SUITE_P(
    Cases, TypeAheadEnterTest,
    ::testing::Values(EnterCase{"Highlighted", {"Pune", "Punjab"}, "pun", 1, false, "Punjab"},
                      EnterCase{"ExactOne", {"Pune", "Punebad"}, "pune", -1, false, "Pune"},
                      EnterCase{
                          "ExactBeforeTheAnswer", {"Pune", "Punebad"}, "Pune", -1, true, "Pune"},
                      EnterCase{"OnlyAPart", {"Pune", "Punjab"}, "pun", -1, false, ""},
                      EnterCase{"TwoAlike", {"Pune", "PUNE"}, "pune", -1, false, ""},
                      EnterCase{"PartBeforeTheAnswer", {"Pune"}, "pun", -1, true, ""}),
    [](const ::testing::TestParamInfo<EnterCase> &info) { return std::string(info.param.name); });

} // namespace
