/*
 * Checks a bill's discounts and GST number. Each check returns the error text or nothing, and
 * refused() turns that result into a banner and a yes or no for the caller.
 */
#include "billChecks.h"

#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/utils/roundTo.h"

#include <cmath>
#include <cstdint>

namespace {
// Whole numbers keep the comparison exact where sums of doubles drift. llround is needed after the
// multiplication: 1.15 * 100 comes out just under 115, and a plain cast would make it 114.
std::int64_t paise(double amount)
{
    return std::int64_t(std::llround(roundTo(amount, 2) * 100));
}
} // namespace

std::optional<QString> lineDiscountRefusal(double price, double discount, int decimals)
{
    // Only the discount is rounded: at 2 decimals 100.004 passes against a price of 100, while
    // 100.006 becomes 100.01 and is refused.
    if (roundTo(discount, decimals) > price)
        return QStringLiteral("Discount Above Price");
    return std::nullopt;
}

std::optional<QString> billDiscountRefusal(double subTotal, double charges, double discount)
{
    if (paise(discount) > paise(subTotal) + paise(charges))
        return QStringLiteral("Discount Above Total");
    return std::nullopt;
}

std::optional<QString> gstBillingRefusal(bool isGstBilling, const QString &memberGst)
{
    if (isGstBilling && isMissingText(memberGst))
        return QStringLiteral("GST is Made Compulsory");
    return std::nullopt;
}

bool refused(const std::optional<QString> &refusal)
{
    if (!refusal)
        return false;
    myMaterialBanner(*refusal, QStringLiteral("error"));
    return true;
}
