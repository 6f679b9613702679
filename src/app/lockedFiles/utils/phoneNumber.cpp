/*
 * Answers phone questions from the table of an on-demand module, which the first use loads. Number
 * checks go through checked, which screens the input and turns a refusal into an invalid result;
 * the callers then give false or the text as typed. The country list is built and sorted once,
 * then kept.
 */
#include "phoneNumber.h"

#include "onDemandModule.h"
#include "phoneRules.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace {
const phoneRules::Table &rules()
{
    return onDemandModule::table<phoneRules::Table>(phoneRules::moduleName, phoneRules::entryName);
}

bool isDigitsOnly(const QString &text)
{
    // At least one digit is needed, so empty text is refused as well.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

// The rules' reading when the text is digits only and the region is given; invalid otherwise.
phoneRules::Check checked(const QString &region, const QString &nationalNumber)
{
    if (!isDigitsOnly(nationalNumber) || region.isEmpty())
        return {};
    return rules().check(region.toStdString(), nationalNumber.toStdString());
}

QString countryName(const QString &region)
{
    // A code Qt does not know comes back as AnyTerritory; the region code then serves as the name,
    // so the entry is not left blank.
    const QLocale::Territory territory = QLocale::codeToTerritory(region);
    return territory == QLocale::AnyTerritory ? region : QLocale::territoryToString(territory);
}
} // namespace

const std::vector<PhoneCountry> &phoneCountries()
{
    static const std::vector<PhoneCountry> countries = [] {
        std::vector<PhoneCountry> list;
        for (const phoneRules::Region &known : rules().regions()) {
            const QString region = QString::fromStdString(known.code);
            list.push_back({region, countryName(region), QString::number(known.dialCode)});
        }
        // Sorted once, by the collation in force at the first call.
        std::sort(list.begin(), list.end(), [](const PhoneCountry &a, const PhoneCountry &b) {
            return QString::localeAwareCompare(a.name, b.name) < 0;
        });
        return list;
    }();
    return countries;
}

QString dialCodeForRegion(const QString &region)
{
    const int code = rules().dialCode(region.toStdString());
    // The table's 0 for an unknown region becomes empty text, not "0".
    return code > 0 ? QString::number(code) : QString();
}

bool isMobilePhoneNumber(const QString &region, const QString &nationalNumber)
{
    const phoneRules::Check number = checked(region, nationalNumber);
    return number.valid && number.mobile;
}

QString nationalSignificantNumber(const QString &region, const QString &nationalNumber)
{
    // An invalid number comes back unchanged, so a non-empty result is no proof of validity.
    const phoneRules::Check number = checked(region, nationalNumber);
    return number.valid ? QString::fromStdString(number.significant) : nationalNumber;
}

QString verificationPhoneNumber(const QString &dialCode, const QString &nationalNumber)
{
    // "91" and "98765" give "+91 98765"; neither part is checked here.
    return QLatin1Char('+') + dialCode + QLatin1Char(' ') + nationalNumber;
}
