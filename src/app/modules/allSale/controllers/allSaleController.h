#pragma once

#include <QVariantMap>

#include "app/lockedFiles/api/apiResult.h"
#include "app/lockedFiles/export/notedSheet.h"
#include "app/modules/shopping/controllers/cartHostController.h"
// moc cannot parse the records' C++20 headers; it needs none of their types.
#ifndef Q_MOC_RUN
#include "app/dataModels/saleInvoice.h"
#include "app/dataModels/stockProduct.h"
#include "app/lockedFiles/stockLines/cartList.h"
#include "app/lockedFiles/stockLines/cartTotals.h"
#endif

#include <memory>

class DateBrandFilters;
class FormModel;

// The sale page: the saved sale bills of an invoice-date range in two tabs ("Sale Records",
// "Sale Details") that show the same rows, filled by one request (each bill read and kept
// once, as its typed record), and the host of the sale cart, which bills a sale, a hold or an
// exchange out through "custom/saveSale".
class AllSaleController : public CartHostController
{
    Q_OBJECT
    QML_ELEMENT
    // The invoice-date range ("y-MM-dd") and the day of the last load.
    Q_PROPERTY(QString startDate READ startDate NOTIFY filtersChanged)
    Q_PROPERTY(QString endDate READ endDate NOTIFY filtersChanged)
    Q_PROPERTY(QString fetchedOn READ fetchedOn NOTIFY filtersChanged)
    // A brand's "_id" (empty for all) and "Finance" (empty for all bills).
    Q_PROPERTY(QString filterBrand READ filterBrand NOTIFY filtersChanged)
    Q_PROPERTY(QString filterType READ filterType NOTIFY filtersChanged)
    // The end drawer's fields: "date_range_1", "filter1Brand", "filter1Finance".
    Q_PROPERTY(FormModel *filtersForm READ filtersForm CONSTANT)
    // The app-wide busy flag (a spreadsheet being written).
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY isProcessingChanged)

public:
    // The SKU look-up runs this long after the box's value changed.
    static constexpr std::chrono::milliseconds skuLookUpDelay{200};

    explicit AllSaleController(QObject *parent = nullptr);
    ~AllSaleController() override;

    // The page is on screen the first time: the first load.
    Q_INVOKABLE void onReady();
    // The page is shown (not re-rendered): the busy flag is released.
    Q_INVOKABLE void pageShown();
    // A brand's "_id" (or "" for all): titles, brand filter, both tabs emptied and reloaded.
    Q_INVOKABLE void filterHelper(const QString &brandId);
    // "Download Excel": the spreadsheet rows as "saleBills".
    Q_INVOKABLE void downloadExcel();
    // The blue badge: the print page of that bill.
    Q_INVOKABLE void openPrint(const QString &billId);
    Q_INVOKABLE void copySku(const QString &sku) const;
    // The saved-bill actions of a row of "Sale Records" (a bill gone from the rows opens
    // nothing): the read-only payment form, a unit added to the bill, the bill's date,
    // finance and GST flag (its delete cancels the bill), and one line removed.
    Q_INVOKABLE void myFormPayment(const QString &billId);
    Q_INVOKABLE void addItemLater(const QString &memberContact, const QString &billId);
    Q_INVOKABLE void myFormInvoice(const QString &billId);
    Q_INVOKABLE void deleteSaleLine(const QString &billId, const QString &stockId);

    void fetchDataTab(int tabIndex, const QString &reason) override;
    // Opens the sale cart (both tabs' "Sale Stock").
    void myFormTab(int tabIndex, const QString &formMode, const QString &editReference) override;

    // The cart host.
    CartListModel *baseCart() override;
    void addToCart() override;
    std::vector<SpeedDialAction> cartActions() override;
    void saveFormData1() override;

    // Looks up an in-stock unit by SKU and fills the item form from it.
    QCoro::Task<> searchStockData(QString sku);
    // A speed-dial action: the billing side form for this member and bill type.
    void sideBarDisplay(const QString &memberType, const QString &billType);
    // The bill lines, totals and the side bar's title and button label from the cart.
    void finalCalculation();

    QString startDate() const { return m_startDate; }
    QString endDate() const { return m_endDate; }
    QString fetchedOn() const { return m_fetchedOn; }
    QString filterBrand() const { return m_filterBrand; }
    QString filterType() const { return m_filterType; }
    FormModel *filtersForm() const { return m_filtersForm; }
    bool isProcessing() const;
    // The spreadsheet rows of the loaded bills, in the layout of the tab shown at the last
    // load (none before the first load); made when asked for.
    SheetRows excelRows() const;
    const std::optional<kovanta::records::StockProduct> &selectedStock() const
    {
        return m_selectedStock;
    }
    const CartList<SaleCart> &cart() const { return m_baseCart; }
    QString memberType() const { return m_memberType; }
    QString billType() const { return m_billType; }
    const SaleTotals &totals() const { return m_totals; }
    const QString &selectedInvoice() const { return m_selectedInvoice; }

signals:
    void filtersChanged();
    void isProcessingChanged();

protected:
    // The answer of a load of both tabs' generations: its page read aside (the drawer's
    // filters applied as it is read) and appended once to the rows both tabs show, their
    // paging and loading ended. An answer overtaken by a newer load is dropped.
    QCoro::Task<> takeBills(ApiResult result, int generation1, int generation2);

private:
    QCoro::Task<> loadBills(int generation1, int generation2);
    // The layout and range of the spreadsheet rows, noted at the end of a load; the rows are
    // made when asked for.
    void prepareExcel();
    void endLoading();
    void syncFilters();
    FormModel *makeItemForm();
    FormModel *makeSideForm();
    // The party's GST number as it was when the edit form opened.
    void saveInvoiceEdit(const QString &billId, const QString &memberGst);
    void cancelInvoice(const QString &billId, const std::vector<std::string> &stockIds);
    QCoro::Task<> saveLaterUnit(QString memberContact, QString billId);
    // True when an in-stock unit of that SKU was found (and fills the form), false when none
    // is in stock; none without an answer (the client has said why) or when superseded.
    QCoro::Task<std::optional<bool>> lookUpStock(QString sku, QPointer<FormModel> form);
    QCoro::Task<> explainUnpickedSku(QPointer<FormModel> form);
    QCoro::Task<> removeSaleLine(QString billId, QString stockId);

    QString m_startDate;
    QString m_endDate;
    QString m_fetchedOn;
    QString m_filterBrand;
    QString m_filterType;
    FormModel *m_filtersForm;
    std::unique_ptr<DateBrandFilters> m_filters;
    NotedSheet m_sheet;
    QString m_selectedInvoice;

    CartList<SaleCart> m_baseCart;
    std::optional<kovanta::records::StockProduct> m_selectedStock;
    int m_stockGeneration = 0;
    // The form whose SKU box the look-up fills: the cart's item form or the add form.
    QPointer<FormModel> m_skuForm;
    // A line delete is being confirmed or sent: another press is ignored.
    bool m_lineDeleting = false;
    QString m_memberType = QStringLiteral("Customer");
    QString m_billType = QStringLiteral("soldOut");
    SaleTotals m_totals;
    std::vector<nlohmann::ordered_json> m_finalCart;
};
