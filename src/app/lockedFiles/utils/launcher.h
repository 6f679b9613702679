#pragma once

#include <QString>

// Opens `address` in an outside application (browser or store). On failure `failure`
// (when given) receives "Could not launch " + address, which is also logged.
bool launchInBrowser(const QString &address, QString *failure = nullptr);

// The dialler address for a typed or stored number: "tel:" with only its digits and a
// leading "+". Empty when the number holds no digit.
QString phoneDialAddress(const QString &number);

// Hands the number to the dialler; false when it holds no digit or the platform refused.
bool makePhoneCall(const QString &number);
