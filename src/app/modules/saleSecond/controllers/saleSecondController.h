#pragma once

#include "app/lockedFiles/export/sheetRows.h"
#include "app/lockedFiles/listPage/listPageController.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <nlohmann/json_fwd.hpp>

class FormModel;
class PartyLookup;
namespace kovanta::records::secondStock {
struct SecondStock;
}

// Pre-owned units sold ("Used Sale", by sale day, type and brand, with its sheet) and held
// for a customer ("On-Hold", returned to stock from the row), and the form that sells or
// holds one in-stock unit or corrects a sale.
class SaleSecondController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT
    // The sale-day range of "Used Sale" ("y-MM-dd"); today's at creation.
    Q_PROPERTY(QString fromDate READ fromDate NOTIFY filtersChanged)
    Q_PROPERTY(QString toDate READ toDate NOTIFY filtersChanged)
    Q_PROPERTY(QString filterProductType READ filterProductType NOTIFY filtersChanged)
    Q_PROPERTY(QString filterBrand READ filterBrand NOTIFY filtersChanged)
    // The end drawer: "date_range_1", "filter1ProductModel", "filter1brand".
    Q_PROPERTY(FormModel *filters READ filters CONSTANT)
    // What the form saves: "soldOut" or "onHold".
    Q_PROPERTY(QString saleStatus READ saleStatus WRITE setSaleStatus NOTIFY saleStatusChanged)
    // The drawer's export runs.
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY isExportingChanged)

public:
    explicit SaleSecondController(QObject *parent = nullptr);
    ~SaleSecondController() override;

    Q_INVOKABLE void onReady();
    Q_INVOKABLE void filterHelper();
    // "Add New": a sale on "Used Sale", a hold on "On-Hold".
    Q_INVOKABLE void addNew();
    // A row tapped: a sale opens for editing; a hold asks "Return Hold".
    Q_INVOKABLE void rowPressed(int tabIndex, int row);
    Q_INVOKABLE void downloadExcel();
    Q_INVOKABLE void copySku(const QString &sku) const;

    void tabFetchEnded(int tabIndex) override;
    std::vector<nlohmann::ordered_json> tabFilters(int tabIndex) const override;
    void myFormTab(int tabIndex, const QString &formMode, const QString &editReference) override;

    QString fromDate() const { return m_fromDate; }
    QString toDate() const { return m_toDate; }
    QString filterProductType() const { return m_filterProductType; }
    QString filterBrand() const { return m_filterBrand; }
    FormModel *filters() const { return m_filters; }
    QString saleStatus() const { return m_saleStatus; }
    void setSaleStatus(const QString &status);
    bool isExporting() const { return m_exporting; }
    const SheetRows &excelRows() const { return m_excelRows; }
    // The unit the form sells: the corrected one, or the last one its SKU look-up found.
    const kovanta::records::secondStock::SecondStock *selectedStock() const
    {
        return m_selectedStock.get();
    }

    // The return of a held unit to stock (after its confirmation); a second press while one
    // runs is ignored. True when the server took it.
    QCoro::Task<bool> returnHold(QString unitId);

signals:
    void filtersChanged();
    void saleStatusChanged();
    void isExportingChanged();

private:
    QCoro::Task<> askReturnHold(QString unitId);
    QCoro::Task<> exportSheet();
    QCoro::Task<> searchStockData(QString text, int generation);
    void prepareExcel();
    void syncFilters();
    void filterEdited(const QString &key);
    void openSaleForm(int tabIndex, const QString &formMode, const QString &editReference);
    void skuPicked();
    void saveSale();

    QString m_fromDate;
    QString m_toDate;
    QString m_filterProductType;
    QString m_filterBrand;
    QString m_saleStatus;
    FormModel *m_filters;
    PartyLookup *m_party;
    bool m_syncingFilters = false;
    bool m_exporting = false;
    bool m_returning = false;
    SheetRows m_excelRows;
    std::shared_ptr<const kovanta::records::secondStock::SecondStock> m_selectedStock;
    // Bumped by every opening and every SKU look-up: only the newest answer counts.
    int m_formGeneration = 0;
    int m_skuGeneration = 0;
};
