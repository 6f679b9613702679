/*
 * Keeps a country, a number and a flag for whether the user has typed; the message, dial code and
 * validity are worked out from these at each read. One signal covers all properties that vary, so
 * an accepted change makes bindings read them afresh.
 */
#include "phoneNumberInput.h"

#include "phoneNumber.h"

#include <QVariantMap>
#include <algorithm>

namespace {
const PhoneCountry *countryOf(const QString &region)
{
    const auto &all = phoneCountries();
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&](const PhoneCountry &c) { return c.region == region; });
    // The pointer stays good after the return because phoneCountries gives a static list, built
    // once.
    return found == all.end() ? nullptr : &*found;
}
} // namespace

PhoneNumberInput::PhoneNumberInput(QObject *parent)
    : QObject(parent)
{}

void PhoneNumberInput::setRegion(const QString &region)
{
    // An unknown region is refused: the selected one stays and no signal goes out.
    if (region == m_region || !countryOf(region))
        return;
    m_region = region;
    emit changed();
}

QString PhoneNumberInput::dialCode() const
{
    return dialCodeForRegion(m_region);
}

QString PhoneNumberInput::countryName() const
{
    const PhoneCountry *country = countryOf(m_region);
    return country ? country->name : m_region;
}

QString PhoneNumberInput::error() const
{
    if (!m_touched)
        return {};
    // The text is trimmed only for this test. isValidMobile gets it as typed, so a trailing blank
    // makes the number invalid.
    if (m_number.trimmed().isEmpty())
        return QStringLiteral("This is Required");
    if (!isValidMobile())
        return QStringLiteral("Invalid mobile phone number");
    return {};
}

QVariantList PhoneNumberInput::countries()
{
    static const QVariantList list = [] {
        QVariantList entries;
        for (const PhoneCountry &country : phoneCountries())
            entries.append(QVariantMap{{QStringLiteral("region"), country.region},
                                       {QStringLiteral("name"), country.name},
                                       {QStringLiteral("dialCode"), country.dialCode}});
        return entries;
    }();
    return list;
}

void PhoneNumberInput::edit(const QString &text)
{
    // The first edit goes through even with unchanged text, because it must set m_touched for the
    // message to appear.
    if (text == m_number && m_touched)
        return;
    m_number = text;
    m_touched = true;
    emit changed();
}

void PhoneNumberInput::fill(const QString &region, const QString &nationalNumber)
{
    // An unknown region leaves the current one selected, but the number is still taken. m_touched
    // stays as it was.
    if (countryOf(region))
        m_region = region;
    m_number = nationalNumber;
    emit changed();
}

bool PhoneNumberInput::isValidMobile() const
{
    return isMobilePhoneNumber(m_region, m_number);
}

QString PhoneNumberInput::regContact() const
{
    return nationalSignificantNumber(m_region, m_number);
}
