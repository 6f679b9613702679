#pragma once

#include <QVariantMap>

#include "app/lockedFiles/export/notedSheet.h"
#include "app/modules/shopping/controllers/cartHostController.h"
// moc cannot parse the records' C++20 headers; it needs none of their types.
#ifndef Q_MOC_RUN
#include "app/dataModels/otherSale.h"
#include "app/lockedFiles/stockLines/cartList.h"
#include "app/lockedFiles/stockLines/cartTotals.h"
#endif

class FormModel;

// "All Other Sale": the saved bills of goods that are not stock units, by invoice date, 1000
// a page, with their spreadsheet; and the host of the other-sale cart, whose typed lines are
// billed to a customer through "custom/saveOtherSale".
class OtherAllSaleController : public CartHostController
{
    Q_OBJECT
    QML_ELEMENT
    // The invoice-date range ("y-MM-dd") and the day of the last load.
    Q_PROPERTY(QString startDate READ startDate NOTIFY filtersChanged)
    Q_PROPERTY(QString endDate READ endDate NOTIFY filtersChanged)
    Q_PROPERTY(QString fetchedOn READ fetchedOn NOTIFY filtersChanged)
    // The end drawer's "date_range_1".
    Q_PROPERTY(FormModel *filtersForm READ filtersForm CONSTANT)
    // The app-wide busy flag (a spreadsheet being written).
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY isProcessingChanged)

public:
    explicit OtherAllSaleController(QObject *parent = nullptr);
    ~OtherAllSaleController() override;

    // The page is on screen the first time: the first load.
    Q_INVOKABLE void onReady();
    // The page is shown (not re-rendered): the busy flag is released.
    Q_INVOKABLE void pageShown();
    // The selected tab emptied and reloaded ("filter").
    Q_INVOKABLE void filterHelper();
    // "Download Excel": the spreadsheet rows as "otherSale".
    Q_INVOKABLE void downloadExcel();

    Q_INVOKABLE void openPrint(const QString &billId);
    Q_INVOKABLE void copySku(const QString &sku) const;
    Q_INVOKABLE void deleteBill(const QString &billId);

    void fetchDataTab(int tabIndex, const QString &reason) override;
    std::vector<nlohmann::ordered_json> tabFilters(int tabIndex) const override;
    // Opens the other-sale cart ("Add New").
    void myFormTab(int tabIndex, const QString &formMode, const QString &editReference) override;

    // The cart host.
    CartListModel *baseCart() override;
    void addToCart() override;
    std::vector<SpeedDialAction> cartActions() override;
    void saveFormData1() override;

    // "Sale Bill": the billing side form of a customer.
    void sideBarDisplay();
    // The bill lines, totals and the side bar's title and button label from the cart.
    void finalCalculation();

    QString startDate() const { return m_startDate; }
    QString endDate() const { return m_endDate; }
    QString fetchedOn() const { return m_fetchedOn; }
    FormModel *filtersForm() const { return m_filtersForm; }
    bool isProcessing() const;
    // The spreadsheet rows of the listed bills, for the range of the last load; made when
    // asked for.
    SheetRows excelRows() const { return m_sheet.rows(); }
    const CartList<OtherSaleCart> &cart() const { return m_baseCart; }
    const SaleTotals &totals() const { return m_totals; }

signals:
    void filtersChanged();
    void isProcessingChanged();

private:
    QCoro::Task<> loadBills(nlohmann::ordered_json body);
    void prepareExcel();
    void syncFilters();
    void rangeEdited();
    FormModel *makeItemForm();

    QString m_startDate;
    QString m_endDate;
    QString m_fetchedOn;
    FormModel *m_filtersForm;
    bool m_syncingFilters = false;
    NotedSheet m_sheet;

    CartList<OtherSaleCart> m_baseCart;
    SaleTotals m_totals;
    std::vector<nlohmann::ordered_json> m_saleLines;
};
