#pragma once

#include <QString>

// Whether a server's refusal names this SKU: the SKU stands in the message as a whole word
// (no letter or digit right before or after it), letter case aside. "356938035643805 Is No
// Longer In Stock" names 356938035643805, not 35693803564380; "Stock Not Available" names
// none. An empty SKU is never named.
bool refusalNamesSku(const QString &message, const QString &sku);
