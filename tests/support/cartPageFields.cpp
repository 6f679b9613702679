/*
 * Walks from the host controller to the cart page, its forms and their fields, passing null on
 * when a link is absent. Nothing is cached, so each call reflects the cart open at that moment.
 */
#include "cartPageFields.h"

#include "app/lockedFiles/forms/formModel.h"
#include "app/modules/shopping/controllers/cartHostController.h"
#include "app/modules/shopping/controllers/shoppingController.h"

ShoppingController *CartPageFields::shop() const
{
    const CartHostController *host = cartHost();
    return host ? host->cartPage() : nullptr;
}

FormModel *CartPageFields::itemForm() const
{
    return shop() ? shop()->formFields() : nullptr;
}

FormModel *CartPageFields::sideForm() const
{
    return shop() ? shop()->sideFormFields() : nullptr;
}

FormField *CartPageFields::itemField(const char *key) const
{
    return itemForm() ? itemForm()->field(QString::fromLatin1(key)) : nullptr;
}

FormField *CartPageFields::sideField(const char *key) const
{
    return sideForm() ? sideForm()->field(QString::fromLatin1(key)) : nullptr;
}
