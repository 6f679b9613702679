/*
 * Forwards each call to the free function of the same name and keeps no state. The leading :: is
 * needed: without it the name would find the member itself and recurse without end.
 */
#include "commonActions.h"

#include "app/lockedFiles/utils/assetUrl.h"
#include "app/lockedFiles/utils/launcher.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "app/lockedFiles/utils/splashImage.h"

bool CommonActions::launchInBrowser(const QString &address)
{
    return ::launchInBrowser(address);
}

bool CommonActions::makePhoneCall(const QString &number)
{
    return ::makePhoneCall(number);
}

void CommonActions::copySku(const QString &sku)
{
    ::copySku(sku);
}

QString CommonActions::splashImageUrl(bool isDarkMode)
{
    return ::splashImageUrl(isDarkMode);
}

QString CommonActions::assetUrl(const QString &path)
{
    return ::assetUrl(path);
}
