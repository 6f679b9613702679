/*
 * Fixes which values a form gives out for a request body and which values it takes in from a
 * record. The HeldCase table puts one declared field into a fresh FormModel, optionally sets a
 * value, and compares the dumped heldValuesJson() with exact text, so key order and number
 * spelling (1100.0 against 1100) both count. The FillCase table runs the other way: a parsed
 * record goes through fillFrom() and the field's text() is compared. Between them, checkedNumber()
 * is tested as a reader that leaves no trace on the field, and multi-field forms settle order,
 * hidden fields and how valuesJson() differs from heldValuesJson().
 */
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

// The ids are text although they look like numbers, so a picked entry is held as "18" in quotes,
// and a record's number 18 has to be matched against the text "18".
const QVariantList gstChoices{dropDownItem(QStringLiteral("5"), QStringLiteral("5 %")),
                              dropDownItem(QStringLiteral("18"), QStringLiteral("18 %"))};
// The order matters to the chips rows: chips are shown in this order but held in the order they
// were picked.
const QVariantList colours{dropDownItem(QStringLiteral("c1"), QStringLiteral("Black")),
                           dropDownItem(QStringLiteral("c2"), QStringLiteral("Blue")),
                           dropDownItem(QStringLiteral("c3"), QStringLiteral("Gold"))};

// One field of each kind with the value it is given, and what the form holds for a body.
struct HeldCase
{
    const char *name;
    FieldSpec declaration;
    QVariant value; // set by code; invalid: left at the declared start
    // The whole body as compact JSON, not just the value, so a field that must be left out is
    // written as {}.
    const char *held;
};

class HeldValueTest : public ::testing::TestWithParam<HeldCase>
{};

TEST_P(HeldValueTest, BodyValueAsTheFormHoldsIt)
{
    FormModel form;
    form.add(GetParam().declaration);
    // A row's {} is an invalid QVariant and skips setValue(), which tests the start the
    // declaration gives. An empty QString would be valid and would be set.
    if (GetParam().value.isValid())
        form.fields().front()->setValue(GetParam().value);
    EXPECT_EQ(form.heldValuesJson().dump(), GetParam().held);
}

// Gives the text rows one shared declaration, so they differ only in the value set.
FieldSpec text(const char *key = "memberName")
{
    return field(QLatin1String(key), QStringLiteral("Name"));
}

// Text is held exactly as typed, blanks included, and "1100" stays text even in a number field
// unless the declaration asks for NumberSend::asNumber. With it, " 25 " becomes 25 and "1100" in a
// real field becomes 1100.0, while input that does not fit ("2.5" as a whole number, "nan" as a
// real one) stays the typed text instead of being rounded or lost. Picks give their id, chips keep
// even an id that is not offered, and uploads give no key. The last argument names each case, so
// row names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HeldValueTest,
    ::testing::Values(
        HeldCase{"TextAsTyped", text(), QStringLiteral(" Asha "), R"({"memberName":" Asha "})"},
        HeldCase{"TextNeverANumber", text(), QStringLiteral("1100"), R"({"memberName":"1100"})"},
        HeldCase{"TextNeverNull", text(), {}, R"({"memberName":""})"},
        HeldCase{"TextNullWord", text(), QStringLiteral("null"), R"({"memberName":"null"})"},
        HeldCase{"NumberKindStaysText", field("price", "Price", FieldKind::number),
                 QStringLiteral("1100.50"), R"({"price":"1100.50"})"},
        HeldCase{"WholeSentAsNumber",
                 field("useLimit", "Limit", FieldKind::number).wholeNumber(NumberSend::asNumber),
                 QStringLiteral(" 25 "), R"({"useLimit":25})"},
        HeldCase{"WholeRefusesAFraction",
                 field("useLimit", "Limit", FieldKind::number).wholeNumber(NumberSend::asNumber),
                 QStringLiteral("2.5"), R"({"useLimit":"2.5"})"},
        HeldCase{"RealSentAsNumber",
                 field("price", "Price", FieldKind::number).realNumber(NumberSend::asNumber),
                 QStringLiteral("1100"), R"({"price":1100.0})"},
        HeldCase{"RealSentAsText", field("price", "Price", FieldKind::number).realNumber(),
                 QStringLiteral("1100"), R"({"price":"1100"})"},
        HeldCase{"NumberThatIsNoneStaysText",
                 field("price", "Price", FieldKind::number).realNumber(NumberSend::asNumber),
                 QStringLiteral("nan"), R"({"price":"nan"})"},
        HeldCase{"PasswordAsTyped", field("staffPassword", "Password", FieldKind::password),
                 QStringLiteral("s3cret"), R"({"staffPassword":"s3cret"})"},
        HeldCase{"DropDownPickedEntry",
                 field("gstPercent", "GST %", FieldKind::dropDown).options(gstChoices),
                 gstChoices.at(1), R"({"gstPercent":"18"})"},
        HeldCase{"DropDownId",
                 field("gstPercent", "GST %", FieldKind::dropDown).options(gstChoices),
                 QStringLiteral("5"), R"({"gstPercent":"5"})"},
        HeldCase{"DropDownNothing",
                 field("gstPercent", "GST %", FieldKind::dropDown).options(gstChoices),
                 {},
                 R"({"gstPercent":""})"},
        HeldCase{"SearchPickEntry",
                 field("pcolor", "Colour", FieldKind::searchPick).options(colours), colours.at(2),
                 R"({"pcolor":"c3"})"},
        HeldCase{"TickBoxOff",
                 field("isDemo", "Demo", FieldKind::tickBox).withValue(false),
                 {},
                 R"({"isDemo":false})"},
        HeldCase{"SwitchOn", field("printLogo", "Logo", FieldKind::toggle), true,
                 R"({"printLogo":true})"},
        HeldCase{"ChipsInPickOrder", field("pcolors", "Colours", FieldKind::chips).options(colours),
                 QStringList{"c3", "c1", "gone"}, R"({"pcolors":["c3","c1","gone"]})"},
        HeldCase{"ChipsNone",
                 field("pcolors", "Colours", FieldKind::chips).options(colours),
                 {},
                 R"({"pcolors":[]})"},
        HeldCase{"DateDay", field("invDate", "Date", FieldKind::date), QStringLiteral("2024-03-05"),
                 R"({"invDate":"2024-03-05"})"},
        HeldCase{"DateRange", field("range", "Dates", FieldKind::dateRange),
                 QStringList{"2024-03-01", "2024-03-05"},
                 R"({"range":["2024-03-01","2024-03-05"]})"},
        HeldCase{"TypeAheadText", field("sku", "SKU", FieldKind::typeAhead).typeAheadFrom("X"),
                 QStringLiteral("35678"), R"({"sku":"35678"})"},
        HeldCase{"UploadLeftOut", field("profileImage", "Photo", FieldKind::imageUpload),
                 QStringLiteral("a.jpg"), R"({})"}),
    [](const auto &info) { return std::string(info.param.name); });

// The number totals read from a field: only a value that passes the field's checks; an
// invalid, blank or hidden one gives none (it counts as empty), and the field's message is
// left as it was.
TEST(CheckedNumber, OnlyValuesThatPassTheirChecks)
{
    struct Case
    {
        const char *name;
        FieldSpec declaration;
        QVariant value;
        // Empty means no number at all, which is kept apart from a real 0.
        std::optional<double> number;
    };
    // moneyField() refuses "-5" while a plain number() field accepts it and gives -5.0. " 17 "
    // gives 17.0, so blanks around the digits do not matter. "5 units" passes in a field without a
    // number check, yet still gives no number, so passing the checks is not enough by itself. The
    // hidden row holds a good "12" to show that hiding alone takes the number away.
    const Case cases[] = {
        {"amount", moneyField("invDiscount", "Discount"), QStringLiteral("12.5"), 12.5},
        {"amountPadded", moneyField("invDiscount", "Discount"), QStringLiteral(" 17 "), 17.0},
        {"amountWithLetters", moneyField("invDiscount", "Discount"), QStringLiteral("12a"), {}},
        {"negativeAmount", moneyField("invDiscount", "Discount"), QStringLiteral("-5"), {}},
        {"notANumber", moneyField("invDiscount", "Discount"), QStringLiteral("nan"), {}},
        {"emptyRequired", moneyField("invDiscount", "Discount"), QString(), {}},
        {"emptyOptional", field("credit", "Credit").number(), QString(), {}},
        {"uncheckedText", field("note", "Note"), QStringLiteral("5 units"), {}},
        {"negativeNumber", field("change", "Change").number(), QStringLiteral("-5"), -5.0},
        {"hidden", moneyField("invDiscount", "Discount").hidden(), QStringLiteral("12"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each row, because several rows use the same key and checkedNumber() looks
        // the field up by key.
        FormModel form;
        form.add(c.declaration);
        FormField *f = form.fields().front();
        f->setValue(c.value);
        EXPECT_EQ(form.checkedNumber(f->key()), c.number);
        // This matters for refused input such as "12a": unlike validate(), reading the number must
        // not put a message under a field the user may still be typing in.
        EXPECT_EQ(f->error(), QString()) << "no message from reading it";
    }
    FormModel form;
    // An unknown key is answered like an empty field, so a total can ask for a field the form does
    // not have.
    EXPECT_EQ(form.checkedNumber(QStringLiteral("absent")), std::nullopt);
}

// Held values come out in the order the fields were added: b, then a from inside the group, then
// d. The hidden c and the upload give no key, while the untouched tick box gives false and the
// untouched drop-down gives an empty text.
TEST(HeldValues, ShownFieldsInFieldOrderHiddenOnesLeftOut)
{
    FormModel form;
    form.add(field("b", "B"));
    // The group leaves no level of its own in the JSON: "a" stands beside "b", not inside a "Card"
    // object.
    form.add(group("Card", {field("a", "A", FieldKind::tickBox), field("c", "C").hidden()}));
    form.add(field("profileImage", "Photo", FieldKind::imageUpload));
    form.add(field("d", "D", FieldKind::dropDown).options(gstChoices));
    form.field("b")->setValue(QStringLiteral("x"));
    EXPECT_EQ(form.heldValuesJson().dump(), R"({"b":"x","a":false,"d":""})");
}

// Sets the two outputs side by side for the same form. valuesJson() turns the typed "25" into the
// number 25, drops the empty optional remarks and sends null for the empty required name;
// heldValuesJson() keeps all three keys and their text. Code that builds a body from one cannot be
// switched to the other without changing what is sent.
TEST(HeldValues, ValuesJsonKeepsItsOwnRules)
{
    FormModel form;
    form.add(field("price", "Price", FieldKind::number));
    form.add(field("remarks", "Remarks"));
    form.add(field("name", "Name").required());
    form.field("price")->setValue(QStringLiteral("25"));
    EXPECT_EQ(form.valuesJson().dump(), R"({"price":25,"name":null})");
    EXPECT_EQ(form.heldValuesJson().dump(), R"({"price":"25","remarks":"","name":""})");
}

// A record's value as a field of each declaration shows it after fillFrom.
struct FillCase
{
    const char *name;
    FieldSpec declaration;
    const char *record; // {"v": ...}
    // What text() returns, which for a pick is the option's text and not its id: the record value
    // 18 is shown as "18 %".
    QString shown;
};

class FillTest : public ::testing::TestWithParam<FillCase>
{};

TEST_P(FillTest, RecordValueAsTheFieldShowsIt)
{
    FormModel form;
    // GetParam() is const, so the declaration is copied before its key is set to "v", the key used
    // in each record.
    FieldSpec declaration = GetParam().declaration;
    declaration.key = QStringLiteral("v");
    form.add(declaration);
    // Attached after add() and before fillFrom(), so it counts only the signals of the fill.
    QSignalSpy changes(form.fields().front(), &FormField::valueChanged);
    form.fillFrom(Json::parse(GetParam().record));
    EXPECT_EQ(form.fields().front()->text(), GetParam().shown);
    // An upper bound, because a fill may leave the value as it was; what it rules out is
    // announcing one fill twice.
    EXPECT_LE(changes.count(), 1);
}

// A real number keeps its decimal part, so 1180.0 shows "1180.0", and 1.5e7 is written out without
// an exponent. A declared kind wins over the record's spelling: 0 in a realNumber() field shows
// "0.0", and 5.0 in a wholeNumber() field shows "5". Picks accept a bare id or a record with
// "_id", and a value that is not offered shows nothing. The chips record lists c3 before c1 but
// reads "Black, Gold", which is the order of the options. A date field shows only the day of a
// timestamp.
INSTANTIATE_TEST_SUITE_P(
    Records, FillTest,
    ::testing::Values(
        FillCase{"RealZero", field("", "Price", FieldKind::number), R"({"v":0.0})", "0.0"},
        FillCase{"RealWhole", field("", "Price", FieldKind::number), R"({"v":1180.0})", "1180.0"},
        FillCase{"RealLarge", field("", "Price", FieldKind::number), R"({"v":1.5e7})",
                 "15000000.0"},
        FillCase{"RealFraction", field("", "Price", FieldKind::number), R"({"v":0.1})", "0.1"},
        FillCase{"Whole", field("", "Qty", FieldKind::number), R"({"v":5})", "5"},
        FillCase{"DeclaredRealGivenWhole", field("", "Price", FieldKind::number).realNumber(),
                 R"({"v":0})", "0.0"},
        FillCase{"DeclaredWholeGivenReal", field("", "Qty", FieldKind::number).wholeNumber(),
                 R"({"v":5.0})", "5"},
        FillCase{"Text", field("", "Name"), R"({"v":"Asha"})", "Asha"},
        FillCase{"NestedRecordInAPick", field("", "Colour", FieldKind::searchPick).options(colours),
                 R"({"v":{"_id":"c2","valueName":"Blue"}})", "Blue"},
        FillCase{"NumberInAPick", field("", "GST %", FieldKind::dropDown).options(gstChoices),
                 R"({"v":18})", "18 %"},
        FillCase{"PickNotOffered", field("", "GST %", FieldKind::dropDown).options(gstChoices),
                 R"({"v":"12"})", ""},
        FillCase{"ChipsRecords", field("", "Colours", FieldKind::chips).options(colours),
                 R"({"v":[{"_id":"c3"},"c1"]})", "Black, Gold"},
        FillCase{"DateOfATimestamp", field("", "Date", FieldKind::date),
                 R"({"v":"2024-03-05T00:00:00.000Z"})", "Tue, 05-03-2024"},
        FillCase{"TypeAhead", field("", "SKU", FieldKind::typeAhead).typeAheadFrom("X"),
                 R"({"v":"356789"})", "356789"}),
    [](const auto &info) { return std::string(info.param.name); });

// The record has the very key of the field, so an ordinary fill would show "hash". The field must
// stay empty, otherwise saving the form could send the stored value back as if it had been typed.
TEST(FillFrom, SecretKeysNeverReachTheForm)
{
    FormModel form;
    form.add(field("staffPassword", "Password", FieldKind::password));
    form.fillFrom(Json{{"staffPassword", "hash"}});
    EXPECT_EQ(form.field("staffPassword")->text(), QString());
}

} // namespace
