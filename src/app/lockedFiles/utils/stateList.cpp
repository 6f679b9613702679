/*
 * Serves two fixed lists, each built on its function's first call and handed out by reference, so
 * callers share one copy for the rest of the run. The entries are plain text with no codes beside
 * them, so a comparison with a stored name depends on exact spelling. Each name in the second list
 * is spelled as in the first, and a change to one must be made in both.
 */
#include "stateList.h"

const QStringList &stateList()
{
    // Not strictly sorted: Uttarakhand stands before Uttar Pradesh, so a binary search over this
    // list could miss a name.
    static const QStringList states{
        QStringLiteral("Andaman and Nicobar Islands"),
        QStringLiteral("Andhra Pradesh"),
        QStringLiteral("Arunachal Pradesh"),
        QStringLiteral("Assam"),
        QStringLiteral("Bihar"),
        QStringLiteral("Chandigarh"),
        QStringLiteral("Chhattisgarh"),
        QStringLiteral("Dadra and Nagar Haveli"),
        QStringLiteral("Daman and Diu"),
        QStringLiteral("Delhi"),
        QStringLiteral("Goa"),
        QStringLiteral("Gujarat"),
        QStringLiteral("Haryana"),
        QStringLiteral("Himachal Pradesh"),
        QStringLiteral("Jammu"),
        QStringLiteral("Jharkhand"),
        QStringLiteral("Karnataka"),
        QStringLiteral("Kashmir"),
        QStringLiteral("Kerala"),
        QStringLiteral("Ladakh"),
        QStringLiteral("Lakshadweep"),
        QStringLiteral("Madhya Pradesh"),
        QStringLiteral("Maharashtra"),
        QStringLiteral("Manipur"),
        QStringLiteral("Meghalaya"),
        QStringLiteral("Mizoram"),
        QStringLiteral("Nagaland"),
        QStringLiteral("Odisha"),
        QStringLiteral("Puducherry"),
        QStringLiteral("Punjab"),
        QStringLiteral("Rajasthan"),
        QStringLiteral("Sikkim"),
        QStringLiteral("Tamil Nadu"),
        QStringLiteral("Telangana"),
        QStringLiteral("Tripura"),
        QStringLiteral("Uttarakhand"),
        QStringLiteral("Uttar Pradesh"),
        QStringLiteral("West Bengal"),
    };
    return states;
}

const QStringList &unionTerritoryList()
{
    static const QStringList territories{
        QStringLiteral("Chandigarh"),    QStringLiteral("Dadra and Nagar Haveli"),
        QStringLiteral("Daman and Diu"), QStringLiteral("Lakshadweep"),
        QStringLiteral("Puducherry"),    QStringLiteral("Andaman and Nicobar Islands"),
        QStringLiteral("Delhi"),
    };
    return territories;
}
