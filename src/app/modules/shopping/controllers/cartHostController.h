#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "app/lockedFiles/listPage/listPageController.h"
#include "app/lockedFiles/listPage/speedDialActions.h"
#include "app/lockedFiles/stockLines/cartListModel.h"

#include <QCoro/QCoroTask>
#include <chrono>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

struct CartBillParts;
class GlobalController;
class PartyLookup;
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
// saveCartBill (from their save, describing how their bill differs) and cartBillSaved (after
// the server took a bill saved otherwise).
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
    // The print page opens this long after a bill that is printed was saved.
    static constexpr std::chrono::milliseconds printDelay{800};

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
    // The party boxes of the side form.
    PartyLookup *partyLookup() const { return m_party; }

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

    // How one host's bill save differs; saveCartBill does the rest.
    struct CartBillSave
    {
        // "custom/saveSale", "custom/saveOtherSale", "custom/savePurchase".
        QString command;
        // Computes the bill lines and totals again: the cart may have lost a line since the
        // side form was built.
        std::function<void()> recalculate;
        // The bill's own check after the party's, on the side form's values (none: no check).
        std::function<std::optional<QString>(const nlohmann::ordered_json &values)> refusal;
        // The bill's check needs the new totals: they are computed before the checks instead
        // of after them.
        bool totalsBeforeChecks = false;
        // The body from the side form's values, once the totals are new.
        std::function<CartBillParts(const nlohmann::ordered_json &values)> parts;
        // The print page's "selectedType" of the saved bill; empty when it is not printed.
        QString printType;
    };
    // The side form's save: the side form checked (else the button's "Save" failure), the
    // button loading, the party's and the bill's checks, the body sent; once the server
    // took it, cartBillSaved. A refusal marks the cart lines whose SKU it names.
    QCoro::Task<> saveCartBill(CartBillSave save);
    // The server took the bill: the button's success, finishCartSave, the server's message,
    // the print page printDelay later when printType is given (the bill's "_id" from
    // answer's "data", useEmail), and the selected tab reloaded.
    void cartBillSaved(const nlohmann::ordered_json &answer, const QString &printType = {},
                       const QVariant &useEmail = {});
    // The GST type of the bill: the party's "memberState" of the side form's values against
    // the shop's state.
    QString billGstType(const nlohmann::ordered_json &values) const;

    // A side form's values for a bill body, in field order: as the form holds them
    // (FormModel::heldValuesJson), a type-ahead box by its value (the suggestion picked or
    // the look-up's fill, "" when only typed), never its typed text.
    static nlohmann::ordered_json sideFormValues(const FormModel &form);

    void setSideBarTitle(const QString &title);
    void setSideBarSaveBtn(const QString &label);

    // The app-wide controller (null when none is registered).
    QPointer<GlobalController> m_global;
    // The side form's party boxes: a host attaches each side form it builds.
    PartyLookup *m_party;

private:
    QPointer<ShoppingController> m_cartPage;
    QString m_sideBarTitle = QStringLiteral("Billing Info");
    QString m_sideBarSaveBtn = QStringLiteral("Save");
};
