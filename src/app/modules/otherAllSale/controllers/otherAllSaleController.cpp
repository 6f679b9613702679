/*
 * Lists the saved other-sale bills of an invoice-date range and hosts the cart from which new ones
 * are billed. For the list, a changed range resets the selected tab, fetchDataTab builds the query
 * from m_startDate, m_endDate and the search filter, and loadBills notes a spreadsheet job once
 * the load has ended. For the cart, addToCart turns the item form into a line of m_baseCart, and
 * finalCalculation derives m_saleLines and m_totals from those lines. saveFormData1 reads both
 * derived members, so finalCalculation has to run after the last cart change and before they are
 * used.
 */
#include "otherAllSaleController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/dateBrandFilters.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/listPage/listQuery.h"
#include "app/lockedFiles/listPage/wholeListSheet.h"
#include "app/lockedFiles/stockLines/billChecks.h"
#include "app/lockedFiles/stockLines/cartBillBody.h"
#include "app/lockedFiles/stockLines/cartBillLines.h"
#include "app/lockedFiles/stockLines/cartLineSplit.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "app/lockedFiles/utils/stdText.h"
#include "app/modules/shopping/controllers/billSideForm.h"
#include "app/modules/shopping/controllers/cartIcons.h"
#include "app/modules/shopping/controllers/customerBill.h"
#include "app/modules/shopping/controllers/partyLookup.h"
#include "otherSaleRows.h"
#include "otherSaleSheet.h"

#include <QColor>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::OtherSale;

constexpr int pageSize = 1000;
const QString soldOut = QStringLiteral("soldOut");
// The side form, the party look-up and the bill parts all receive this same text, so they agree on
// the kind of party.
const QString customer = QStringLiteral("Customer");

// A missing form or an unknown key gives the same empty text as a blank field, so a mistyped key
// goes unnoticed here.
QString fieldText(const FormModel *form, const char *key)
{
    const FormField *f = form ? form->field(QString::fromLatin1(key)) : nullptr;
    return f ? f->text() : QString();
}

FieldSpec textField(const char *key, const QString &label, bool capitalise = false)
{
    FieldSpec text = field(QString::fromLatin1(key), label).withValue(QString()).required();
    // Only the product and the description ask for this; the HSN code and the SKU leave the
    // property unset.
    if (capitalise)
        text.set(QStringLiteral("capitalise"), true);
    return text.span(CellSpans::of(12, 6, 6));
}

// A money field as typed: "Invalid Number" for a negative amount as for a non-number.
FieldSpec itemMoneyField(const char *key, const QString &label, const QString &start)
{
    return moneyField(QString::fromLatin1(key), label)
        .withValue(start)
        .span(CellSpans::of(12, 6, 6));
}

// "back" has to stay a bare whole number: addToCart reads it with toLongLong, which turns "18"
// into 18 but would turn "18.0" into 0.
QVariantList gstChoices()
{
    QVariantList choices;
    for (const char *percent : {"0", "5", "12", "18", "28"}) {
        const QString value = QString::fromLatin1(percent);
        choices.append(backFrontMenuItem(
            {{QStringLiteral("back"), value}, {QStringLiteral("front"), value + ".0%"}}));
    }
    return choices;
}
} // namespace

OtherAllSaleController::OtherAllSaleController(QObject *parent)
    : CartHostController(parent)
    , m_filtersForm(new FormModel(this))
    , m_baseCart(this)
{
    addTab<OtherSale>({.title = QStringLiteral("All Other Sale"),
                       .model = "OtherSale",
                       .sort = Json("invDate"),
                       .message = "Other Sale Info",
                       .pageSize = pageSize,
                       .searchFields = {QStringLiteral("invNumberDisplay")}});
    auto *bills = recordsOf<OtherSale>(0);
    bills->setRowTexts([](const OtherSale &bill, std::size_t) {
        return otherSaleRowMap(otherSaleRowTexts(bill));
    });
    // All three start as today, so the first load covers a single day.
    m_fetchedOn = m_startDate = m_endDate = myTodayDate();
    // The field gets its starting range before the connection below exists, so setting it up
    // starts no load.
    m_filtersForm->add(dateRangeFilterField(m_startDate, m_endDate));
    connect(m_filtersForm->field(QStringLiteral("date_range_1")), &FormField::valueChanged, this,
            &OtherAllSaleController::rangeEdited);
    // Without the global controller isProcessing() reads false and has no source of changes to
    // follow.
    if (m_global) {
        connect(m_global, &GlobalController::isProcessingChanged, this,
                &OtherAllSaleController::isProcessingChanged);
    }
}

OtherAllSaleController::~OtherAllSaleController() = default;

bool OtherAllSaleController::isProcessing() const
{
    return m_global && m_global->isProcessing();
}

void OtherAllSaleController::onReady()
{
    filterHelper();
}

void OtherAllSaleController::pageShown()
{
    if (m_global)
        m_global->setIsProcessing(false);
}

// ---------------------------------------------------------------------------------------
// The list

void OtherAllSaleController::filterHelper()
{
    resetThenFetchNewData(*this, selectedTab(), QStringLiteral("filter"));
}

std::vector<Json> OtherAllSaleController::tabFilters(int tabIndex) const
{
    std::vector<Json> filters;
    // The date condition needs both ends; with either one empty the bills are not limited by date.
    if (!m_startDate.isEmpty() && !m_endDate.isEmpty())
        filters.push_back(listQuery::dateRange(QStringLiteral("invDate"), m_startDate, m_endDate));
    filters.push_back(searchFilterOf(tabIndex));
    return filters;
}

void OtherAllSaleController::fetchDataTab(int tabIndex, const QString &)
{
    ListTab *bills = tab(tabIndex);
    if (!bills)
        return;
    // Done before the query is built, so that a range moved to today is the one tabFilters reads;
    // the form and the bound properties are then brought into line.
    if (rangeRolledToToday(m_fetchedOn, m_startDate, m_endDate)) {
        syncFilters();
        emit filtersChanged();
    }
    // A second request for the same generation is dropped while the first is under way; a fetch
    // begun for another generation does not hold this one back.
    if (!bills->moreData() || bills->fetchingGeneration() == bills->generation())
        return;
    const Json where = listQuery::where(tabFilters(tabIndex), listQuery::liveStatus());
    loadBills(
        listQuery::next(bills->baseQuery(), where, listQuery::Paging{pageSize, bills->usePage()}));
}

// The body is taken by value so that it lives in the coroutine across the wait. fetchDataTab does
// not wait for the task.
QCoro::Task<> OtherAllSaleController::loadBills(Json body)
{
    // The controller may be destroyed while the load is pending; the pointer is then null and no
    // member is touched.
    QPointer<OtherAllSaleController> self(this);
    co_await fetchBodyData(this, 0, std::move(body));
    // Failed loads too: the rows then cover what is still listed.
    if (self)
        self->prepareExcel();
}

void OtherAllSaleController::prepareExcel()
{
    // Two steps: the outer function reads the controller and takes the snapshot when it is called,
    // while the inner one holds only that snapshot and the dates and no longer needs the
    // controller. The dates are copied now, so the title row keeps the range of this load even if
    // the filter changes afterwards.
    m_sheet.note([this, start = m_startDate, end = m_endDate]() -> SheetJob {
        return [bills = recordsOf<OtherSale>(0)->snapshot(), start, end] {
            return otherSaleSheet(*bills, start, end);
        };
    });
}

void OtherAllSaleController::downloadExcel()
{
    wholeListSheet::save(
        this, 0, [this] { return m_sheet.job(); }, QStringLiteral("otherSale"));
}

void OtherAllSaleController::syncFilters()
{
    // setValue can emit valueChanged, which would enter rangeEdited and start another load from
    // within fetchDataTab; the flag makes rangeEdited return at once.
    m_syncingFilters = true;
    m_filtersForm->field(QStringLiteral("date_range_1"))
        ->setValue(QStringList{m_startDate, m_endDate});
    m_syncingFilters = false;
}

void OtherAllSaleController::rangeEdited()
{
    if (m_syncingFilters)
        return;
    const std::optional<QStringList> ends =
        chosenRange(*m_filtersForm->field(QStringLiteral("date_range_1")));
    if (!ends || ends->first().isEmpty() || ends->last().isEmpty())
        return; // a cleared or half-chosen range changes nothing
    // Both ends are stored before the reload, because tabFilters reads the members and not the
    // form.
    m_startDate = ends->first();
    m_endDate = ends->last();
    emit filtersChanged();
    filterHelper();
}

void OtherAllSaleController::openPrint(const QString &billId)
{
    otherSaleRow::openPrint(recordsOf<OtherSale>(0)->findById(billId));
}

void OtherAllSaleController::copySku(const QString &sku) const
{
    ::copySku(sku);
}

void OtherAllSaleController::deleteBill(const QString &billId)
{
    otherSaleRow::deleteBill(*this, billId);
}

// ---------------------------------------------------------------------------------------
// The cart

CartListModel *OtherAllSaleController::baseCart()
{
    return &m_baseCart;
}

// The arguments are ignored: whatever mode or edit reference comes in, a fresh item form is
// opened.
void OtherAllSaleController::myFormTab(int, const QString &, const QString &)
{
    openCartPage(tab(0)->message(), makeItemForm());
}

FormModel *OtherAllSaleController::makeItemForm()
{
    auto *form = new FormModel;
    form->add(textField("otherProduct", QStringLiteral("Product"), true));
    form->add(textField("otherDescription", QStringLiteral("Description"), true));
    form->add(field(QStringLiteral("otherGst"), QStringLiteral("GST %"), FieldKind::dropDown)
                  .options(gstChoices())
                  .withValue(QStringLiteral("18"))
                  .required()
                  .offeredOnly()
                  .span(CellSpans::of(12, 6, 6)));
    form->add(textField("otherHsnCode", QStringLiteral("HSN Code")));
    // A five-character SKU such as "12345" is refused, "123456" is long enough.
    form->add(textField("otherSku", QStringLiteral("SKU"))
                  .withHint(QStringLiteral("IMEI/Unique Code"))
                  .minLength(6, QStringLiteral("Invalid SKU")));
    // The price starts empty and the discount at 0, so a line without a discount needs no typing
    // there.
    form->add(itemMoneyField("otherSellingPrice", QStringLiteral("Price"), QString()));
    form->add(itemMoneyField("otherDiscount", QStringLiteral("Discount"), QStringLiteral("0")));
    return form;
}

void OtherAllSaleController::addToCart()
{
    FormModel *form = itemForm();
    if (!form || !form->validate())
        return;
    // The picked option's value ("18"), not the text it shows ("18.0%"); the field's checks
    // let only an offered percent through.
    const std::int64_t percent = form->field(QStringLiteral("otherGst"))->pickedId().toLongLong();
    const double price = form->checkedNumber(QStringLiteral("otherSellingPrice")).value_or(0);
    const double discount = form->checkedNumber(QStringLiteral("otherDiscount")).value_or(0);
    // Price and discount are checked against each other before a line exists; a refusal leaves the
    // cart and the form as they were.
    if (refused(lineDiscountRefusal(price, discount, cartLineDecimals)))
        return;
    // The four texts go in by position (product, description, HSN code, SKU); as all are strings,
    // a swap would still compile.
    OtherSaleCart line = makeOtherSaleCart({fieldText(form, "otherProduct").toStdString(),
                                            fieldText(form, "otherDescription").toStdString(),
                                            fieldText(form, "otherHsnCode").toStdString(),
                                            fieldText(form, "otherSku").toStdString()},
                                           percent, price, discount);
    // If the cart does not take the line, the form keeps everything typed, the SKU included.
    if (!m_baseCart.addLine(std::move(line)))
        return;
    // The next item is most often the same goods with another SKU.
    FormField *sku = form->field(QStringLiteral("otherSku"));
    sku->reset();
    sku->requestFocus();
}

std::vector<SpeedDialAction> OtherAllSaleController::cartActions()
{
    // The action can be kept longer than the controller lives, so it checks the pointer before the
    // call.
    QPointer<OtherAllSaleController> self(this);
    return {{QStringLiteral("Sale Bill"), cartIconUrl(CartIcon::cart), QColor(0xf4, 0x43, 0x36),
             [self] {
                 if (self)
                     self->sideBarDisplay();
             }}};
}

void OtherAllSaleController::sideBarDisplay()
{
    // The conditional yields a temporary, whose life the reference extends to the end of the
    // method. Without a current business the invoice number starts empty.
    const auto &business = m_global ? m_global->currentBusiness() : std::nullopt;
    FormModel *form = makeSaleSideForm(
        m_global, customer,
        {field(QStringLiteral("invNumberDisplay"), QStringLiteral("Invoice Number"))
             .withHint(QStringLiteral("INV-101"))
             .withValue(business ? textOf(business->regPrefix) : QString())
             .required()});
    m_party->attach(form, customer);
    // Calculated before the form is shown, so the side bar opens with the title and button label
    // of the present cart.
    finalCalculation();
    showSideForm(form);
}

void OtherAllSaleController::finalCalculation()
{
    // Cleared first because the method runs repeatedly, on opening the side bar and again through
    // the save's recalculate callback; otherwise the lines would pile up.
    m_saleLines.clear();
    for (const OtherSaleCart &line : m_baseCart.lines())
        m_saleLines.push_back(otherSaleBillLine(line, soldOut));
    m_totals = saleTotalsOf(m_baseCart.lines());
    setSideBarTitle(sideBarTitleFor(m_totals.netAmount));
    setSideBarSaveBtn(sideBarSaveBtnFor(m_totals.quantity));
}

void OtherAllSaleController::saveFormData1()
{
    CartBillSave bill;
    bill.command = QStringLiteral("custom/saveOtherSale");
    bill.recalculate = [this] { finalCalculation(); };
    bill.refusal = customerBillRefusal;
    // Reads m_saleLines and m_totals when called, not when the callback is made, so it picks up
    // what recalculate has just refreshed.
    bill.parts = [this](const Json &values) {
        CartBillParts parts = customerBillParts(m_saleLines, m_totals, billGstType(values),
                                                customer, values, m_party->texts());
        parts.linesKey = "stock";
        return parts;
    };
    // The same type name otherSaleRow::openPrint passes to the print page.
    bill.printType = QStringLiteral("other_sale");
    saveCartBill(std::move(bill));
}
