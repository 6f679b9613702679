#include "allSaleController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/api/apiErrorMessage.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/export/saveXlsx.h"
#include "app/lockedFiles/forms/buttonState.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/listPage/dateBrandFilters.h"
#include "app/lockedFiles/listPage/formPages.h"
#include "app/lockedFiles/listPage/listLog.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/listPage/listQuery.h"
#include "app/lockedFiles/listPage/regexEscape.h"
#include "app/lockedFiles/stockLines/billChecks.h"
#include "app/lockedFiles/stockLines/cartBillBody.h"
#include "app/lockedFiles/stockLines/cartBillLines.h"
#include "app/lockedFiles/stockLines/cartLineSplit.h"
#include "app/lockedFiles/stockLines/saleBillRows.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/gstType.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"
#include "app/lockedFiles/utils/roundTo.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "app/lockedFiles/utils/stdText.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/modules/shopping/controllers/cartIcons.h"
#include "app/modules/shopping/controllers/partyLookup.h"
#include "app/modules/shopping/controllers/saleSideForm.h"
#include "app/routes/navigator.h"
#include "saleSheet.h"

#include <QColor>
#include <QTimer>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::SaleInvoice;
using kovanta::records::StockProduct;

const QString post = QStringLiteral("POST");
constexpr int pageSize = 1500;

Json regexOf(const QString &text)
{
    return {{"$regex", text.toStdString()}, {"$options", "i"}};
}

// The units a SKU can be billed from: in stock and live.
Json inStockWithSku(const QString &escapedSku)
{
    return {{"$and", Json::array({{{"sku", regexOf(escapedSku)}},
                                  {{"currentStatus", "inStock"}},
                                  {{"status", 1}}})}};
}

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

AllSaleController::AllSaleController(QObject *parent)
    : CartHostController(parent)
    , m_global(appGlobal())
    , m_startDate(myTodayDate())
    , m_endDate(m_startDate)
    , m_fetchedOn(m_startDate)
    , m_filtersForm(new FormModel(this))
    , m_filters(std::make_unique<DateBrandFilters>(
          *this, *m_filtersForm, DateBrandFilters::Bound{m_startDate, m_endDate, m_filterBrand},
          brandPick([this] { return m_global ? &m_global->brands() : nullptr; },
                    {QStringLiteral("Sale Records"), QStringLiteral("Sale Details")}),
          [this](const QString &brandId) { filterHelper(brandId); }))
    , m_baseCart(this)
    , m_party(new PartyLookup(this))
{
    const TabSpec bills{.title = QStringLiteral("Sale Records"),
                        .model = "SaleInvoice",
                        .sort = Json("invNumber"),
                        .message = "Sale Info",
                        .pageSize = pageSize,
                        .searchFields = {QStringLiteral("invNumberDisplay")}};
    addTab<SaleInvoice>(bills);
    TabSpec details = bills;
    details.title = QStringLiteral("Sale Details");
    addTab<SaleInvoice>(details);

    m_filters->addField(
        field(QStringLiteral("filter1Finance"), QStringLiteral("Type"), FieldKind::dropDown)
            .options({dropDownItem(QString(), QStringLiteral("All")),
                      dropDownItem(QStringLiteral("Finance"), QStringLiteral("Finance"))})
            .span(CellSpans::full()),
        [this] { return QVariant(m_filterType); },
        [this](const FormField &type) {
            m_filterType = type.pickedId();
            filterHelper(m_filterBrand);
        });
    if (m_global) {
        connect(m_global, &GlobalController::isProcessingChanged, this,
                &AllSaleController::isProcessingChanged);
        connect(m_global, &GlobalController::recordsChanged, this, &AllSaleController::syncFilters);
    }
    syncFilters();
}

AllSaleController::~AllSaleController() = default;

bool AllSaleController::isProcessing() const
{
    return m_global && m_global->isProcessing();
}

void AllSaleController::onReady()
{
    filterHelper(QString());
}

void AllSaleController::pageShown()
{
    if (m_global)
        m_global->setIsProcessing(false);
}

// ---------------------------------------------------------------------------------------
// The list

void AllSaleController::filterHelper(const QString &brandId)
{
    m_filters->choose(brandId);
    emit filtersChanged();
    preparePageVariables(*this, 0);
    preparePageVariables(*this, 1);
    fetchDataTab(0, QStringLiteral("filter"));
}

void AllSaleController::fetchDataTab(int tabIndex, const QString &reason)
{
    if (tabIndex == 1) {
        // The details come with the records. Their end asks for the next page of both: a
        // reload from page 1 there would show the same end again and reload without end.
        if (reason == QLatin1String("scroll"))
            fetchDataTab(0, reason);
        else
            filterHelper(m_filterBrand);
        return;
    }
    ListTab *records = tab(0);
    ListTab *details = tab(1);
    if (tabIndex != 0 || !records || !details)
        return;
    // A range chosen on an earlier day gives way to the new day.
    const QString today = myTodayDate();
    if (m_fetchedOn != today) {
        m_fetchedOn = m_startDate = m_endDate = today;
        syncFilters();
        emit filtersChanged();
    }
    if (!records->moreData() || records->fetchingGeneration() == records->generation())
        return;
    // A first page starts both lists afresh: the details never keep rows of an older load.
    if (records->usePage() == 1 && (details->data()->count() > 0 || details->usePage() != 1))
        preparePageVariables(*this, 1);
    loadBills(records->generation(), details->generation());
}

QCoro::Task<> AllSaleController::loadBills(int generation1, int generation2)
{
    ListTab *records = tab(0);
    ListTab *details = tab(1);
    std::vector<Json> filters;
    if (!isMissingText(m_startDate) && !isMissingText(m_endDate))
        filters.push_back(listQuery::dateRange(QStringLiteral("invDate"), m_startDate, m_endDate));
    filters.push_back(searchFilterOf(0));
    const Json where = listQuery::where(filters, listQuery::liveStatus());
    const Json body = listQuery::next(records->baseQuery(), where,
                                      listQuery::Paging{pageSize, records->usePage()});

    records->setLoading(true);
    details->setLoading(true);
    records->setFetchingGeneration(generation1);
    QPointer<AllSaleController> self(this);
    const ApiResult result =
        co_await BasicApiProvider::jsonApi(QStringLiteral("common/getAll"), post, body, true);
    if (!self || records->generation() != generation1 || details->generation() != generation2)
        co_return; // the page is gone, or a newer load has started
    records->setFetchingGeneration(-1);
    if (result)
        takeBills(result.answer());
    endLoading();
    prepareExcel();
}

void AllSaleController::takeBills(const Json &answer)
{
    QString refusal;
    const std::optional<ListAnswerPage> page = readListAnswerPage(answer, refusal);
    if (!page) {
        reportUnreadableList(tab(0)->message(), refusal);
        return;
    }
    auto read = RecordList<SaleInvoice>::readDocs(*page->docs);
    if (!read) {
        reportUnreadableList(tab(0)->message(),
                             QString::fromStdString("data.docs" + read.error().describe()));
        return;
    }
    std::vector<SaleInvoice> bills = std::move(read).value();
    // The filters apply to the page that arrived.
    std::vector<SaleInvoice> shown;
    std::vector<Json> received;
    for (std::size_t i = 0; i < bills.size(); ++i) {
        SaleInvoice &bill = bills[i];
        const bool ofBrand =
            m_filterBrand.isEmpty() ||
            std::any_of(bill.stock.begin(), bill.stock.end(), [this](const auto &line) {
                return textOf(line.product.brand.id) == m_filterBrand;
            });
        const bool ofType = m_filterType.isEmpty() || bill.financeCompany.has_value();
        if (!ofBrand || !ofType)
            continue;
        shown.push_back(std::move(bill));
        received.push_back((*page->docs)[i]);
    }
    recordsOf<SaleInvoice>(1)->appendRecords(shown, received);
    recordsOf<SaleInvoice>(0)->appendRecords(std::move(shown), std::move(received));
    for (int tabIndex : {0, 1}) {
        tab(tabIndex)->setMoreData(page->hasNextPage);
        if (page->hasNextPage)
            tab(tabIndex)->setUsePage(page->nextPage);
    }
}

void AllSaleController::endLoading()
{
    tab(0)->setLoading(false);
    tab(1)->setLoading(false);
}

void AllSaleController::prepareExcel()
{
    const auto *bills = recordsOf<SaleInvoice>(0);
    static const std::vector<kovanta::records::PaymentMethods> noMethods;
    const auto &methods = m_global ? m_global->paymentMethods() : noMethods;
    m_excelRows = selectedTab() == 0
                      ? allSaleSheet(bills->records(), methods, m_startDate, m_endDate)
                      : allSaleDetailsSheet(bills->records(), m_startDate, m_endDate);
}

void AllSaleController::downloadExcel()
{
    saveXlsx(m_excelRows, QStringLiteral("saleBills"));
}

void AllSaleController::syncFilters()
{
    m_filters->show();
}

QVariantMap AllSaleController::billRow(int tabIndex, int row) const
{
    const auto *bills = recordsOf<SaleInvoice>(tabIndex);
    if (!bills || row < 0 || row >= int(bills->records().size()))
        return {};
    return saleBillRowMap(saleBillRowTexts(bills->records()[std::size_t(row)]));
}

void AllSaleController::openPrint(const QString &billId)
{
    const SaleInvoice *bill = recordsOf<SaleInvoice>(0)->findById(billId);
    if (!bill)
        bill = recordsOf<SaleInvoice>(1)->findById(billId);
    if (!bill || !Navigator::instance())
        return;
    Navigator::instance()->push(QStringLiteral("/print"),
                                {{QStringLiteral("selectedId"), billId},
                                 {QStringLiteral("selectedType"), QStringLiteral("sale_invoice")},
                                 {QStringLiteral("useEmail"), textOf(bill->memberId.memberEmail)}});
}

void AllSaleController::copySku(const QString &sku) const
{
    ::copySku(sku);
}

// ---------------------------------------------------------------------------------------
// Saved bills

void AllSaleController::myFormPayment(const QString &billId)
{
    const SaleInvoice *bill = recordsOf<SaleInvoice>(0)->findById(billId);
    if (!bill)
        return;
    m_selectedInvoice = billId;
    // Each field shows the first log entry holding its key; a key never logged shows "0".
    const auto logged = [bill](const std::string &key) {
        for (const auto &entry : bill->paymentLogs) {
            const Json &log = entry.get();
            const auto found = log.is_object() ? log.find(key) : log.end();
            if (found == log.end())
                continue;
            if (found->is_number_integer())
                return QString::number(found->get<std::int64_t>());
            if (found->is_number())
                return decimalText(found->get<double>());
            return found->is_string() ? textOf(found->get<std::string>())
                                      : QString::fromStdString(found->dump());
        }
        return QStringLiteral("0");
    };
    const auto shown = [&logged](const std::string &key, const QString &label) {
        return field(textOf(key), label)
            .withValue(logged(key))
            .readOnly()
            .span(CellSpans::of(12, 6, 4));
    };
    auto *form = new FormModel;
    form->add(shown("credit", QStringLiteral("Credit Amount")));
    form->add(shown("second", QStringLiteral("Second Hand")));
    if (m_global) {
        for (const auto &method : m_global->paymentMethods())
            form->add(shown(method.id, textOf(method.methodName)));
    }
    QPointer<AllSaleController> self(this);
    RecordFormOptions options;
    options.right = FormRight::none;
    options.showDelete = false;
    options.formTitle = QStringLiteral("Payment Info : Total : ") +
                        indianPriceFormat(decimalText(bill->finalNetAmount)).value_or(QString());
    options.save = [self] {
        if (QObject *page = self ? self->formPageOnTop() : nullptr; page)
            FormPages::current().close();
    };
    openRecordForm(0, QStringLiteral("NEW"), QString(), form, std::move(options));
}

void AllSaleController::addItemLater(const QString &memberContact, const QString &billId)
{
    if (!recordsOf<SaleInvoice>(0)->findById(billId))
        return;
    QPointer<AllSaleController> self(this);
    RecordFormOptions options;
    options.right = FormRight::edit;
    options.showDelete = false;
    options.formTitle = QStringLiteral("Sale Item");
    options.save = [self, memberContact, billId] {
        if (self)
            self->saveLaterUnit(memberContact, billId);
    };
    if (!openRecordForm(0, QStringLiteral("NEW"), QString(), makeItemForm(), std::move(options)))
        return;
    setFormEditReference(billId);
    // The cart's last unit is not this form's: the form starts with none.
    m_selectedStock.reset();
}

QCoro::Task<> AllSaleController::saveLaterUnit(QString memberContact, QString billId)
{
    FormModel *form = currentForm();
    if (!form || isProcessing())
        co_return;
    // Only the unit the box names: a look-up of another SKU that failed leaves the old one.
    const FormField *skuBox = form->field(QStringLiteral("skuHelp"));
    const QString named = skuBox ? skuBox->value().toString().trimmed() : QString();
    if (!m_selectedStock || textOf(m_selectedStock->sku).toCaseFolded() != named.toCaseFolded()) {
        myMaterialBanner(QStringLiteral("No Product Selected"), QStringLiteral("error"));
        co_return;
    }
    const std::int64_t percent = m_selectedStock->product.productType.gstPercent;
    const double price = form->checkedNumber(QStringLiteral("sellingPrice")).value_or(0);
    const double typedDiscount = form->checkedNumber(QStringLiteral("discount")).value_or(0);
    if (refused(lineDiscountRefusal(price, typedDiscount, savedLineDecimals)))
        co_return;
    const double discount = roundTo(typedDiscount, savedLineDecimals);
    const GstSplit split = splitGstIncluded(price, percent, savedLineDecimals);
    const Json body{{"productId", m_selectedStock->id},
                    {"saleBasicPrice", split.basic},
                    {"saleGstAmount", split.gst},
                    {"saleDiscount", discount},
                    {"sellingPrice", roundTo(price - discount, savedLineDecimals)},
                    {"hideSku", form->field(QStringLiteral("hideSku"))->value().toBool()},
                    {"currentStatus", "soldOut"},
                    {"saleContact", memberContact.toStdString()},
                    {"useUpdateWhere", billId.toStdString()},
                    {"skipMiddleWare", true}};
    QPointer<AllSaleController> self(this);
    const bool saved = co_await submitFormData(this, selectedTab(),
                                               QStringLiteral("custom/addSaleLater"), post, body);
    if (self && saved)
        self->m_selectedStock.reset();
}

void AllSaleController::myFormInvoice(const QString &billId)
{
    const SaleInvoice *bill = recordsOf<SaleInvoice>(0)->findById(billId);
    if (!bill)
        return;
    QVariantList companies;
    if (m_global) {
        for (const auto &company : m_global->financeCompanies())
            companies.append(dropDownItem(textOf(company.id), textOf(company.valueName)));
    }
    const std::optional<QDateTime> day = readServerDate(textOf(bill->invDate.toString()));
    const CellSpans whole = CellSpans::full();
    auto *form = new FormModel;
    form->add(field(QStringLiteral("invDate"), QStringLiteral("Sale Date"), FieldKind::date)
                  .withValue(day ? myDateForInput(*day) : QString())
                  .required()
                  .span(whole));
    form->add(
        field(QStringLiteral("financeCompany"), QStringLiteral("Finance"), FieldKind::dropDown)
            .withValue(bill->financeCompany ? textOf(bill->financeCompany->id) : QString())
            .options(companies)
            .span(whole));
    form->add(
        field(QStringLiteral("isGstBilling"), QStringLiteral("Gst Billing"), FieldKind::tickBox)
            .withValue(bill->isGstBilling)
            .span(whole));
    std::vector<std::string> stockIds;
    for (const auto &line : bill->stock)
        stockIds.push_back(line.id);

    QPointer<AllSaleController> self(this);
    RecordFormOptions options;
    options.right = FormRight::edit;
    options.fillFromRecord = false; // the nested finance company must land as its id
    options.formTitle = QStringLiteral("Sale Invoice");
    options.save = [self, billId, memberGst = textOf(bill->memberId.memberGst)] {
        if (self)
            self->saveInvoiceEdit(billId, memberGst);
    };
    options.remove = [self, billId, stockIds] {
        if (self)
            self->cancelInvoice(billId, stockIds);
    };
    openRecordForm(0, QStringLiteral("EDIT"), billId, form, std::move(options));
}

void AllSaleController::saveInvoiceEdit(const QString &billId, const QString &memberGst)
{
    const FormModel *form = currentForm();
    if (!form)
        return;
    Json values = form->heldValuesJson();
    // The edit may not make a GST bill that billing itself would refuse.
    if (refused(gstBillingRefusal(values.value("isGstBilling", false) == true, memberGst)))
        return;
    const auto finance = values.find("financeCompany");
    if (finance != values.end() &&
        (!finance->is_string() || isMissingText(textOf(finance->get<std::string>()))))
        values.erase("financeCompany");
    Json body = tab(0)->baseQuery();
    body["useData"] = std::move(values);
    body["useUpdateWhere"] = billId.toStdString();
    body["skipMiddleWare"] = true;
    submitFormData(this, selectedTab(), QStringLiteral("common/updateOne"), QStringLiteral("PUT"),
                   std::move(body));
}

void AllSaleController::cancelInvoice(const QString &billId,
                                      const std::vector<std::string> &stockIds)
{
    const Json body{
        {"skipMiddleWare", true}, {"invId", billId.toStdString()}, {"stockIds", stockIds}};
    submitFormData(this, 0, QStringLiteral("custom/cancelInvoice"), post, body);
}

void AllSaleController::deleteSaleLine(const QString &billId, const QString &stockId)
{
    removeSaleLine(billId, stockId);
}

QCoro::Task<> AllSaleController::removeSaleLine(QString billId, QString stockId)
{
    const SaleInvoice *bill = recordsOf<SaleInvoice>(0)->findById(billId);
    if (!bill || m_lineDeleting)
        co_return;
    const bool listed = std::any_of(bill->stock.begin(), bill->stock.end(),
                                    [&](const auto &line) { return textOf(line.id) == stockId; });
    if (!listed)
        co_return;
    // The bill's only line goes with the bill.
    const bool onlyLine = bill->stock.size() == 1;
    m_lineDeleting = true;
    QPointer<AllSaleController> self(this);
    const bool yes = co_await ConfirmationService::instance()->confirm(
        onlyLine ? QStringLiteral("Cancel Invoice") : QStringLiteral("Delete Item"),
        QStringLiteral("You won't be able to revert this!"), ConfirmationRequest::Style::Delete);
    if (!self)
        co_return;
    if (yes) {
        const Json id = stockId.toStdString();
        const Json body =
            onlyLine
                ? Json{{"skipMiddleWare", true},
                       {"invId", billId.toStdString()},
                       {"stockIds", Json::array({id})}}
                : Json{{"skipMiddleWare", true}, {"invId", billId.toStdString()}, {"stockId", id}};
        co_await submitFormData(this, 0,
                                onlyLine ? QStringLiteral("custom/cancelInvoice")
                                         : QStringLiteral("custom/deleteSaleSingle"),
                                post, body);
        if (!self)
            co_return;
    }
    m_lineDeleting = false;
}

// ---------------------------------------------------------------------------------------
// The cart

CartListModel *AllSaleController::baseCart()
{
    return &m_baseCart;
}

void AllSaleController::myFormTab(int, const QString &, const QString &)
{
    openCartPage(tab(0)->message(), makeItemForm());
}

FormModel *AllSaleController::makeItemForm()
{
    auto *form = new FormModel;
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

    m_skuForm = form;
    FormField *sku = form->field(QStringLiteral("skuHelp"));
    QPointer<FormField> skuBox(sku);
    connect(sku, &FormField::valueChanged, this, [this, skuBox] {
        if (!skuBox)
            return;
        skuBox->validate();
        // Each change has its own timer; the box's text when it ends is looked up.
        QTimer::singleShot(skuLookUpDelay, this, [this, skuBox] {
            if (skuBox)
                lookUpStock(skuBox->text(), qobject_cast<FormModel *>(skuBox->parent()));
        });
    });
    return form;
}

QCoro::Task<> AllSaleController::searchStockData(QString sku)
{
    co_await lookUpStock(std::move(sku), m_skuForm);
}

QCoro::Task<> AllSaleController::lookUpStock(QString sku, QPointer<FormModel> form)
{
    if (isMissingText(sku))
        co_return;
    const int generation = ++m_stockGeneration;
    const Json body{{"useModel", "PurchaseStock"},
                    {"useMessage", "Stock Data"},
                    {"useWhere", inStockWithSku(escapeRegexText(sku))}};
    QPointer<AllSaleController> self(this);
    const ApiResult result =
        co_await BasicApiProvider::jsonApi(QStringLiteral("common/getOne"), post, body, true);
    if (!self || generation != m_stockGeneration || !result || !form)
        co_return; // gone, superseded by a newer look-up, or the client showed the failure
    const Json &answer = result.answer();
    const auto data = answer.find("data");
    const auto notFound = [&sku] {
        myMaterialBanner(sku + QStringLiteral(" SKU Not Found"), QStringLiteral("warning"));
    };
    if (data == answer.end() || !data->is_object()) {
        notFound();
        co_return;
    }
    auto unit = StockProduct::fromJson(*data);
    if (!unit) {
        qCWarning(lcLists).noquote()
            << "stock look-up answer refused:" << QString::fromStdString(unit.error().describe());
        myMaterialBanner(unreadableAnswerMessage, QStringLiteral("error"));
        co_return;
    }
    if (textOf(unit->sku).toCaseFolded() != sku.toCaseFolded()) {
        notFound(); // only a part of another unit's SKU
        co_return;
    }
    // Only the form whose box asked is filled: a look-up of a closed form fills no other.
    m_selectedStock = std::move(unit).value();
    const auto &product = m_selectedStock->product;
    setField(form, "brand", textOf(product.brand.valueName));
    setField(form, "model",
             textOf(product.modelName) + QStringLiteral(" - ") + textOf(product.modelNumber));
    setField(form, "pcolor", textOf(m_selectedStock->pcolor.valueName));
    setField(form, "sku", textOf(m_selectedStock->sku));
    setField(form, "sellingPrice", decimalText(product.sellingPrice));
}

void AllSaleController::addToCart()
{
    FormModel *form = itemForm();
    if (!form || !form->validate())
        return;
    const double price = form->checkedNumber(QStringLiteral("sellingPrice")).value_or(0);
    const double discount = form->checkedNumber(QStringLiteral("discount")).value_or(0);
    const bool hideSku = form->field(QStringLiteral("hideSku"))->value().toBool();
    std::optional<SaleCart> line;
    if (m_selectedStock) {
        if (refused(lineDiscountRefusal(price, discount, cartLineDecimals)))
            return;
        line = makeSaleCart(*m_selectedStock, price, discount, hideSku);
    }
    if (!m_baseCart.addLine(std::move(line)))
        return;
    m_selectedStock.reset();
    form->reset();
    form->field(QStringLiteral("skuHelp"))->requestFocus();
}

std::vector<SpeedDialAction> AllSaleController::cartActions()
{
    QPointer<AllSaleController> self(this);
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
    m_memberType = memberType;
    m_billType = billType;
    FormModel *form = makeSideForm();
    m_party->attach(form, memberType);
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
    m_finalCart.clear();
    for (const SaleCart &line : m_baseCart.lines())
        m_finalCart.push_back(saleBillLine(line, m_billType));
    m_totals = saleTotalsOf(m_baseCart.lines());
    setSideBarTitle(sideBarTitleFor(m_totals.netAmount));
    setSideBarSaveBtn(sideBarSaveBtnFor(m_totals.quantity));
}

void AllSaleController::saveFormData1()
{
    saveBill();
}

QCoro::Task<> AllSaleController::saveBill()
{
    const QString save = QStringLiteral("Save");
    FormModel *form = sideForm();
    if (!form || !form->validate()) {
        apiFailButtonWork(save);
        co_return;
    }
    prepareButtonState(QStringLiteral("loading"));
    const Json values = sideFormValues(*form);
    std::optional<QString> refusal = m_party->refusal();
    const auto valueAt = [&values](const char *key) {
        const auto found = values.find(key);
        return found == values.end() ? Json() : *found;
    };
    if (!refusal)
        refusal =
            gstBillingRefusal(valueAt("isGstBilling") == true, jsonText(valueAt("memberGst")));
    if (refused(refusal)) {
        apiFailButtonWork(save);
        co_return;
    }
    // The cart may have lost a line since the side form was built.
    finalCalculation();
    const auto &business = m_global ? m_global->currentBusiness() : std::nullopt;
    const QString shopState = business ? textOf(business->state) : QString();
    const Json state = valueAt("memberState");
    const QString partyState = state.is_string() ? textOf(state.get<std::string>()) : QString();

    CartBillParts parts;
    parts.lines = Json(m_finalCart);
    parts.fixed = {{"finalQty", m_totals.quantity},
                   {"finalBasicPrice", m_totals.basicPrice},
                   {"finalGstAmount", m_totals.gstAmount},
                   {"finalSubTotal", m_totals.subTotal},
                   {"invDiscount", m_totals.discount},
                   {"finalNetAmount", m_totals.netAmount},
                   {"finalRoundOff", m_totals.roundOff.toStdString()},
                   {"gstType", gstType(partyState, shopState).toStdString()},
                   {"memberType", m_memberType.toStdString()},
                   {"billType", m_billType.toStdString()},
                   {"regPrefix", business ? business->regPrefix : std::string()}};
    parts.formValues = values;
    parts.dropWhenBlank = {"memberEmail", "memberGst", "financeCompany"};
    parts.party = m_party->texts();
    parts.dateCopies = {"transDate", "barterDate", "holdDate"};
    const Json body = cartBillBody(parts);
    const QString billType = m_billType;
    const Json email = valueAt("memberEmail");

    QPointer<AllSaleController> self(this);
    const ApiResult result =
        co_await BasicApiProvider::jsonApi(QStringLiteral("custom/saveSale"), post, body, true);
    if (!self)
        co_return;
    if (!result) {
        apiFailButtonWork(save);
        co_return;
    }
    prepareButtonState(QStringLiteral("success"));
    finishCartSave();
    myMaterialBanner(result.answer(), QStringLiteral("success"));
    if (billType == QLatin1String("soldOut")) {
        const Json &answer = result.answer();
        const auto data = answer.find("data");
        const Json id =
            data != answer.end() && data->is_object() ? data->value("_id", Json()) : Json();
        const QVariant useEmail =
            isBlankJson(email) ? QVariant() : QVariant(textOf(email.get<std::string>()));
        const QVariantMap arguments{
            {QStringLiteral("selectedId"),
             id.is_string() ? QVariant(textOf(id.get<std::string>())) : QVariant()},
            {QStringLiteral("selectedType"), QStringLiteral("sale_invoice")},
            {QStringLiteral("useEmail"), useEmail}};
        QTimer::singleShot(printDelay, this, [arguments] {
            if (Navigator *navigator = Navigator::instance())
                navigator->push(QStringLiteral("/print"), arguments);
        });
    }
    resetThenFetchNewData(*this, selectedTab(), QStringLiteral("Server"));
}
