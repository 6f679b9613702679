#pragma once

// The steps every billing test takes on its cart page, whichever controller hosts it: the
// cart opened, a speed-dial action's side form, the party typed. A fixture names its host
// as for CartPageFields.

#include "support/cartPageFields.h"

class TestServer;
class ViewHarness;

class CartPageSteps : public CartPageFields
{
protected:
    // Opens a new cart and waits until its item form shows `firstField`.
    void openNewCart(const ViewHarness &view, const char *firstField);
    // Waits for the speed dial's `actionCount` actions and opens the side form of one.
    void openSideForm(int actionCount, int index);
    // Types the party's three boxes and the address.
    void typeParty(const char *contact, const char *name, const char *city,
                   const char *address = "MG Road");
};

namespace support {
// Lasting answers for what a cart page looks up by itself when a test scripts nothing else:
// no suggestions, empty lists, and no PDF for the print page.
void answerCartLookUpsWithNothing(TestServer &server);
} // namespace support
