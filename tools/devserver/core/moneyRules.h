#pragma once

#include "jsonValues.h"

#include <string>

namespace kovanta::devserver {

// The money rules every command keeps, whoever sent the request: the shop's own server
// refuses what the app would refuse, so a client that skips the app's checks cannot store
// a negative or impossible amount. Each refusal is a 400 naming the field.

// A money amount: a JSON number, or text of digits with at most one decimal point (blanks
// around it allowed); finite and not negative. "<field> is Required" when it is missing,
// null or blank text, "<field> is Invalid" when it is no such number ("0x10", "1e3",
// "NaN", a list...), "<field> Cannot Be Negative" below zero. Negative zero reads as 0.
double amountOf(const Json &value, const std::string &field);
// The amount at a body's key.
double amountAt(const Json &body, const char *key);
// The same, a missing or blank value counting as 0 (a "Discount - If Any" left empty).
double amountOrZeroAt(const Json &body, const char *key);

// A sale line's amounts as read: its price is basic plus GST, less the discount it sells at.
struct SaleLineAmounts
{
    double saleBasicPrice = 0;
    double saleGstAmount = 0;
    double saleDiscount = 0;
    double sellingPrice = 0;
};
// Reads a sale line's four amounts; its discount may equal its price (a free unit) but not
// exceed it ("saleDiscount Above Price"), compared in paise.
SaleLineAmounts saleLineAmounts(const Json &line);

// A bill's discount may not exceed its sub-total plus charges ("invDiscount Above Total"),
// compared in paise.
void checkBillDiscount(double subTotal, double charges, double discount);

} // namespace kovanta::devserver
