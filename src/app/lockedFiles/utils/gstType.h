#pragma once

#include <QString>

// The GST type of a bill from the other party's state and the shop's state: "UGST" for a
// union territory (checked first, so Delhi billing Delhi is "UGST"), "SGST" for the shop's
// own state (exact match), else "IGST".
QString gstType(const QString &otherState, const QString &shopState);
