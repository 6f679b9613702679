#pragma once

// The cart page of a billing test's controller and the fields of its two forms: the item
// form and the side form. A fixture names its controller:
//
//     class SaleTest : public ::testing::Test, protected SignedInApp, protected CartPageFields
//     {
//         CartHostController *cartHost() const override { return sale; }
//     };

class CartHostController;
class FormField;
class FormModel;
class ShoppingController;

class CartPageFields
{
protected:
    virtual ~CartPageFields() = default;
    // The controller whose cart page the test drives.
    virtual CartHostController *cartHost() const = 0;

    // The open cart page; null while none is open.
    ShoppingController *shop() const;
    FormModel *itemForm() const;
    FormModel *sideForm() const;
    // A field of the item form or of the side form; null when that form or field is absent.
    FormField *itemField(const char *key) const;
    FormField *sideField(const char *key) const;
};
