#pragma once

#include <QString>
#include <vector>

// Phone-number checks over libphonenumber's metadata (loaded at the first check).

// A country of the phone fields' selector.
struct PhoneCountry
{
    QString region;   // "IN"
    QString name;     // "India"
    QString dialCode; // "91", without "+"
};

// Every country libphonenumber knows, by name.
const std::vector<PhoneCountry> &phoneCountries();
// The dial code of a region ("IN" -> "91"); empty for an unknown region.
QString dialCodeForRegion(const QString &region);
// True when the national number (digits only) is a valid mobile number of the region. Where
// the numbering plan cannot tell mobile from fixed lines (the USA, Canada), a number valid
// for both counts as mobile.
bool isMobilePhoneNumber(const QString &region, const QString &nationalNumber);
// The national significant number of a valid number (a trunk prefix such as India's leading
// 0 dropped); the digits as typed otherwise.
QString nationalSignificantNumber(const QString &region, const QString &nationalNumber);
// The number as the verification service takes it: "+", the dial code, a blank, the number.
QString verificationPhoneNumber(const QString &dialCode, const QString &nationalNumber);
