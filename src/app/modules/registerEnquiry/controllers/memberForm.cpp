/*
 * Builds the member form and turns what it holds into the JSON bodies of its two saves. build()
 * lays out three groups of fields with start values; saveValues() later reads the held values back
 * and settles keys, days and blanks, and newMemberBody() or editMemberBody() wraps the result. The
 * field ids given in build() are the keys that saveValues() reads, so the two have to change
 * together. No state is kept between calls: the shop's details and today's date come in as
 * arguments.
 */
#include "memberForm.h"

#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/uploads/uploadTarget.h"

#include <nlohmann/json.hpp>

namespace memberForm {

namespace {
using Json = nlohmann::ordered_json;

const QString isoDay = QStringLiteral("yyyy-MM-dd");
const QString dobTitle = QStringLiteral("Date Of Birth");

QVariantList texts(std::initializer_list<const char *> items)
{
    QVariantList list;
    for (const char *item : items)
        list.append(QString::fromLatin1(item));
    return list;
}

// A picked day as "yyyy-MM-dd"; today's when the field holds none.
std::string dayOrToday(const Json &held, QDate today)
{
    // A value that is not a string, such as null, is read as empty text and ends as today's date.
    const QString text =
        held.is_string() ? QString::fromStdString(held.get<std::string>()) : QString();
    if (isMissingText(text))
        return today.toString(isoDay).toStdString();
    // Only the first ten characters are parsed, so "1990-01-01T00:00:00" gives 1990-01-01. Text
    // that is no real day, such as "1990-02-31", falls back to today.
    const QDate day = QDate::fromString(text.left(10), isoDay);
    return (day.isValid() ? day : today).toString(isoDay).toStdString();
}

// Null and blank text count as missing; a number or a boolean counts as present.
bool isMissingJson(const Json &value)
{
    return value.is_null() ||
           (value.is_string() && isMissingText(QString::fromStdString(value.get<std::string>())));
}

TypeAheadSpec memberLookUp(const char *textId)
{
    return {QString::fromLatin1(textId), QStringLiteral("MemberInfo"), 3, 300, {}};
}
} // namespace

// The form is created without a parent, so the caller has to take it over.
FormModel *build(const Input &input)
{
    auto *form = new FormModel;
    // The contact field is built ahead of its group because its length rule depends on the shop.
    // It is moved into the group below and must not be used after that.
    FieldSpec contact =
        field(QStringLiteral("memberContact"), QStringLiteral("Contact"), FieldKind::phone)
            .withHint(QStringLiteral("-"))
            .set(QStringLiteral("digitsOnly"), true)
            .number();
    if (input.indianShop)
        contact.maxLength(10).minLength(10, QStringLiteral("Invalid Number"));
    // The slot name has to match the one the controller empties before it opens a form.
    form->add(group(
        QString(),
        {field(QStringLiteral("profileImage"), QStringLiteral("Picture"), FieldKind::imageUpload)
             .set(QStringLiteral("uploadTarget"), QVariant::fromValue<QObject *>(input.photo))
             .set(QStringLiteral("slot"), QStringLiteral("firstImage"))
             .set(QStringLiteral("folder"), QStringLiteral("profilePicture"))
             .span(CellSpans::full()),
         std::move(contact), field(QStringLiteral("memberName"), QStringLiteral("Name")).required(),
         field(QStringLiteral("memberEmail"), QStringLiteral("Email-Id"))
             .withHint(QStringLiteral("name@example.com"))
             .email(),
         field(QStringLiteral("memberGst"), QStringLiteral("GST Number"))}));
    form->add(group(
        QStringLiteral("Address Info"),
        {field(QStringLiteral("memberAddress"), QStringLiteral("Address")),
         field(QStringLiteral("memberCityHelp"), QStringLiteral("City"), FieldKind::typeAhead)
             .withHint(QStringLiteral("-"))
             .withValue(input.shopCity)
             .typeAhead(memberLookUp("memberCity")),
         stateField(QStringLiteral("memberState"), input.indianShop).withValue(input.shopState),
         field(QStringLiteral("memberCountry"), QStringLiteral("Country"))
             .required()
             .withValue(input.shopCountry)}));
    // These start values are saved when left untouched: the birth date goes out as 1990-01-01 and
    // the anniversary as today.
    form->add(group(
        QStringLiteral("Additional Info"),
        {field(QStringLiteral("memberDob"), dobTitle, FieldKind::date)
             .required()
             .withValue(QStringLiteral("1990-01-01"))
             .dateBounds(QDate(), input.today),
         field(QStringLiteral("memberAdditionalContact"), QStringLiteral("Additional Contact"),
               FieldKind::phone)
             .set(QStringLiteral("digitsOnly"), true)
             .number(),
         field(QStringLiteral("memberOccupationHelp"), QStringLiteral("Occupation"),
               FieldKind::typeAhead)
             .withHint(QStringLiteral("-"))
             .typeAhead(memberLookUp("memberOccupation")),
         field(QStringLiteral("memberBloodGp"), QStringLiteral("Blood Group"), FieldKind::dropDown)
             .required()
             .options(texts({"NOT KNOWN", "A+", "A-", "B+", "B-", "O+", "O-", "AB+", "AB-"}))
             .withValue(QStringLiteral("NOT KNOWN")),
         field(QStringLiteral("memberMarital"), QStringLiteral("Marital Status"),
               FieldKind::dropDown)
             .required()
             .options(texts({"NOT KNOWN", "SINGLE", "MARRIED", "WIDOWED", "DIVORCED", "SEPARATED"}))
             .withValue(QStringLiteral("NOT KNOWN")),
         field(QStringLiteral("memberAnniversary"), QStringLiteral("Date Of Anniversary"),
               FieldKind::date)
             .withValue(input.today.toString(isoDay)),
         field(QStringLiteral("memberQuery"), QStringLiteral("Query - If Any")),
         field(QStringLiteral("isNotInterested"), QStringLiteral("Block All SMS"),
               FieldKind::tickBox)
             .withValue(false)
             .span(CellSpans::full())}));
    return form;
}

QString ageLabel(QDate dateOfBirth, QDate today)
{
    // The counting below relies on two valid days with the birth not after today; otherwise the
    // day count could turn negative.
    if (!dateOfBirth.isValid() || !today.isValid() || dateOfBirth > today)
        return dobTitle;
    // Whole months from the day of birth itself, so a birthday on the 29th, 30th or 31st
    // is not cut short twice.
    int months = 0;
    // Counts up to the last whole month that fits. Born 2000-01-31 with today 2024-03-30: 289
    // months reach 2024-02-29 and 290 would reach 2024-03-31, so months stops at 289.
    while (dateOfBirth.addMonths(months + 1) <= today)
        ++months;
    // Has to run while months is still the full count. In the example, 2024-02-29 to 2024-03-30 is
    // 30 days, and 289 months split into 24 years and 1 month.
    const qint64 days = dateOfBirth.addMonths(months).daysTo(today);
    const int years = months / 12;
    months %= 12;
    return QStringLiteral("%1 [Age : Years: %2, Months: %3, Days: %4]")
        .arg(dobTitle)
        .arg(years)
        .arg(months)
        .arg(days);
}

QString memberType(int tabIndex)
{
    // Any index other than 1 or 2, a negative one included, counts as "Customer". The same words
    // filter the lists and are written by the saves.
    switch (tabIndex) {
    case 1:
        return QStringLiteral("Vendor");
    case 2:
        return QStringLiteral("Barter");
    default:
        return QStringLiteral("Customer");
    }
}

Json saveValues(const FormModel &form, QDate today)
{
    Json values = form.heldValuesJson();
    // The typed texts are what the member keeps; the look-up fields stay under their keys.
    values["memberOccupation"] = values.value("memberOccupationHelp", std::string());
    values["memberCity"] = values.value("memberCityHelp", std::string());
    // An absent key is passed on as null and so becomes today; both days are in the result
    // whatever the form held.
    for (const char *key : {"memberDob", "memberAnniversary"})
        values[key] = dayOrToday(values.contains(key) ? values[key] : Json(), today);
    // A missing key is read as null here, and erasing a key that is not there does nothing.
    if (isMissingJson(values.value("memberGst", Json())))
        values.erase("memberGst");
    return values;
}

Json newMemberBody(const Json &values, const QString &photoName, const QString &type)
{
    Json body{{"skipMiddleWare", true},
              {"profileImage", photoName.toStdString()},
              {"memberType", type.toStdString()}};
    // The values are written last, so a key they share with the three above takes the form's value
    // but keeps its earlier place in the ordered object.
    for (const auto &[key, value] : values.items())
        body[key] = value;
    return body;
}

Json editMemberBody(const Json &values, const QString &photoName, const QString &type,
                    const QString &memberId)
{
    // The member's fields are gathered apart because they travel nested under "useData", beside
    // the id that selects the record. As in newMemberBody(), a shared key ends with the form's
    // value.
    Json data{{"profileImage", photoName.toStdString()}, {"memberType", type.toStdString()}};
    for (const auto &[key, value] : values.items())
        data[key] = value;
    return Json{{"useModel", "MemberInfo"},
                {"useUpdateWhere", memberId.toStdString()},
                {"useMessage", "Info"},
                {"useData", std::move(data)}};
}

} // namespace memberForm
