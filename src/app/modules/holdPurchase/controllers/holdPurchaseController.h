#pragma once

#include "app/lockedFiles/listPage/listPageController.h"
// moc cannot parse the records' C++20 headers; it needs none of their types.
#ifndef Q_MOC_RUN
#include "app/dataModels/saleInvoice.h"
#include "app/dataModels/secondStock.h"
#endif

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

class GlobalController;

// "Hold & Pending": the live on-hold units (tab 1, "OnHold"), each returnable to stock, and
// the sale bills still waiting for their payment (tab 2, "SaleInvoice"), each settled through
// the payment form, whose save is saveFormData2.
class HoldPurchaseController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT
    // The payment form's pre-owned units of the bill's customer are loading.
    Q_PROPERTY(
        bool isSecondPurchaseLoading READ isSecondPurchaseLoading NOTIFY secondPurchaseChanged)
    // Their picker entries (SearchableDropDown), in the answer's order.
    Q_PROPERTY(
        QVariantList secondPurchaseChoices READ secondPurchaseChoices NOTIFY secondPurchaseChanged)

public:
    explicit HoldPurchaseController(QObject *parent = nullptr);
    ~HoldPurchaseController() override;

    // The page is on screen the first time: "On-Hold" loads.
    Q_INVOKABLE void onReady();

    Q_INVOKABLE void copySku(const QString &sku) const;
    Q_INVOKABLE void openPrint(const QString &billId);

    // An on-hold row tapped: asks "Return", then returns the unit to stock.
    Q_INVOKABLE void askReturn(const QString &holdId, const QString &stockId);
    QCoro::Task<> saveReturned(QString holdId, QString stockId);

    // "Payment Info" of a pending bill: selects it (a bill gone from the rows opens
    // nothing) and opens its payment form.
    Q_INVOKABLE void paymentInfo(const QString &billId);
    void myFormPayment();
    // Loads the bill customer's pre-owned units into the picker; only the newest load counts.
    QCoro::Task<> fetchSecondDropData();

    void fetchDataTab(int tabIndex, const QString &reason) override;
    std::vector<nlohmann::ordered_json> tabFilters(int tabIndex) const override;
    // The payment form's save, once its fields are valid.
    void saveFormData2() override;

    bool isSecondPurchaseLoading() const { return m_isSecondPurchaseLoading; }
    QVariantList secondPurchaseChoices() const { return m_secondPurchaseChoices; }
    const std::vector<kovanta::records::SecondStock> &secondPurchaseUnits() const
    {
        return m_secondPurchaseUnits;
    }
    const std::optional<kovanta::records::SaleInvoice> &selectedInvoice() const
    {
        return m_selectedInvoice;
    }
    const std::optional<kovanta::records::SecondStock> &selectedSecondPurchase() const
    {
        return m_selectedSecondPurchase;
    }

signals:
    void secondPurchaseChanged();

private:
    QCoro::Task<> fetchPendingBills();
    QCoro::Task<> savePayment();
    void retitlePending();
    void secondPurchasePicked(const QString &unitId);
    void setSecondPurchaseLoading(bool loading);

    QPointer<GlobalController> m_global;
    std::optional<kovanta::records::SaleInvoice> m_selectedInvoice;
    std::vector<kovanta::records::SecondStock> m_secondPurchaseUnits;
    QVariantList m_secondPurchaseChoices;
    std::optional<kovanta::records::SecondStock> m_selectedSecondPurchase;
    bool m_isSecondPurchaseLoading = false;
    int m_secondPurchaseGeneration = 0;
    bool m_returning = false;
};
