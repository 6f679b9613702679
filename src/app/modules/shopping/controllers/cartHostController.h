#pragma once

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/lockedFiles/listPage/listPageController.h"
#include "app/lockedFiles/listPage/speedDialActions.h"
#include "app/lockedFiles/stockLines/cartListModel.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

class ShoppingController;

// What the cart page needs of the controller that opens it: the sale, other-sale and
// purchase controllers derive from this and implement
//
//     CartListModel *baseCart();                       // their cart (a CartList<Line>), kept
//                                                      // for the run; its line kind draws the rows
//     void addToCart();                                // the item form's "Add To Cart"
//     std::vector<SpeedDialAction> cartActions();      // the "Save Bill" speed dial
//     void saveFormData1();                            // the side form's save
//
// and use the protected steps: openCartPage (from their myFormTab1), showSideForm (from a
// speed-dial action, after computing the totals into sideBarTitle / sideBarSaveBtn),
// finishCartSave (after the server took the bill).
class CartHostController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Base of the cart page hosts")
    // The end drawer's title: "Billing Info" until the totals are computed.
    Q_PROPERTY(QString sideBarTitle READ sideBarTitle NOTIFY sideBarTitleChanged)
    // The side form's save label: "Save" until the totals are computed.
    Q_PROPERTY(QString sideBarSaveBtn READ sideBarSaveBtn NOTIFY sideBarSaveBtnChanged)

public:
    explicit CartHostController(QObject *parent = nullptr);
    ~CartHostController() override;

    QString sideBarTitle() const { return m_sideBarTitle; }
    QString sideBarSaveBtn() const { return m_sideBarSaveBtn; }

    // The cart: outlives the page (leaving unsaved keeps its lines); only a successful save
    // empties it.
    virtual CartListModel *baseCart() = 0;
    // The item form's "Add To Cart": validates the item form and appends a line, or refuses
    // ("No Product Selected", "Same SKU Already In Cart").
    virtual void addToCart() = 0;
    // The speed dial's actions, asked for once per opening, ShoppingController::speedDialDelay
    // after the page opened.
    virtual std::vector<SpeedDialAction> cartActions() = 0;

    // The open cart page's controller (null when no cart page of this host is open).
    ShoppingController *cartPage() const;
    // Called by the page when it starts with this host.
    void attachCartPage(ShoppingController *page);

signals:
    void sideBarTitleChanged();
    void sideBarSaveBtnChanged();

protected:
    // Pushes the cart page with the item form (which the page takes) and this host's cart;
    // the page title is "New " + formTitle. False when no page could be opened.
    bool openCartPage(const QString &formTitle, FormModel *itemForm);
    // The open page's item form and side form (null when none).
    FormModel *itemForm() const;
    FormModel *sideForm() const;
    // A speed-dial action's side bar: a new side-form key, the side form (taken by the page)
    // and the end drawer opened.
    void showSideForm(FormModel *form);
    // The bill was saved: the cart emptied, the end drawer closed, and the cart page closed
    // 200 ms later if it is then still the page on top.
    void finishCartSave();

    // A side form's values for a bill body, in field order: as the form holds them
    // (FormModel::heldValuesJson), a type-ahead box by its value (the suggestion picked or
    // the look-up's fill, "" when only typed), never its typed text.
    static nlohmann::ordered_json sideFormValues(const FormModel &form);

    void setSideBarTitle(const QString &title);
    void setSideBarSaveBtn(const QString &label);

private:
    QPointer<ShoppingController> m_cartPage;
    QString m_sideBarTitle = QStringLiteral("Billing Info");
    QString m_sideBarSaveBtn = QStringLiteral("Save");
};
