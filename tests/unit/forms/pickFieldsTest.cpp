/*
 * Exercises fields whose value is chosen more than typed: drop-downs, chips, the state pick and
 * dates, with the blank-value rule and the label, busy and reset signals beside them. Each form
 * test declares its fields in its own FormModel, fetches a FormField by key, drives it with calls
 * such as chooseIndex(), toggleChip() or pickDay(), and then compares what is shown with what is
 * held. The two can differ: a held value that is not among the options is kept but not shown. The
 * date tests also depend on AppClock, which their fixture fixes before each test and resets after
 * it.
 */
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/models/searchableDropDown.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/lockedFiles/utils/stateList.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// "back" is the value that is held and "front" the text that is shown. The tests below rely on the
// order: row 0 is IN, row 1 is EX.
const QVariantList priceFormats{
    backFrontMenuItem({{"back", "IN"}, {"front", "Price Including GST"}}),
    backFrontMenuItem({{"back", "EX"}, {"front", "Price Excluding GST"}})};

TEST(BackFrontMenuItem, ValueIsBackTextIsFront)
{
    // value<>() gives a default-constructed entry when the variant holds another type, so the id
    // check below also proves what backFrontMenuItem() wraps.
    const auto entry = priceFormats.at(1).value<SearchableDropDown>();
    EXPECT_EQ(entry.id, "EX");
    EXPECT_EQ(entry.mainValue, "Price Excluding GST");
    // The search text is the shown text in lower case.
    EXPECT_EQ(entry.searchValue, "price excluding gst");
    EXPECT_EQ(entry.subText, QString());
}

TEST(DropDown, ShowsTheOfferedTextAndHoldsTheValue)
{
    FormModel form;
    form.add(field("priceFormat", "Price Format", FieldKind::dropDown)
                 .options(priceFormats)
                 .withValue(QStringLiteral("EX")));
    FormField *f = form.field("priceFormat");
    EXPECT_EQ(f->pickedIndex(), 1);
    EXPECT_EQ(f->displayText(), "Price Excluding GST");
    EXPECT_EQ(f->placeholder(), "Select Price Format");
    // choices() gives each row as a map with the keys "id" and "text", whichever helper built the
    // option.
    EXPECT_EQ(f->choices().at(0).toMap().value("id"), "IN");
    EXPECT_EQ(f->choices().at(0).toMap().value("text"), "Price Including GST");

    // Attached after the declared start is in place, so it counts only the picks that follow.
    QSignalSpy changes(f, &FormField::valueChanged);
    f->chooseIndex(0);
    f->chooseIndex(7); // no such row
    // Only row 0 counts. Row 7 lies outside the two options, so it neither signals nor clears the
    // pick, and IN is still held afterwards.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(form.heldValuesJson().dump(), R"({"priceFormat":"IN"})");
}

TEST(DropDown, StartValueNotOfferedShowsNothingChosen)
{
    FormModel form;
    form.add(field("priceFormat", "Price Format", FieldKind::dropDown)
                 .options(priceFormats)
                 .withValue(QStringLiteral("XX")));
    FormField *f = form.field("priceFormat");
    EXPECT_EQ(f->pickedIndex(), -1);
    EXPECT_EQ(f->displayText(), QString());
    // hasValue() is false although "XX" is still kept underneath; that is why setOptions() alone
    // makes its text appear below, with no second setValue().
    EXPECT_FALSE(f->hasValue());
    // Offered later (a list that loads after the form opened): now it shows.
    f->setOptions(priceFormats + QVariantList{dropDownItem("XX", "Other")});
    EXPECT_EQ(f->displayText(), "Other");
}

// A drop-down declared to take only its options: a value that is none of them is no pick, so
// "required" refuses it; a picked option, or its value set by code, passes.
TEST(DropDown, OfferedOnlyRefusesAValueNotOffered)
{
    FormModel form;
    form.add(field("priceFormat", "Price Format", FieldKind::dropDown)
                 .options(priceFormats)
                 .withValue(QStringLiteral("IN"))
                 .required()
                 .offeredOnly());
    FormField *f = form.field("priceFormat");
    EXPECT_TRUE(f->validate());
    // "Price Excluding GST" is the text of an offered row, not its value, so it is refused like
    // the unknown "XX". Values set by code must be ids.
    for (const char *unoffered : {"XX", "Price Excluding GST", ""}) {
        SCOPED_TRACE(unoffered);
        f->setValue(QString::fromLatin1(unoffered));
        EXPECT_FALSE(f->validate());
        EXPECT_EQ(f->error(), "This is Required");
    }
    // A pick after a refused check must put the field right again. So must setValue() with an
    // offered id, as the last two lines show.
    f->chooseIndex(1);
    EXPECT_TRUE(f->validate());
    EXPECT_EQ(f->pickedId(), "EX");
    f->setValue(QStringLiteral("IN"));
    EXPECT_TRUE(f->validate());
}

// An option given as bare text serves as both value and shown text, so the start "Current" is
// found at row 1 and sent as it stands.
TEST(DropDown, PlainTextOptionsAreTheirOwnValue)
{
    FormModel form;
    form.add(field("bankType", "Account Type", FieldKind::dropDown)
                 .options({QStringLiteral("Saving"), QStringLiteral("Current")})
                 .withValue(QStringLiteral("Current")));
    EXPECT_EQ(form.field("bankType")->pickedIndex(), 1);
    EXPECT_EQ(form.heldValuesJson().dump(), R"({"bankType":"Current"})");
}

TEST(Chips, PickOrderKeptUnofferedIdsKeptAndNotDrawn)
{
    const QVariantList colours{dropDownItem("c1", "Black"), dropDownItem("c2", "Blue")};
    FormModel form;
    form.add(field("pcolors", "Colours", FieldKind::chips)
                 .options(colours)
                 .withValue(QStringList{"gone"}));
    FormField *f = form.field("pcolors");
    EXPECT_EQ(f->displayText(), QString()); // "gone" is not offered: no chip shows it
    QSignalSpy changes(f, &FormField::valueChanged);
    // The picks go from [gone] to [gone, c2] to [gone, c2, c1], and the second toggle of c2 takes
    // it out again, leaving [gone, c1]. The unoffered id keeps its place throughout, so editing
    // chips does not lose a value whose option has gone.
    f->toggleChip("c2");
    f->toggleChip("c1");
    // The outer parentheses are needed: the commas inside the braces would otherwise split the
    // macro's arguments.
    EXPECT_EQ(f->pickedIds(), (QStringList{"gone", "c2", "c1"}));
    f->toggleChip("c2");
    EXPECT_EQ(f->pickedIds(), (QStringList{"gone", "c1"}));
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(f->choices().size(), 2);
    EXPECT_EQ(form.heldValuesJson().dump(), R"({"pcolors":["gone","c1"]})");
    // An unoffered id does not fail the check here, because the field was not declared
    // offeredOnly().
    EXPECT_TRUE(f->validate());
}

TEST(Chips, RequiredNeedsOnePick)
{
    FormModel form;
    form.add(field("pcolors", "Colours", FieldKind::chips).required());
    // The check is run on the form, and the message must still land on the field that failed.
    EXPECT_FALSE(form.validate());
    EXPECT_EQ(form.field("pcolors")->error(), "This is Required");
}

struct BlankCase
{
    const char *name;
    QVariant value;
    bool missing;
};

class BlankRuleTest : public ::testing::TestWithParam<BlankCase>
{};

TEST_P(BlankRuleTest, AbsentEmptyOrNullWord)
{
    EXPECT_EQ(isMissingValue(GetParam().value), GetParam().missing);
    // Only text goes to isMissingText() as well, and there both functions must agree. An absent
    // value or the number 0 is left to isMissingValue(), because toString() would turn it into
    // text first.
    if (GetParam().value.typeId() == QMetaType::QString)
        EXPECT_EQ(isMissingText(GetParam().value.toString()), GetParam().missing);
}

// Only the exact lower-case word "null" counts as missing: "NULL" and a single blank are values
// like any other. The number 0 is a value too, so a zero is not mistaken for an empty field.
INSTANTIATE_TEST_SUITE_P(Values, BlankRuleTest,
                         ::testing::Values(BlankCase{"Absent", QVariant(), true},
                                           BlankCase{"Empty", QStringLiteral(""), true},
                                           BlankCase{"NullWord", QStringLiteral("null"), true},
                                           BlankCase{"NullCapitals", QStringLiteral("NULL"), false},
                                           BlankCase{"Blank", QStringLiteral(" "), false},
                                           BlankCase{"Text", QStringLiteral("a.jpg"), false},
                                           BlankCase{"Zero", QVariant(0), false}),
                         [](const auto &info) { return std::string(info.param.name); });

// With true as the second argument stateField() gives a required search pick over stateList(), so
// it fails its check until a state is chosen.
TEST(StateField, PickOfTheStateListInIndiaUnderTheGivenKey)
{
    FormModel form;
    form.add(stateField(QStringLiteral("memberState"), true));
    FormField *f = form.field("memberState");
    // Stops the test here if the key was not used as given, before the pointer is followed.
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->kind(), FieldKind::searchPick);
    EXPECT_EQ(f->label(), "State");
    EXPECT_EQ(f->placeholder(), "Select State");
    EXPECT_EQ(f->options().size(), stateList().size());
    EXPECT_FALSE(f->validate());
    EXPECT_EQ(f->error(), "This is Required");
    f->choose(QStringLiteral("Kerala"));
    EXPECT_EQ(f->displayText(), "Kerala");
    EXPECT_TRUE(f->validate());
}

TEST(StateField, RequiredTextElsewhereAndUnlistedStartCleared)
{
    FormModel abroad;
    abroad.add(stateField(QStringLiteral("state"), false));
    EXPECT_EQ(abroad.field("state")->kind(), FieldKind::text);
    EXPECT_TRUE(abroad.field("state")->isRequired());

    FormModel india;
    india.add(stateField(QStringLiteral("state"), true).withValue(QStringLiteral("Atlantis")));
    clearUnlistedValue(india.field("state"));
    // The cleared value is an empty text, not an absent QVariant; the two do not compare equal. A
    // listed state such as "Goa" passes through clearUnlistedValue() unchanged.
    EXPECT_EQ(india.field("state")->value(), QVariant(QString()));
    india.field("state")->setValue(QStringLiteral("Goa"));
    clearUnlistedValue(india.field("state"));
    EXPECT_EQ(india.field("state")->value(), QVariant(QStringLiteral("Goa")));
}

TEST(FieldSettings, LabelBusyAndFocusRequestAreSignalled)
{
    FormModel form;
    form.add(field("sku", "SKU"));
    FormField *f = form.field("sku");
    QSignalSpy labels(f, &FormField::labelChanged);
    QSignalSpy busy(f, &FormField::busyChanged);
    QSignalSpy focus(f, &FormField::focusRequested);
    f->setLabel(QStringLiteral("Scan SKU"));
    // Setting the same label again must not signal, hence one labelChanged for two calls. The
    // placeholder of this text field follows the label, without the "Select" that the pick fields
    // put in front.
    f->setLabel(QStringLiteral("Scan SKU"));
    f->setBusy(true);
    f->requestFocus();
    EXPECT_EQ(f->label(), "Scan SKU");
    EXPECT_EQ(f->placeholder(), "Scan SKU");
    EXPECT_EQ(labels.count(), 1);
    EXPECT_TRUE(f->busy());
    EXPECT_EQ(busy.count(), 1);
    EXPECT_EQ(focus.count(), 1);
}

// Pins today to 15 March 2024, so what the calendar opens on does not depend on the day the tests
// run. The clock is set through static calls and outlives the fixture object, so TearDown() has to
// reset it or later tests would see the fixed time.
class DateFieldTest : public ::testing::Test
{
protected:
    void SetUp() override { AppClock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 0))); }
    void TearDown() override { AppClock::reset(); }
};

TEST_F(DateFieldTest, OpensOnTheFieldsMonthOrTodaysByTheAppClock)
{
    FormModel form;
    form.add(field("invDate", "Date", FieldKind::date));
    form.add(field("dob", "Birthday", FieldKind::date).withValue(QStringLiteral("1990-07-04")));
    FormField *empty = form.field("invDate");
    EXPECT_EQ(empty->calendarYear(), 2024);
    EXPECT_EQ(empty->calendarMonth(), 2); // March, counted from 0
    EXPECT_TRUE(empty->isToday(2024, 2, 15));
    EXPECT_FALSE(empty->isToday(2024, 2, 16));
    FormField *dob = form.field("dob");
    EXPECT_EQ(dob->calendarYear(), 1990);
    EXPECT_EQ(dob->calendarMonth(), 6);
    // From July 1990, twelve steps back give July 1989, and seven forward from there cross the
    // year end to February 1990, which is month 1. openCalendar() then returns to the month of the
    // value, so paging alone has not changed the date.
    dob->stepCalendar(-12);
    EXPECT_EQ(dob->calendarYear(), 1989);
    dob->stepCalendar(7);
    EXPECT_EQ(dob->calendarYear(), 1990);
    EXPECT_EQ(dob->calendarMonth(), 1);
    dob->openCalendar();
    EXPECT_EQ(dob->calendarMonth(), 6);
}

TEST_F(DateFieldTest, BoundsRefuseDaysAndHoldTheCalendar)
{
    FormModel form;
    // QDate counts months from 1 and the field's own calls from 0: the bounds are 10 January and
    // 20 April, checked below as months 0 and 3. Both end days are allowed.
    form.add(field("warrantyDate", "Warranty", FieldKind::date)
                 .dateBounds(QDate(2024, 1, 10), QDate(2024, 4, 20)));
    FormField *f = form.field("warrantyDate");
    EXPECT_FALSE(f->dayAllowed(2024, 0, 9));
    EXPECT_TRUE(f->dayAllowed(2024, 0, 10));
    EXPECT_TRUE(f->dayAllowed(2024, 3, 20));
    EXPECT_FALSE(f->dayAllowed(2024, 3, 21));
    EXPECT_FALSE(f->dayAllowed(2024, 1, 30)); // no such day

    f->pickDay(2024, 4, 1); // May: after the last day
    // A refused day leaves the field empty; it is not moved to the nearest allowed day.
    EXPECT_FALSE(f->hasValue());
    f->pickDay(2024, 3, 2);
    // Held as year-month-day text, while the user sees the weekday and the day first.
    EXPECT_EQ(f->value(), QVariant(QStringLiteral("2024-04-02")));
    EXPECT_EQ(f->displayText(), "Tue, 02-04-2024");

    // A step past the bounds stops at the last or first month offered instead of being ignored, so
    // twelve forward lands on April 2024 and twelve back on January.
    f->stepCalendar(12);
    EXPECT_EQ(f->calendarYear(), 2024);
    EXPECT_EQ(f->calendarMonth(), 3); // April, the last month offered
    f->stepCalendar(-12);
    EXPECT_EQ(f->calendarMonth(), 0); // January, the first
}

TEST_F(DateFieldTest, RangeKeepsItsEndsInOrder)
{
    FormModel form;
    form.add(field("range", "Dates", FieldKind::dateRange));
    FormField *f = form.field("range");
    // The later day is picked first and the earlier one second, with the last argument telling the
    // two ends apart. The field has to swap them, so the range is held from 2 to 9 March.
    f->pickRangeDay(2024, 2, 9, false);
    f->pickRangeDay(2024, 2, 2, true);
    EXPECT_EQ(form.heldValuesJson().dump(), R"({"range":["2024-03-02","2024-03-09"]})");
}

TEST(FieldReset, RestoresTheStartSilently)
{
    FormModel form;
    form.add(field("name", "Name").withValue(QStringLiteral("Asha")).required());
    form.add(field("demo", "Demo", FieldKind::tickBox).withValue(false));
    form.field("name")->setValue(QString());
    // Makes the emptied required field carry a message, so that the reset has one to clear.
    form.field("name")->validate();
    form.field("demo")->setValue(true);
    // Both spies start after the edits and see only the reset. It must send no valueChanged, so
    // code listening for edits does not react, but exactly one displayChanged, so the screen is
    // redrawn.
    QSignalSpy nameChanges(form.field("name"), &FormField::valueChanged);
    QSignalSpy shown(form.field("name"), &FormField::displayChanged);
    form.reset();
    EXPECT_EQ(form.field("name")->text(), "Asha");
    EXPECT_EQ(form.field("name")->error(), QString());
    EXPECT_FALSE(form.field("demo")->isChecked());
    EXPECT_EQ(nameChanges.count(), 0);
    EXPECT_EQ(shown.count(), 1);
}

} // namespace
