#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "app/lockedFiles/forms/fieldDeclaration.h"
#include "app/lockedFiles/stockLines/partyTexts.h"

#include <QCoro/QCoroTask>
#include <chrono>
#include <optional>

class FormField;
class FormModel;

// The party of a billing side form (a customer, a barter firm, a vendor): its three look-up
// boxes and the one-time fill from the member register.
//
//     form->add(PartyLookup::contactField(memberType));  // "memberContactHelp"
//     form->add(PartyLookup::nameField(memberType));     // "memberNameHelp"
//     ... "memberEmail", "memberGst", "memberAddress" ...
//     form->add(PartyLookup::cityField(defaultCity));    // "memberCityHelp"
//     form->add(stateField("memberState", ...));
//     party.attach(form, memberType);
//
// A picked contact (or one filled in) looks the member up 200 ms later when the box then
// holds exactly 10 characters; a picked name always does; a city never. The first member
// found fills the seven party fields, once per side form.
class PartyLookup : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds lookUpDelay{200};

    explicit PartyLookup(QObject *parent = nullptr);
    ~PartyLookup() override;

    // The boxes: suggestions from 4 (contact), 5 (name) and 3 (city) typed characters, the
    // first two among members of this type.
    static FieldSpec contactField(const QString &memberType);
    static FieldSpec nameField(const QString &memberType);
    static FieldSpec cityField(const QString &defaultCity);

    // How a form's block locks and unlocks.
    struct Options
    {
        // The block starts filled (an opened record's party): nothing is looked up.
        bool startsLocked = false;
        // A contact cut below this many characters unlocks the block again (0: never).
        int unlockBelow = 0;
    };

    // Follows the boxes of a newly built side form; nothing is found yet (unless the options
    // say so). Earlier forms and their look-ups still on their way are forgotten.
    void attach(FormModel *form, const QString &memberType);
    void attach(FormModel *form, const QString &memberType, Options options);

    bool isMemberFound() const { return m_memberFound; }
    QString memberType() const { return m_memberType; }
    // What the three boxes show (empty while no form is attached).
    PartyTexts texts() const;
    // The save's party checks on those texts: "Invalid Contact Number : " and the contact
    // when it is shorter than 10 characters, "Name is Missing", "City is Missing".
    std::optional<QString> refusal() const;

    // "common/getOne" on "MemberInfo" ("Member Profile") by name or contact; nothing while
    // the text is blank or a member was found. Only a member whose contact or name equals
    // the text (ignoring case) counts, and only the newest look-up of each box fills.
    QCoro::Task<> searchMemberData(QString text);

signals:
    void memberFound();

private:
    enum class Box { contact, name };
    void boxPicked(Box box);
    QCoro::Task<> lookUp(QString text, Box box, int generation, int formGeneration);
    FormField *box(const char *key) const;

    QPointer<FormModel> m_form;
    QString m_memberType = QStringLiteral("Customer");
    bool m_memberFound = false;
    int m_formGeneration = 0;
    int m_contactGeneration = 0;
    int m_nameGeneration = 0;
};
