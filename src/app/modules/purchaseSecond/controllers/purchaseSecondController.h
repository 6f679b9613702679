#pragma once

#include "app/lockedFiles/export/sheetRows.h"
#include "app/lockedFiles/listPage/listPageController.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <nlohmann/json_fwd.hpp>

class FormModel;
class GlobalController;
class MultiUploadTarget;
class PartyLookup;
class UploadTarget;

// Pre-owned units bought from customers: "Used Purchase" (every live unit bought in a
// purchase-day range, with its form) and "Current Stock" (the units still in stock, by type
// and brand, with their sheet).
class PurchaseSecondController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT
    // The purchase-day range of "Used Purchase" ("y-MM-dd"); today's at creation.
    Q_PROPERTY(QString fromDate READ fromDate NOTIFY filtersChanged)
    Q_PROPERTY(QString toDate READ toDate NOTIFY filtersChanged)
    // The "_id"s "Current Stock" is narrowed to; empty for all.
    Q_PROPERTY(QString filterProductType READ filterProductType NOTIFY filtersChanged)
    Q_PROPERTY(QString filterBrand READ filterBrand NOTIFY filtersChanged)
    // The left drawer ("date_range_1") and the end drawer ("filter2ProductModel",
    // "filter2brand").
    Q_PROPERTY(FormModel *rangeFilters READ rangeFilters CONSTANT)
    Q_PROPERTY(FormModel *stockFilters READ stockFilters CONSTANT)
    // The form's unit photo ("firstImage", "profilePicture") and its ID proofs.
    Q_PROPERTY(UploadTarget *photo READ photo CONSTANT)
    Q_PROPERTY(MultiUploadTarget *proofs READ proofs CONSTANT)

public:
    explicit PurchaseSecondController(QObject *parent = nullptr);
    ~PurchaseSecondController() override;

    // The page is on screen: the selected tab loads.
    Q_INVOKABLE void onReady();
    // Reloads the selected tab from page 1.
    Q_INVOKABLE void filterHelper();
    // "Download Excel": the "Current Stock" sheet as loaded so far.
    Q_INVOKABLE void downloadExcel();
    Q_INVOKABLE void copySku(const QString &sku) const;
    // The proof grid: the add button's multiple upload, and a confirmed "Delete" of one.
    Q_INVOKABLE void addProofs();
    Q_INVOKABLE void removeProof(int index);

    void tabFetchEnded(int tabIndex) override;
    std::vector<nlohmann::ordered_json> tabFilters(int tabIndex) const override;
    void myFormTab(int tabIndex, const QString &formMode, const QString &editReference) override;

    QString fromDate() const { return m_fromDate; }
    QString toDate() const { return m_toDate; }
    QString filterProductType() const { return m_filterProductType; }
    QString filterBrand() const { return m_filterBrand; }
    FormModel *rangeFilters() const { return m_rangeFilters; }
    FormModel *stockFilters() const { return m_stockFilters; }
    UploadTarget *photo() const { return m_photo; }
    MultiUploadTarget *proofs() const { return m_proofs; }
    PartyLookup *party() const { return m_party; }
    const SheetRows &excelRows() const { return m_excelRows; }

    // The save of the open form; its checks and body are in purchaseSecondForm.
    void savePurchase();

signals:
    void filtersChanged();

private:
    void prepareExcel();
    void syncFilters();
    void filterEdited(const QString &key);
    void openPurchaseForm(const QString &formMode, const QString &editReference);

    QPointer<GlobalController> m_global;
    QString m_fromDate;
    QString m_toDate;
    QString m_filterProductType;
    QString m_filterBrand;
    FormModel *m_rangeFilters;
    FormModel *m_stockFilters;
    UploadTarget *m_photo;
    MultiUploadTarget *m_proofs;
    PartyLookup *m_party;
    bool m_syncingFilters = false;
    SheetRows m_excelRows;
    // The unit of the open form (none for a new one).
    std::optional<nlohmann::ordered_json> m_editingTransaction;
};
