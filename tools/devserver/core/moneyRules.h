#pragma once

#include "app/dataModels/money/saleBillSums.h"
#include "jsonValues.h"

#include <string>
#include <vector>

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
using SaleLineAmounts = money::SaleLineAmounts;
// Reads a sale line's four amounts; its discount may equal its price (a free unit) but not
// exceed it ("saleDiscount Above Price"), compared in paise, and its selling price is its
// price less its discount within what the 2-decimal rounding of the four loses ("sellingPrice
// Does Not Match The Line").
SaleLineAmounts saleLineAmounts(const Json &line);

// A bill's discount may not exceed its sub-total plus charges ("invDiscount Above Total"),
// compared in paise.
void checkBillDiscount(double subTotal, double charges, double discount);

// A bill's figures follow from its lines, whatever the client computed, compared in paise.
// Each sum ("<field> Does Not Match The Lines") is the lines' 2-decimal amounts added, give or
// take what their rounding lost: half a paisa a line, and half a paisa for the sum's own
// rounding (a cart adds its lines unrounded). The net amount is the sub-total, plus charges,
// less the discount, to a whole number ("finalNetAmount Does Not Match The Bill").

// A sale or other-sale body's "finalBasicPrice", "finalGstAmount", "invDiscount" and
// "finalSubTotal" against its lines (each already read by saleLineAmounts), the discount
// within the lines' prices ("invDiscount Above Total"), and its "finalNetAmount".
void checkSaleBillFigures(const Json &body, const Json &lines);
// A purchase body's "finalBasicPrice", "finalGstAmount" and "finalSubTotal" against its lines
// (amounts already read; each line's cost price its basic price plus GST, within the
// rounding: "costPrice Does Not Match The Line"), and its "finalNetAmount" with the bill's
// discount and charges.
void checkPurchaseBillFigures(const Json &body, const std::vector<Json> &lines, double discount,
                              double charges);
// The settled figures of a pending sale bill ("custom/savePayment"'s "invInfo"), each as sent
// or, when left out, as the bill has it: an additional discount is the rise of "invDiscount",
// never below the bill's own discount ("invDiscount Below The Bill's") nor above its
// sub-total ("invDiscount Above Total"); "finalSubTotal" is the bill's less it (within a
// paisa, the discount as typed rounding either way); "finalNetAmount" that to a whole number.
void checkSettledFigures(const Json &bill, const Json &info);

} // namespace kovanta::devserver
