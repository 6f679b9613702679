// The sale cart: its item form (a unit found by SKU), the lines, the speed dial's bill types,
// the billing side form with the totals, and the bill's save.
#include "allSaleController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/api/apiErrorMessage.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/fieldCheck.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/listLog.h"
#include "app/lockedFiles/listPage/regexEscape.h"
#include "app/lockedFiles/stockLines/billChecks.h"
#include "app/lockedFiles/stockLines/cartBillBody.h"
#include "app/lockedFiles/stockLines/cartBillLines.h"
#include "app/lockedFiles/stockLines/cartLineSplit.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/stdText.h"
#include "app/modules/shopping/controllers/billSideForm.h"
#include "app/modules/shopping/controllers/cartIcons.h"
#include "app/modules/shopping/controllers/customerBill.h"
#include "app/modules/shopping/controllers/partyLookup.h"

#include <QColor>
#include <QTimer>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::StockProduct;

const QString post = QStringLiteral("POST");

// The text is used as a pattern as it stands, so the caller must have escaped it; the match
// ignores case and is not anchored to either end.
Json regexOf(const QString &text)
{
    return {{"$regex", text.toStdString()}, {"$options", "i"}};
}

// The units a SKU can be billed from: in stock and live.
Json inStockWithSku(const QString &escapedSku)
{
    // All three conditions must hold. As the pattern is unanchored, a search for part of a SKU
    // also matches; suggestions can use that, while lookUpStock has to compare the whole SKU
    // afterwards.
    return {{"$and", Json::array({{{"sku", regexOf(escapedSku)}},
                                  {{"currentStatus", "inStock"}},
                                  {{"status", 1}}})}};
}

// A null form or an unknown key is passed over silently, so a form without one of the look-up's
// fields can still be filled with the others.
void setField(FormModel *form, const char *key, const QString &value)
{
    if (FormField *f = form ? form->field(QString::fromLatin1(key)) : nullptr)
        f->setValue(value);
}

FieldSpec itemMoneyField(const char *key, const QString &label)
{
    return moneyField(QString::fromLatin1(key), label).span(CellSpans::of(12, 4, 4));
}
} // namespace

CartListModel *AllSaleController::baseCart()
{
    return &m_baseCart;
}

void AllSaleController::myFormTab(int, const QString &, const QString &)
{
    // The tab and mode are ignored: either tab opens the same new item form, under the message of
    // tab 0.
    openCartPage(tab(0)->message(), makeItemForm());
}

FormModel *AllSaleController::makeItemForm()
{
    auto *form = new FormModel;
    // The suggestions use the same filter as lookUpStock, so a sold unit is never requested for
    // either.
    TypeAheadSpec skuLookUp{QStringLiteral("sku"), QStringLiteral("PurchaseStock"), 6, 300,
                            [](const QString &text) { return inStockWithSku(text); }};
    skuLookUp.checksValue = true;
    form->add(field(QStringLiteral("skuHelp"), QStringLiteral("Search SKU"), FieldKind::typeAhead)
                  .withHint(QStringLiteral("-"))
                  .withValue(QString())
                  .typeAhead(std::move(skuLookUp))
                  .required()
                  .minLength(6, QStringLiteral("Invalid SKU"))
                  .span(CellSpans::full()));
    // These four are read-only because lookUpStock writes them through setField. Their keys must
    // stay the same as the ones it uses, as a misspelt key would leave the box empty without any
    // error.
    for (const auto &[key, label] : {std::pair{"brand", "Brand"}, std::pair{"model", "Model"},
                                     std::pair{"pcolor", "Color"}, std::pair{"sku", "SKU"}}) {
        form->add(field(QString::fromLatin1(key), QString::fromLatin1(label))
                      .withHint(QStringLiteral("-"))
                      .withValue(QString())
                      .readOnly()
                      .span(CellSpans::of(12, 6, 6)));
    }
    form->add(itemMoneyField("sellingPrice", QStringLiteral("Price")).withValue(QString()));
    form->add(
        itemMoneyField("discount", QStringLiteral("Discount")).withValue(QStringLiteral("0")));
    form->add(field(QStringLiteral("hideSku"), QStringLiteral("Hide SKU"), FieldKind::tickBox)
                  .withValue(false)
                  .span(CellSpans::of(12, 4, 4)));

    // searchStockData has no form of its own to pass, so it fills whichever form was noted here
    // last.
    m_skuForm = form;
    FormField *sku = form->field(QStringLiteral("skuHelp"));
    QPointer<FormField> skuBox(sku);
    connect(sku, &FormField::valueChanged, this, [this, skuBox] {
        if (!skuBox)
            return;
        skuBox->validate();
        // Each change has its own timer; the box's text when it ends is looked up.
        QTimer::singleShot(skuLookUpDelay, this, [this, skuBox] {
            // The form is found from the box and passed along, so that the answer goes to the form
            // that asked even if another has been opened since. The task is not awaited; it
            // carries on by itself.
            if (skuBox)
                lookUpStock(skuBox->text(), qobject_cast<FormModel *>(skuBox->parent()));
        });
    });
    // A scanned code that no in-stock unit offers is looked up at the Enter, so a sold or
    // unknown SKU says "SKU Not Found" at once rather than at "Add To Cart".
    QPointer<FormModel> itemForm(form);
    connect(sku, &FormField::enteredUnoffered, this,
            [this, itemForm](const QString &typed) { lookUpStock(typed, itemForm); });
    return form;
}

QCoro::Task<> AllSaleController::searchStockData(QString sku)
{
    co_await lookUpStock(std::move(sku), m_skuForm);
}

QCoro::Task<std::optional<bool>> AllSaleController::lookUpStock(QString sku,
                                                                QPointer<FormModel> form)
{
    if (isMissingText(sku))
        co_return std::nullopt;
    // Each look-up takes the next number and only the latest may fill the form. If look-up 4 is
    // still waiting when 5 starts, the answer of 4 finds the counter at 5 and is dropped,
    // whichever arrives first.
    const int generation = ++m_stockGeneration;
    // Escaping makes characters such as "." or "+" in a SKU match themselves instead of acting as
    // pattern signs.
    const Json body{{"useModel", "PurchaseStock"},
                    {"useMessage", "Stock Data"},
                    {"useWhere", inStockWithSku(escapeRegexText(sku))}};
    QPointer<AllSaleController> self(this);
    const ApiResult result =
        co_await BasicApiProvider::jsonApi(QStringLiteral("common/getOne"), post, body, true);
    // The controller must be tested first, because the next test reads its member after the wait.
    // None is returned rather than false, so the caller does not take "no answer" for "not in
    // stock".
    if (!self || generation != m_stockGeneration || !result || !form)
        co_return std::nullopt; // gone, superseded, or the client showed the failure
    const Json &answer = result.answer();
    const auto data = answer.find("data");
    const auto notFound = [&sku] {
        myMaterialBanner(sku + QStringLiteral(" SKU Not Found"), QStringLiteral("warning"));
    };
    // An answer without a data object means that no unit matched, which is a real result: it is
    // reported and returned as false.
    if (data == answer.end() || !data->is_object()) {
        notFound();
        co_return false;
    }
    // A unit that cannot be read says nothing about the stock, so it gives none and its own error
    // banner, not "SKU Not Found".
    auto unit = StockProduct::fromJson(*data);
    if (!unit) {
        qCWarning(lcLists).noquote()
            << "stock look-up answer refused:" << QString::fromStdString(unit.error().describe());
        myMaterialBanner(unreadableAnswerMessage, QStringLiteral("error"));
        co_return std::nullopt;
    }
    // A search for "ABC123" may return the unit "ABC1234", which is refused here, while "abc123"
    // is accepted for "ABC123" because case is folded on both sides.
    if (textOf(unit->sku).toCaseFolded() != sku.toCaseFolded()) {
        notFound(); // only a part of another unit's SKU
        co_return false;
    }
    // Only the form whose box asked is filled: a look-up of a closed form fills no other.
    m_selectedStock = std::move(unit).value();
    const auto &product = m_selectedStock->product;
    setField(form, "brand", textOf(product.brand.valueName));
    setField(form, "model",
             textOf(product.modelName) + QStringLiteral(" - ") + textOf(product.modelNumber));
    setField(form, "pcolor", textOf(m_selectedStock->pcolor.valueName));
    setField(form, "sku", textOf(m_selectedStock->sku));
    // The unit's own price is only a starting value: addToCart bills what the price box holds when
    // pressed.
    setField(form, "sellingPrice", decimalText(product.sellingPrice));
    co_return true;
}

// A SKU typed whole but never picked fails the box's "This is Required", which hides why no
// suggestion came: the unit may be sold. The press looks the typed SKU up once (typing alone
// still asks nothing); when no unit of it is in stock, the box says "SKU Not Found".
QCoro::Task<> AllSaleController::explainUnpickedSku(QPointer<FormModel> form)
{
    QPointer<FormField> box = form ? form->field(QStringLiteral("skuHelp")) : nullptr;
    const QString typed = box ? box->text().trimmed() : QString();
    // Only the "required" error is explained. Any other error already tells the user what is
    // wrong, and an empty box really is missing its value.
    if (!box || box->error() != requiredMessage || isMissingText(typed))
        co_return;
    const std::optional<bool> inStock = co_await lookUpStock(typed, form);
    // An optional equals false only when it holds false, so a failed or superseded look-up changes
    // nothing. The box is compared again because the user may have typed on during the wait, and
    // the message would then belong to another SKU.
    if (inStock == false && box && box->text().trimmed() == typed &&
        box->error() == requiredMessage)
        box->showMessage(QStringLiteral("SKU Not Found"));
}

void AllSaleController::addToCart()
{
    FormModel *form = itemForm();
    if (!form)
        return;
    // The explanation runs on after this method has returned; the cart is left unchanged.
    if (!form->validate()) {
        explainUnpickedSku(form);
        return;
    }
    const double price = form->checkedNumber(QStringLiteral("sellingPrice")).value_or(0);
    const double discount = form->checkedNumber(QStringLiteral("discount")).value_or(0);
    const bool hideSku = form->field(QStringLiteral("hideSku"))->value().toBool();
    std::optional<SaleCart> line;
    if (m_selectedStock) {
        // The check comes before the line is made. A refused discount leaves the unit and the form
        // as they were, so the user can correct the amount and press again.
        if (refused(lineDiscountRefusal(price, discount, cartLineDecimals)))
            return;
        line = makeSaleCart(*m_selectedStock, price, discount, hideSku);
    }
    // Without a looked-up unit the line is still empty here, and addLine decides what happens;
    // when it returns false the form keeps its values.
    if (!m_baseCart.addLine(std::move(line)))
        return;
    // The unit is dropped once its line is in the cart, otherwise the next press could bill it
    // again without a new look-up.
    m_selectedStock.reset();
    form->reset();
    form->field(QStringLiteral("skuHelp"))->requestFocus();
}

std::vector<SpeedDialAction> AllSaleController::cartActions()
{
    QPointer<AllSaleController> self(this);
    // The two texts are kept as bare pointers, which works because string literals are passed; a
    // temporary string's pointer would dangle by the time the action is pressed.
    const auto action = [self](const char *memberType, const char *billType) {
        return [self, memberType, billType] {
            if (self)
                self->sideBarDisplay(QString::fromLatin1(memberType),
                                     QString::fromLatin1(billType));
        };
    };
    return {{QStringLiteral("Sale Bill"), cartIconUrl(CartIcon::cart), QColor(0xf4, 0x43, 0x36),
             action("Customer", "soldOut")},
            {QStringLiteral("Hold"), cartIconUrl(CartIcon::basket), QColor(0xff, 0x57, 0x22),
             action("Customer", "onHold")},
            {QStringLiteral("Exchange Out"), cartIconUrl(CartIcon::exchange),
             QColor(0x3f, 0x51, 0xb5), action("Barter", "exchangedOut")}};
}

void AllSaleController::sideBarDisplay(const QString &memberType, const QString &billType)
{
    // Both types are set before anything else: the side form is built from the member type, and
    // finalCalculation writes the bill type into each line.
    m_memberType = memberType;
    m_billType = billType;
    FormModel *form = makeSideForm();
    m_party->attach(form, memberType);
    // Calculated before the form is shown, so that its title and button already carry the amount
    // and quantity of the present cart.
    finalCalculation();
    showSideForm(form);
}

FormModel *AllSaleController::makeSideForm()
{
    FormModel *form = makeSaleSideForm(m_global, m_memberType);
    connect(form->field(QStringLiteral("memberState")), &FormField::valueChanged, this,
            &AllSaleController::finalCalculation);
    return form;
}

void AllSaleController::finalCalculation()
{
    // The lines are rebuilt from the cart on every call. Without the clearing, a second call on a
    // cart of 2 lines would leave 4 in the bill.
    m_finalCart.clear();
    for (const SaleCart &line : m_baseCart.lines())
        m_finalCart.push_back(saleBillLine(line, m_billType));
    m_totals = saleTotalsOf(m_baseCart.lines());
    setSideBarTitle(sideBarTitleFor(m_totals.netAmount));
    setSideBarSaveBtn(sideBarSaveBtnFor(m_totals.quantity));
}

void AllSaleController::saveFormData1()
{
    CartBillSave bill;
    bill.command = QStringLiteral("custom/saveSale");
    bill.recalculate = [this] { finalCalculation(); };
    bill.refusal = customerBillRefusal;
    // The lambda reads the members when it is called, not now, so it uses the lines and totals
    // that the latest finalCalculation left.
    bill.parts = [this](const Json &values) {
        CartBillParts parts = customerBillParts(m_finalCart, m_totals, billGstType(values),
                                                m_memberType, values, m_party->texts());
        // The conditional yields a temporary optional, which this const reference keeps alive
        // until the lambda ends. With no global controller or no current business, the prefix is
        // sent as an empty text.
        const auto &business = m_global ? m_global->currentBusiness() : std::nullopt;
        parts.fixed["billType"] = m_billType.toStdString();
        parts.fixed["regPrefix"] = business ? business->regPrefix : std::string();
        return parts;
    };
    // A hold or an exchange out is not printed.
    if (m_billType == QLatin1String("soldOut"))
        bill.printType = QStringLiteral("sale_invoice");
    saveCartBill(std::move(bill));
}
