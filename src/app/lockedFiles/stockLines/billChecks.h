#pragma once

#include "app/dataModels/money/gstSplit.h"

#include <QString>
#include <optional>

// The decimals a cart line keeps its amounts to, and a line added to a saved bill.
using kovanta::money::cartLineDecimals;
using kovanta::money::savedLineDecimals;

// The money and tax checks every bill passes before it is kept or sent. Each gives the error
// banner's text when it fails; refused() shows it. No line or bill amount may go below zero.

// A line's discount may equal its price (a free unit) but not exceed it: "Discount Above
// Price". The discount is taken as the line keeps it, rounded to its decimals (3 in a cart, 2
// on a saved bill), so the line's price less it never goes below zero.
std::optional<QString> lineDiscountRefusal(double price, double discount, int decimals);
// A bill's discount may not exceed its sub-total plus charges: "Discount Above Total".
// Compared in paise, each amount rounded to 2 decimals first.
std::optional<QString> billDiscountRefusal(double subTotal, double charges, double discount);
// A GST bill needs the party's GST number: "GST is Made Compulsory" when the bill is a GST
// bill and the number is blank (empty or "null").
std::optional<QString> gstBillingRefusal(bool isGstBilling, const QString &memberGst);

// Shows the refusal in an error banner; true when there was one.
bool refused(const std::optional<QString> &refusal);
