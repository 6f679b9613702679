/*
 * Finds the party of a billing side form in the member register and fills the form from it. The
 * static functions declare the boxes, and attach connects to them by key, so they must be in the
 * form before it is attached. A pick goes through boxPicked, which waits and then starts lookUp,
 * which asks the server, checks the answer and writes the fields. Because timers and requests end
 * later than they began, m_memberFound and the three generation counters decide whether a result
 * still counts.
 */
#include "partyLookup.h"

#include "app/dataModels/memberInfo.h"
#include "app/lockedFiles/api/apiErrorMessage.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/listLog.h"
#include "app/lockedFiles/listPage/regexEscape.h"
#include "app/lockedFiles/utils/stdText.h"

#include <QTimer>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

const char *const contactKey = "memberContactHelp";
const char *const nameKey = "memberNameHelp";
const char *const cityKey = "memberCityHelp";
constexpr qsizetype contactLength = 10;

// Matches any part of a value, ignoring case. The text is used as a pattern as it stands, which is
// why lookUp escapes its text before calling this.
Json regexOf(const QString &text)
{
    return {{"$regex", text.toStdString()}, {"$options", "i"}};
}

// Suggestions among live members of one type.
TypeAheadWhere ofMemberType(const char *key, const QString &memberType)
{
    // The type is copied into the closure because the closure outlives this call. The key is kept
    // as a bare pointer, so it must be a string that lives as long, such as a literal.
    return [key, type = memberType.toStdString()](const QString &text) {
        return Json{
            {"$and",
             Json::array({{{key, regexOf(text)}}, {{"memberType", type}}, {{"status", 1}}})}};
    };
}

FieldSpec lookUpBox(const char *key, const QString &label, TypeAheadSpec lookUp)
{
    return field(QString::fromLatin1(key), label, FieldKind::typeAhead)
        .withHint(QStringLiteral("-"))
        .withValue(QString())
        .typeAhead(std::move(lookUp));
}

} // namespace

PartyLookup::PartyLookup(QObject *parent)
    : QObject(parent)
{}

PartyLookup::~PartyLookup() = default;

FieldSpec PartyLookup::contactField(const QString &memberType)
{
    return lookUpBox(contactKey, memberType + QStringLiteral(" Contact"),
                     {QStringLiteral("memberContact"), QStringLiteral("MemberInfo"), 4, 300,
                      ofMemberType("memberContact", memberType)});
}

FieldSpec PartyLookup::nameField(const QString &memberType)
{
    return lookUpBox(nameKey, memberType + QStringLiteral(" Name"),
                     {QStringLiteral("memberName"), QStringLiteral("MemberInfo"), 5, 300,
                      ofMemberType("memberName", memberType)});
}

FieldSpec PartyLookup::cityField(const QString &defaultCity)
{
    return lookUpBox(cityKey, QStringLiteral("City"),
                     {QStringLiteral("memberCity"), QStringLiteral("MemberInfo"), 3, 300,
                      [](const QString &text) {
                          // Neither type nor status narrows this query, unlike the contact and
                          // name boxes, so cities of all member records are suggested.
                          return Json{{"memberCity", regexOf(text)}};
                      }})
        .withValue(defaultCity);
}

void PartyLookup::attach(FormModel *form, const QString &memberType)
{
    attach(form, memberType, Options{});
}

// Can be called again for each new side form. The order matters: the old form's connections go
// first, then m_form changes, and only then can box() find the new form's fields.
void PartyLookup::attach(FormModel *form, const QString &memberType, Options options)
{
    if (m_form)
        disconnect(m_form, nullptr, this, nullptr);
    // The connections made below start at the fields, not at the form, so each field has to be
    // disconnected too. Otherwise attaching the same form twice would run boxPicked twice for one
    // pick.
    for (FormField *f : m_form ? m_form->fields() : std::vector<FormField *>{})
        disconnect(f, nullptr, this, nullptr);
    // Timers and requests already under way carry the old number and stop when they compare it.
    ++m_formGeneration;
    m_form = form;
    m_memberType = memberType;
    // A block that starts locked counts as found, so every look-up returns early until the contact
    // box unlocks it.
    m_memberFound = options.startsLocked;
    if (FormField *contact = box(contactKey)) {
        connect(contact, &FormField::valueChanged, this, [this] { boxPicked(Box::contact); });
        if (options.unlockBelow > 0) {
            connect(contact, &FormField::textChanged, this,
                    [this, contact, below = options.unlockBelow] {
                        // With unlockBelow at 10, cutting a contact from 10 to 9 characters
                        // unlocks the block, while 10 characters leave it as it was. Unlocking
                        // clears no field; it only lets the next look-up run.
                        if (contact->text().size() < below)
                            m_memberFound = false;
                    });
        }
    }
    if (FormField *name = box(nameKey))
        connect(name, &FormField::valueChanged, this, [this] { boxPicked(Box::name); });
}

// Gives null when no form is attached or the form has been destroyed, so callers test the result.
FormField *PartyLookup::box(const char *key) const
{
    return m_form ? m_form->field(QString::fromLatin1(key)) : nullptr;
}

PartyTexts PartyLookup::texts() const
{
    // A box the form does not have reads as empty text, which refusal() then reports like a blank
    // one.
    const auto textIn = [this](const char *key) {
        const FormField *f = box(key);
        return f ? f->text() : QString();
    };
    return {textIn(contactKey), textIn(nameKey), textIn(cityKey)};
}

std::optional<QString> PartyLookup::refusal() const
{
    // The first failing check wins, in the order contact, name, city. A contact of 9 characters is
    // refused while 10 or 12 pass; the look-up after a pick is stricter and needs exactly 10.
    const PartyTexts party = texts();
    if (party.contact.size() < contactLength)
        return QStringLiteral("Invalid Contact Number : ") + party.contact;
    if (isMissingText(party.name))
        return QStringLiteral("Name is Missing");
    if (isMissingText(party.city))
        return QStringLiteral("City is Missing");
    return std::nullopt;
}

void PartyLookup::boxPicked(Box box)
{
    // The box's text of the moment the timer ends is looked up, not the one picked.
    const int formGeneration = m_formGeneration;
    // Each pick starts its own timer, so two quick picks can start two look-ups, and the box's
    // counter lets only the later one fill. With this object as context, the timer is dropped if
    // the object is destroyed first.
    QTimer::singleShot(lookUpDelay, this, [this, box, formGeneration] {
        if (formGeneration != m_formGeneration)
            return;
        const PartyTexts party = texts();
        if (box == Box::contact && party.contact.size() != contactLength)
            return;
        const QString text = box == Box::contact ? party.contact : party.name;
        // The flag is read after the delay, so a member found through the other box in the
        // meantime stops this look-up.
        if (isMissingText(text) || m_memberFound)
            return;
        // Each box counts for itself: a new name look-up does not cancel a contact look-up, and
        // the first of them to find a member locks out the other. QCoro starts a task when it is
        // called, so the look-up runs although the returned task is dropped.
        const int generation = box == Box::contact ? ++m_contactGeneration : ++m_nameGeneration;
        lookUp(text, box, generation, formGeneration);
    });
}

// Runs at once, with no delay and no length check. It counts as a look-up of the name box, so it
// replaces a name look-up still on its way.
QCoro::Task<> PartyLookup::searchMemberData(QString text)
{
    if (isMissingText(text) || m_memberFound)
        co_return;
    co_await lookUp(text, Box::name, ++m_nameGeneration, m_formGeneration);
}

// The text is taken by value because the coroutine still needs it after the request, when the
// caller's string may be gone. Both name and contact are searched whichever box asked; the box
// only selects the counter.
QCoro::Task<> PartyLookup::lookUp(QString text, Box box, int generation, int formGeneration)
{
    const QString escaped = escapeRegexText(text);
    const Json where{
        {"$and", Json::array({{{"$or", Json::array({{{"memberName", regexOf(escaped)}},
                                                    {{"memberContact", regexOf(escaped)}}})}},
                              {{"memberType", m_memberType.toStdString()}},
                              {{"status", 1}}})}};
    const Json body{
        {"useModel", "MemberInfo"}, {"useMessage", "Member Profile"}, {"useWhere", where}};
    // This object may be destroyed while the request runs, so self must be tested before any
    // member is read again.
    QPointer<PartyLookup> self(this);
    const ApiResult result = co_await BasicApiProvider::jsonApi(QStringLiteral("common/getOne"),
                                                                QStringLiteral("POST"), body, true);
    if (!self || !result || formGeneration != m_formGeneration || m_memberFound)
        co_return;
    // Two name picks get the numbers 1 and 2; when the answer to 1 arrives, the newest is already
    // 2 and the answer is dropped.
    const int newest = box == Box::contact ? m_contactGeneration : m_nameGeneration;
    if (generation != newest)
        co_return; // a newer look-up of this box is on its way
    const Json &answer = result.answer();
    const auto data = answer.find("data");
    if (data == answer.end() || !data->is_object())
        co_return; // no member: the next pick may find one
    auto member = kovanta::records::MemberInfo::fromJson(*data);
    if (!member) {
        qCWarning(lcLists).noquote() << "member look-up answer refused:"
                                     << QString::fromStdString(member.error().describe());
        // m_memberFound is still false here, so a later pick can try again.
        myMaterialBanner(unreadableAnswerMessage, QStringLiteral("error"));
        co_return;
    }
    const kovanta::records::MemberInfo &found = *member;
    // The query also matches parts of a text: "sun" finds "Sunrise", whose folded name differs
    // from "sun" and is turned away. The comparison uses the text before escaping, since added
    // escape signs would never equal a stored name.
    const QString wanted = text.toCaseFolded();
    if (textOf(found.memberContact).toCaseFolded() != wanted &&
        textOf(found.memberName).toCaseFolded() != wanted)
        co_return; // only a part of some other member's name or contact
    // The form can be destroyed without a new one being attached, which leaves the generation
    // unchanged.
    if (!m_form)
        co_return;
    // Filling the contact and name boxes can fire valueChanged and start boxPicked again; its
    // timer then finds this flag set and stops.
    m_memberFound = true;
    const auto fieldAt = [this](const char *key) { return this->box(key); };
    // The pointers lead into member, which lives in the coroutine until the end.
    const std::pair<const char *, const std::string *> fills[] = {
        {contactKey, &found.memberContact},      {nameKey, &found.memberName},
        {"memberEmail", &found.memberEmail},     {"memberGst", &found.memberGst},
        {"memberAddress", &found.memberAddress}, {cityKey, &found.memberCity},
        {"memberState", &found.memberState}};
    for (const auto &[key, value] : fills) {
        // Fields the form lacks are skipped; the others lose whatever was typed in them.
        if (FormField *f = fieldAt(key))
            f->setValue(textOf(*value));
    }
    // Emitted last, so that listeners read the filled fields.
    emit memberFound();
}
