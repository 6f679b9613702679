// The purchase cart: its item form (a type's models and a model's colours), the lines, the
// speed dial's bill kinds, the billing side form with the bill's discount and charges, and the
// saves of a bill and of a temporary purchase.
#include "allPurchaseController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/api/apiErrorMessage.h"
#include "app/lockedFiles/api/apiJsonHelper.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/appState/unsavedWork.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/forms/buttonState.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/forms/formValidation.h"
#include "app/lockedFiles/listPage/listLog.h"
#include "app/lockedFiles/stockLines/billChecks.h"
#include "app/lockedFiles/stockLines/cartBillBody.h"
#include "app/lockedFiles/stockLines/cartLineSplit.h"
#include "app/lockedFiles/stockLines/cartTotals.h"
#include "app/lockedFiles/utils/createSku.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/stdText.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/modules/shopping/controllers/billSideForm.h"
#include "app/modules/shopping/controllers/cartIcons.h"
#include "app/modules/shopping/controllers/partyLookup.h"
#include "modelPickerEntry.h"

#include <QColor>
#include <QTimer>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::ProductModel;

const QString post = QStringLiteral("POST");
const QString save = QStringLiteral("Save");

// Accepts a null form and answers null, so a weak pointer to a closed form can be passed straight
// in.
FormField *fieldOf(const FormModel *form, const char *key)
{
    return form ? form->field(QString::fromLatin1(key)) : nullptr;
}

// Does nothing when the form or the field is absent, which lets one caller serve forms that lack
// some of the fields.
void setField(FormModel *form, const char *key, const QVariant &value)
{
    if (FormField *f = fieldOf(form, key))
        f->setValue(value);
}

QVariant modelEntry(const ProductModel &model)
{
    return QVariant::fromValue(modelPickerEntry(model));
}
} // namespace

CartListModel *AllPurchaseController::baseCart()
{
    // The cart is a member of the controller, so the caller gets a borrowed pointer and must not
    // delete it.
    return &m_baseCart;
}

void AllPurchaseController::myFormTab(int tabIndex, const QString &formMode,
                                      const QString &editReference)
{
    // Leaves before the add right is asked below. Any other call, which includes "NEW" on either
    // tab, goes on to the purchase cart.
    if (tabIndex == 1 && formMode != QLatin1String("NEW")) {
        myFormTempUnit(editReference);
        return;
    }
    if (!m_global || !m_global->isAddAllowed())
        return; // "Limited Access!" is shown by the check
    // The title comes from tab 0 even when the cart is opened from the temporary tab.
    openCartPage(tab(0)->message(), makeItemForm());
}

FormModel *AllPurchaseController::makeItemForm()
{
    auto *form = new FormModel;
    const CellSpans half = CellSpans::of(12, 6, 6);
    form->add(
        field(QStringLiteral("productType"), QStringLiteral("Product Type"), FieldKind::searchPick)
            .withHint(QStringLiteral("Select Product Type"))
            .options(m_global ? m_global->productTypeDropDownList() : QVariantList())
            .required()
            .span(half));
    // Starts with the entries of the last model load, which the controller keeps from one form to
    // the next. Picking a type replaces them.
    form->add(field(QStringLiteral("model"), QStringLiteral("Brand & Model"), FieldKind::searchPick)
                  .withHint(QStringLiteral("Select Brand & Model"))
                  .options(m_modelEntries)
                  .required()
                  .span(half));
    form->add(field(QStringLiteral("pcolor"), QStringLiteral("Color"), FieldKind::dropDown)
                  .options(m_colorItems)
                  .required()
                  .span(half));
    form->add(field(QStringLiteral("sku"), QStringLiteral("SKU"))
                  .withHint(QStringLiteral("IMEI/Unique Code"))
                  .withValue(createSku())
                  .required()
                  .minLength(6, QStringLiteral("Invalid SKU"))
                  .set(QStringLiteral("capitalise"), true)
                  .span(half));
    form->add(
        field(QStringLiteral("priceFormat"), QStringLiteral("Price Format"), FieldKind::dropDown)
            .options({dropDownItem(QStringLiteral("IN"), QStringLiteral("Price Including GST")),
                      dropDownItem(QStringLiteral("EX"), QStringLiteral("Price Excluding GST"))})
            .withValue(QStringLiteral("IN"))
            .required()
            .span(half));
    // Blank until a model is picked; modelPicked then fills in that model's dealer price.
    form->add(moneyField(QStringLiteral("dealerPrice"), QStringLiteral("Price"))
                  .withValue(QString())
                  .span(half));

    // The handlers are tied to the controller, which can outlive a form, so they hold the form
    // weakly and do nothing once it is gone.
    QPointer<FormModel> guarded(form);
    connect(fieldOf(form, "productType"), &FormField::valueChanged, this, [this, guarded] {
        if (guarded)
            typePicked(guarded);
    });
    connect(fieldOf(form, "model"), &FormField::valueChanged, this, [this, guarded] {
        if (guarded)
            modelPicked(guarded);
    });
    return form;
}

void AllPurchaseController::typePicked(FormModel *form, const QString &modelPreset)
{
    // Stored before the load starts, because fetchDropData reads the type from this member and not
    // from the form.
    m_selectedTypeId = fieldOf(form, "productType")->pickedId();
    emit modelPickerChanged();
    fetchDropData(form, modelPreset);
}

// Keeps the flag, the field's busy state and the signal together. The form may be null, in which
// case only the controller's side changes.
void AllPurchaseController::setModelsLoading(FormModel *form, bool loading)
{
    m_isModelsLoading = loading;
    if (FormField *model = fieldOf(form, "model"))
        model->setBusy(loading);
    emit modelPickerChanged();
}

QCoro::Task<> AllPurchaseController::fetchDropData(QPointer<FormModel> form, QString preset)
{
    // A newer load (or a cleared type) makes every older answer stale.
    const int generation = ++m_modelGeneration;
    // Emptied before the request goes out, so models of the previous type cannot be picked while
    // the new ones load.
    m_modelEntries.clear();
    if (FormField *model = fieldOf(form, "model"))
        model->setOptions({});
    // A cleared type has nothing to ask for. The generation has already moved on, so a load still
    // running will be dropped and will not release the busy state; that is why it is released
    // here.
    if (m_selectedTypeId.isEmpty()) {
        setModelsLoading(form, false);
        co_return;
    }
    setModelsLoading(form, true);
    // Both conditions must hold for a model to be listed. The answer's order becomes the picker's,
    // since the entries are appended as they come.
    const Json body{{"useModel", "ProductModel"},
                    {"useWhere",
                     {{"$and", Json::array({{{"productType", m_selectedTypeId.toStdString()}},
                                            {{"status", 1}}})}}},
                    {"useSort", "modelName"}};
    QPointer<AllPurchaseController> self(this);
    const ApiResult result =
        co_await BasicApiProvider::jsonApi(QStringLiteral("common/getAll"), post, body, true);
    // Stops before the busy state is touched, as that may belong to a newer load. Pick one type
    // (generation 1) and then another before the first answers (generation 2): the first answer
    // finds 1 against 2 and changes nothing.
    if (!self || generation != m_modelGeneration)
        co_return;
    setModelsLoading(form, false);
    if (!result)
        co_return; // the client showed the failure; the picker stays empty
    // An unreadable answer is logged in detail but shown as a general message. The entries were
    // cleared above, so the picker stays empty.
    auto models = apiJsonHelper(kovanta::records::productModelFromJson, result.answer());
    if (!models) {
        qCWarning(lcLists).noquote()
            << "model list answer refused:" << QString::fromStdString(models.error().describe());
        myMaterialBanner(unreadableAnswerMessage, QStringLiteral("error"));
        co_return;
    }
    // The records and the picker entries are filled from the same answer, because modelPicked
    // looks up the picked id among these records.
    m_typeModels = std::move(models).value();
    for (const ProductModel &model : m_typeModels)
        m_modelEntries.append(modelEntry(model));
    emit modelPickerChanged();
    // The form can be closed during the wait. The lists are filled all the same, and the next item
    // form starts with them.
    if (!form)
        co_return;
    fieldOf(form, "model")->setOptions(m_modelEntries);
    // A preset that is not among the type's live models leaves the pick empty.
    if (std::none_of(m_typeModels.begin(), m_typeModels.end(),
                     [&preset](const ProductModel &m) { return textOf(m.id) == preset; }))
        preset.clear();
    // The follow-up belongs to this form and this load only.
    QTimer::singleShot(fieldResetDelay, form, [this, form, preset, generation] {
        // Another type picked within the 500 ms has raised the generation, so this late reset
        // leaves the newer load's fields alone.
        if (!form || generation != m_modelGeneration)
            return;
        // On an item form a change of this value runs modelPicked, which rebuilds the colour
        // options, so the colour is cleared after it and not before.
        setField(form, "model", preset);
        setField(form, "pcolor", QString());
    });
}

// The form must have "model" and "pcolor" fields, as both are used without a check. "priceFormat"
// and "dealerPrice" may be missing, since setField skips them.
void AllPurchaseController::modelPicked(FormModel *form, const QString &colourPreset)
{
    // The earlier choice is dropped before the new id is looked at, so a cleared model field
    // leaves no chosen model and no colours behind.
    m_colorItems.clear();
    m_chosenModel.reset();
    FormField *colour = fieldOf(form, "pcolor");
    colour->setOptions({});
    const QString id = fieldOf(form, "model")->pickedId();
    emit modelPickerChanged();
    if (id.isEmpty())
        return;
    m_isColorsLoading = true;
    colour->setBusy(true);
    // The match is copied, so a later load that replaces m_typeModels does not change the chosen
    // model.
    for (const ProductModel &model : m_typeModels) {
        if (textOf(model.id) == id) {
            m_chosenModel = model;
            break;
        }
    }
    if (m_chosenModel) {
        // Format and price are set together: the dealer price is filled in as one including GST,
        // and an "EX" left from an earlier pick would make it count differently.
        setField(form, "priceFormat", QStringLiteral("IN"));
        setField(form, "dealerPrice", decimalText(m_chosenModel->dealerPrice));
        // Gives the reference below an empty list to bind to when there is no global controller;
        // no colours are offered then.
        static const std::vector<kovanta::records::SingleValue> noColours;
        const auto &colours = m_global ? m_global->colors() : noColours;
        // Entries follow the model's own colour order, and an id the catalogue lacks adds none.
        // With three ids of which two are known, the picker gets two entries.
        for (const std::string &colourId : m_chosenModel->pcolors) {
            for (const auto &known : colours) {
                if (known.id == colourId) {
                    m_colorItems.append(dropDownItem(textOf(known.id), textOf(known.valueName)));
                    break;
                }
            }
        }
    }
    colour->setOptions(m_colorItems);
    m_isColorsLoading = false;
    colour->setBusy(false);
    emit modelPickerChanged();
    QPointer<FormModel> guarded(form);
    // Runs after the options are in place, since the preset can only be matched against listed
    // colours. The form is the timer's context, so closing it cancels the call.
    QTimer::singleShot(fieldResetDelay, form, [guarded, colourPreset] {
        FormField *pcolor = fieldOf(guarded, "pcolor");
        if (!pcolor)
            return;
        pcolor->setValue(colourPreset);
        // A colour the model does not list, or the catalogue lacks, stays unpicked.
        if (pcolor->pickedIndex() < 0)
            pcolor->setValue(QString());
    });
}

void AllPurchaseController::addToCart()
{
    FormModel *form = itemForm();
    if (!form)
        return;
    FormField *sku = fieldOf(form, "sku");
    // Trimmed before validation, so that spaces do not help a code reach the minimum of 6
    // characters: "AB12" followed by two spaces counts as 4 and is refused.
    sku->setValue(sku->text().trimmed());
    // A colour of an earlier model is no pick for this one.
    clearUnlistedValue(fieldOf(form, "pcolor"));
    if (!form->validate())
        return;
    // Stays empty when no model is chosen. addLine is called even so, and when it answers false
    // the form is left as it is.
    std::optional<PurchaseCart> line;
    if (m_chosenModel) {
        const double price = form->checkedNumber(QStringLiteral("dealerPrice")).value_or(0);
        line = makePurchaseCart(*m_chosenModel, fieldOf(form, "pcolor")->pickedId().toStdString(),
                                sku->text().toStdString(), price,
                                fieldOf(form, "priceFormat")->pickedId());
    }
    if (!m_baseCart.addLine(std::move(line)))
        return;
    // Only the SKU is renewed once a line is in. Type, model, colour and price stay, so several
    // units of one model can be added by entering just their codes.
    sku->setValue(createSku());
    sku->requestFocus();
}

std::vector<SpeedDialAction> AllPurchaseController::cartActions()
{
    QPointer<AllPurchaseController> self(this);
    // The inner lambda keeps the bare character pointer until the action is run, so pass string
    // literals, which last as long as the program.
    const auto bill = [self](const char *memberType) {
        return [self, memberType] {
            if (self)
                self->sideBarDisplay(QString::fromLatin1(memberType));
        };
    };
    return {{QStringLiteral("Vendor Bill"), cartIconUrl(CartIcon::cart), QColor(0xf4, 0x43, 0x36),
             bill("Vendor")},
            {QStringLiteral("Temporary"), cartIconUrl(CartIcon::basket), QColor(0xff, 0x57, 0x22),
             [self] {
                 if (self)
                     self->confirmTemporary();
             }},
            {QStringLiteral("Exchange In"), cartIconUrl(CartIcon::exchange),
             QColor(0x3f, 0x51, 0xb5), bill("Barter")}};
}

void AllPurchaseController::sideBarDisplay(const QString &memberType)
{
    // Set before the form is made, because makeSideForm and finalCalculation both read the party
    // type from this member.
    m_memberType = memberType;
    // Matches the "0" that both amount fields of the new form start with; amounts of an earlier
    // side form would otherwise still count in the totals.
    m_billDiscount = 0;
    m_billCharges = 0;
    FormModel *form = makeSideForm();
    m_party->attach(form, memberType);
    // Called without a click type, so it only calculates and saves nothing. It gives the side bar
    // its title and button text before the form is shown.
    finalCalculation();
    showSideForm(form);
}

FormModel *AllPurchaseController::makeSideForm()
{
    // An exchange gets "-" as its invoice number and so meets the required check without typing. A
    // vendor bill starts blank and needs a number.
    const bool barter = m_memberType == QLatin1String("Barter");
    FormModel *form = makeBillSideForm(
        m_global, m_memberType,
        {field(QStringLiteral("invDate"), QStringLiteral("Purchase Date"), FieldKind::date)
             .withValue(myTodayDate())
             .required(),
         field(QStringLiteral("invNumber"), QStringLiteral("Invoice #"))
             .withHint(QStringLiteral("-"))
             .withValue(barter ? QStringLiteral("-") : QString())
             .required()
             .set(QStringLiteral("capitalise"), true),
         moneyField(QStringLiteral("invDiscount"), QStringLiteral("Discount - If Any"))
             .withValue(QStringLiteral("0")),
         moneyField(QStringLiteral("invAddCharges"), QStringLiteral("Charges - If Any"))
             .withValue(QStringLiteral("0"))});

    // Mixing the optional with nullopt yields a temporary, and the const reference keeps it alive
    // to the end of the method.
    const auto &business = m_global ? m_global->currentBusiness() : std::nullopt;
    const bool indian = business && business->countryCode == "91";
    const auto again = [this] { finalCalculation(); };
    connect(fieldOf(form, "invNumber"), &FormField::valueChanged, this, again);
    // The state field is looked up only under this country code, so the form need not have it for
    // other businesses.
    if (indian)
        connect(fieldOf(form, "memberState"), &FormField::valueChanged, this, again);
    QPointer<FormModel> guarded(form);
    connect(fieldOf(form, "invDiscount"), &FormField::valueChanged, this, [this, guarded] {
        if (guarded)
            amountEdited(guarded, "invDiscount", m_billDiscount);
    });
    connect(fieldOf(form, "invAddCharges"), &FormField::valueChanged, this, [this, guarded] {
        if (guarded)
            amountEdited(guarded, "invAddCharges", m_billCharges);
    });
    return form;
}

// The last parameter refers to m_billDiscount or m_billCharges itself, so writing to it changes
// what finalCalculation reads next. A valid 50 is kept as 50, a refused entry as 0.
void AllPurchaseController::amountEdited(FormModel *form, const char *key, double &kept)
{
    FormField *f = fieldOf(form, key);
    f->validate();
    // Only an amount that passes its checks counts: a bad one counts as empty, as at save,
    // where its message blocks the save.
    kept = f->checkedNumber().value_or(0);
    finalCalculation();
}

// Rebuilds everything derived from the cart: totals, bill lines, side bar title and button text.
// It can be repeated freely, except with "Temp", where each call also starts a save.
void AllPurchaseController::finalCalculation(const QString &clickType)
{
    const bool temporary = clickType == QLatin1String("Temp");
    const QString source = temporary ? QStringLiteral("Temp") : m_memberType;
    const auto &lines = m_baseCart.lines();
    // A temporary purchase passes zeros here but leaves the members alone, so the amounts of a
    // side form are not lost.
    m_totals =
        purchaseTotalsOf(lines, temporary ? 0 : m_billDiscount, temporary ? 0 : m_billCharges);
    // Emptied first, so a repeated calculation does not add the lines twice. trueValues is read by
    // line index, which holds because the totals were just made from these same lines.
    m_finalCart.clear();
    for (std::size_t i = 0; i < lines.size(); ++i)
        m_finalCart.push_back(purchaseBillLine(lines[i], source, m_totals.trueValues[i]));
    setSideBarTitle(sideBarTitleFor(m_totals.netAmount));
    setSideBarSaveBtn(sideBarSaveBtnFor(m_totals.quantity));
    // Comes last because saveTempData copies m_finalCart into its request.
    if (temporary)
        saveTempData();
}

// Describes the save as a set of callbacks and leaves running them to saveCartBill. They read the
// members when called, not when set up here.
void AllPurchaseController::saveFormData1()
{
    CartBillSave bill;
    bill.command = QStringLiteral("custom/savePurchase");
    // Uses the default click type, so no temporary save starts. It also puts m_memberType back on
    // lines that an earlier "Temp" calculation marked as "Temp".
    bill.recalculate = [this] { finalCalculation(); };
    // The bill's discount and charges go against the sub-total of the cart as it is now.
    bill.refusal = [this](const Json &) {
        return billDiscountRefusal(m_totals.subTotal, m_billCharges, m_billDiscount);
    };
    bill.totalsBeforeChecks = true;
    // Reads m_finalCart and m_totals as they stand when it is called, so the recalculation has to
    // have run before it.
    bill.parts = [this](const Json &values) {
        CartBillParts parts;
        parts.lines = Json(m_finalCart);
        parts.fixed = {{"finalQty", m_totals.quantity},
                       {"finalBasicPrice", m_totals.basicPrice},
                       {"finalGstAmount", m_totals.gstAmount},
                       {"finalSubTotal", m_totals.subTotal},
                       {"finalNetAmount", m_totals.netAmount},
                       {"finalRoundOff", m_totals.roundOff.toStdString()},
                       {"gstType", billGstType(values).toStdString()},
                       {"memberType", m_memberType.toStdString()}};
        parts.formValues = values;
        parts.dropWhenBlank = {"memberEmail", "memberGst"};
        parts.party = m_party->texts();
        parts.dateCopies = {"transDate", "barterDate"};
        return parts;
    };
    saveCartBill(std::move(bill));
}

QCoro::Task<> AllPurchaseController::confirmTemporary()
{
    // A save on its way, or its question already open: no second one.
    if (m_temporaryAsking || (m_global && m_global->buttonState() != QLatin1String("idle")))
        co_return;
    // Raised before the wait, so a second press while the question is open ends at the check
    // above.
    m_temporaryAsking = true;
    QPointer<AllPurchaseController> self(this);
    const bool yes = co_await ConfirmationService::instance()->confirm(
        QStringLiteral("Save Temporary"), QStringLiteral("You won't be able to revert this!"));
    if (!self)
        co_return;
    // Lowered for either answer; otherwise declining once would block the action from then on.
    m_temporaryAsking = false;
    // The button state is checked a second time because another save may have started while the
    // question was open.
    if (!yes || (m_global && m_global->buttonState() != QLatin1String("idle")))
        co_return;
    finalCalculation(QStringLiteral("Temp"));
}

QCoro::Task<> AllPurchaseController::saveTempData()
{
    // confirmTemporary lets a press through only in the "idle" state, so the state is changed
    // before the request goes out.
    prepareButtonState(QStringLiteral("loading"));
    // The lines are copied into the body, so a recalculation during the wait does not alter what
    // is sent.
    const Json body{
        {"skipMiddleWare", true}, {"finalCart", Json(m_finalCart)}, {"memberType", "Temp"}};
    QPointer<AllPurchaseController> self(this);
    // Lives in the coroutine until it ends, so it is released after success, after failure and
    // when the page is gone.
    const UnsavedWork::SaveInFlight saving; // the window waits for its answer
    const ApiResult result = co_await BasicApiProvider::jsonApi(
        QStringLiteral("custom/saveTempPurchase"), post, body, true);
    if (!self)
        co_return;
    // On failure the cart lines are not touched here, so the same purchase can be tried again.
    if (!result) {
        apiFailButtonWork(save);
        co_return;
    }
    cartBillSaved(result.answer());
}
