#include "phoneNumber.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>
#include <set>
#include <string>

namespace {
using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

bool isDigitsOnly(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

// The parsed number when the text is digits only and a valid number of the region.
std::optional<PhoneNumber> validNumber(const QString &region, const QString &nationalNumber)
{
    if (!isDigitsOnly(nationalNumber) || region.isEmpty())
        return std::nullopt;
    const PhoneNumberUtil *util = PhoneNumberUtil::GetInstance();
    PhoneNumber number;
    if (util->Parse(nationalNumber.toStdString(), region.toStdString(), &number) !=
        PhoneNumberUtil::NO_PARSING_ERROR)
        return std::nullopt;
    if (!util->IsValidNumberForRegion(number, region.toStdString()))
        return std::nullopt;
    return number;
}

QString countryName(const QString &region)
{
    const QLocale::Territory territory = QLocale::codeToTerritory(region);
    return territory == QLocale::AnyTerritory ? region : QLocale::territoryToString(territory);
}
} // namespace

const std::vector<PhoneCountry> &phoneCountries()
{
    static const std::vector<PhoneCountry> countries = [] {
        const PhoneNumberUtil *util = PhoneNumberUtil::GetInstance();
        std::set<std::string> regions;
        util->GetSupportedRegions(&regions);
        std::vector<PhoneCountry> list;
        for (const std::string &code : regions) {
            const QString region = QString::fromStdString(code);
            list.push_back({region, countryName(region),
                            QString::number(util->GetCountryCodeForRegion(code))});
        }
        std::sort(list.begin(), list.end(), [](const PhoneCountry &a, const PhoneCountry &b) {
            return QString::localeAwareCompare(a.name, b.name) < 0;
        });
        return list;
    }();
    return countries;
}

QString dialCodeForRegion(const QString &region)
{
    const int code = PhoneNumberUtil::GetInstance()->GetCountryCodeForRegion(region.toStdString());
    return code > 0 ? QString::number(code) : QString();
}

bool isMobilePhoneNumber(const QString &region, const QString &nationalNumber)
{
    const std::optional<PhoneNumber> number = validNumber(region, nationalNumber);
    if (!number)
        return false;
    const PhoneNumberUtil::PhoneNumberType type =
        PhoneNumberUtil::GetInstance()->GetNumberType(*number);
    return type == PhoneNumberUtil::MOBILE || type == PhoneNumberUtil::FIXED_LINE_OR_MOBILE;
}

QString nationalSignificantNumber(const QString &region, const QString &nationalNumber)
{
    const std::optional<PhoneNumber> number = validNumber(region, nationalNumber);
    if (!number)
        return nationalNumber;
    std::string significant;
    PhoneNumberUtil::GetInstance()->GetNationalSignificantNumber(*number, &significant);
    return QString::fromStdString(significant);
}

QString verificationPhoneNumber(const QString &dialCode, const QString &nationalNumber)
{
    return QLatin1Char('+') + dialCode + QLatin1Char(' ') + nationalNumber;
}
