#pragma once

#include <QVariantList>
#include <QVariantMap>

#include "app/lockedFiles/export/notedSheet.h"
#include "app/lockedFiles/models/searchableDropDown.h"
#include "app/modules/shopping/controllers/cartHostController.h"
// moc cannot parse the records' C++20 headers; it needs none of their types.
#ifndef Q_MOC_RUN
#include "app/dataModels/productModel.h"
#include "app/lockedFiles/stockLines/cartList.h"
#include "app/lockedFiles/stockLines/purchaseTotals.h"
#endif

class FormModel;
namespace kovanta::records::purchaseInvoice {
struct PurchaseInvoice;
}

// The purchase page: the saved purchase bills of a date range ("Vendor Purchase") and the
// units bought without a bill ("Temp Purchase"), and the host of the purchase cart, which
// saves a vendor bill or an exchange in ("custom/savePurchase") or a temporary purchase
// ("custom/saveTempPurchase").
class AllPurchaseController : public CartHostController
{
    Q_OBJECT
    QML_ELEMENT
    // The bill list's date range ("y-MM-dd") and the day it was last set to today.
    Q_PROPERTY(QString fromDate READ fromDate NOTIFY filtersChanged)
    Q_PROPERTY(QString toDate READ toDate NOTIFY filtersChanged)
    Q_PROPERTY(QString filterDay READ filterDay NOTIFY filtersChanged)
    // The left drawer's "date_range_1".
    Q_PROPERTY(FormModel *filtersForm READ filtersForm CONSTANT)
    // The model picker of the open item form.
    Q_PROPERTY(QString selectedTypeId READ selectedTypeId NOTIFY modelPickerChanged)
    Q_PROPERTY(QVariantList modelEntries READ modelEntries NOTIFY modelPickerChanged)
    Q_PROPERTY(bool isModelsLoading READ isModelsLoading NOTIFY modelPickerChanged)
    Q_PROPERTY(bool isColorsLoading READ isColorsLoading NOTIFY modelPickerChanged)
    // The page's "Options": "Purchase Stock" and "Download Excel".
    Q_PROPERTY(SpeedDialActions *speedDialActions READ speedDialActions CONSTANT)

public:
    // After a model load the model and colour fields are reset this long later; after a
    // model pick the colour field.
    static constexpr std::chrono::milliseconds fieldResetDelay{500};

    explicit AllPurchaseController(QObject *parent = nullptr);
    ~AllPurchaseController() override;

    // The page is on screen the first time: only the bills load.
    Q_INVOKABLE void onReady();
    // The page is shown (not re-rendered): the busy flag is released.
    Q_INVOKABLE void pageShown();
    // The bills afresh from page 1.
    Q_INVOKABLE void filterHelper();
    // "Download Excel": the selected tab's rows as "purchaseBills" or "temporaryStock".
    Q_INVOKABLE void downloadExcel();
    Q_INVOKABLE void copySku(const QString &sku) const;
    // The body of a saved bill by its id (purchaseBillBody); empty once it is not loaded.
    Q_INVOKABLE QVariantMap billBody(const QString &billId) const;
    // "Edit" of a saved bill: its date, number, discount and charges; the form's delete
    // cancels the bill while every unit is in stock. Needs the edit right.
    Q_INVOKABLE void myFormInvoice(const QString &billId);
    // "Add New" of a saved bill: one more unit bought on it. Needs the edit right.
    Q_INVOKABLE void addItemLater(const QString &billId);
    // A unit line's delete: asks, then takes the unit out of the bill, or cancels the bill
    // when it is its only unit. Needs no right.
    Q_INVOKABLE void removeUnitLine(const QString &billId, const QString &lineId);

    void fetchDataTab(int tabIndex, const QString &reason) override;
    std::vector<nlohmann::ordered_json> tabFilters(int tabIndex) const override;
    // Both tabs' "NEW" opens the purchase cart.
    void myFormTab(int tabIndex, const QString &formMode, const QString &editReference) override;

    // The cart host.
    CartListModel *baseCart() override;
    void addToCart() override;
    std::vector<SpeedDialAction> cartActions() override;
    void saveFormData1() override;

    // Loads the models of selectedTypeId into the picker; ends by resetting the form's model
    // field to `preset` (or clearing it, also when the type does not list it) and its colour
    // field. Only the newest load fills.
    QCoro::Task<> fetchDropData(QPointer<FormModel> form, QString preset = QString());
    // A speed-dial action: the billing side form for "Vendor" or "Barter".
    void sideBarDisplay(const QString &memberType);
    // The bill lines, totals, side bar title and button label; "Temp" takes no discount or
    // charges and then saves the temporary purchase.
    void finalCalculation(const QString &clickType = QStringLiteral("Other"));
    // "Temporary": asks first; ignored while a save runs.
    QCoro::Task<> confirmTemporary();

    // The temporary unit's form (tab 2, "EDIT"): its save, "common/updateOne" of the unit's
    // model, colour and SKU. Other forms keep their own saves.
    void saveFormData2() override;

    QString fromDate() const { return m_fromDate; }
    QString toDate() const { return m_toDate; }
    QString filterDay() const { return m_filterDay; }
    FormModel *filtersForm() const { return m_filtersForm; }
    SpeedDialActions *speedDialActions() const { return m_actions; }
    QString selectedTypeId() const { return m_selectedTypeId; }
    QVariantList modelEntries() const { return m_modelEntries; }
    bool isModelsLoading() const { return m_isModelsLoading; }
    bool isColorsLoading() const { return m_isColorsLoading; }
    // The spreadsheet rows of the tab shown at the last load; made when asked for.
    SheetRows excelRows() const { return m_sheet.rows(); }
    const CartList<PurchaseCart> &cart() const { return m_baseCart; }
    const std::vector<kovanta::records::ProductModel> &typeModels() const { return m_typeModels; }
    const std::optional<kovanta::records::ProductModel> &chosenModel() const
    {
        return m_chosenModel;
    }
    QVariantList colorItems() const { return m_colorItems; }
    QString memberType() const { return m_memberType; }
    double billDiscount() const { return m_billDiscount; }
    double billCharges() const { return m_billCharges; }
    const PurchaseTotals &totals() const { return m_totals; }
    const std::vector<nlohmann::ordered_json> &finalCart() const { return m_finalCart; }
    // The temporary unit's form: its presets and the changes of its type and model fields
    // since it opened.
    int typeChangeCount() const { return m_typeChangeCount; }
    int modelChangeCount() const { return m_modelChangeCount; }
    const std::optional<SearchableDropDown> &presetModelEntry() const { return m_presetModelEntry; }
    QString presetColorId() const { return m_presetColorId; }

signals:
    void filtersChanged();
    void modelPickerChanged();

private:
    QCoro::Task<> loadTab(int tabIndex);
    void rollOverDay();
    void prepareExcel();
    void syncFilters();
    void rangeEdited();
    FormModel *makeItemForm();
    FormModel *makeSideForm();
    // A model preset (an id) or a colour preset to set once loaded; none clears the field.
    void typePicked(FormModel *form, const QString &modelPreset = {});
    void modelPicked(FormModel *form, const QString &colourPreset = {});
    void amountEdited(FormModel *form, const char *key, double &kept);
    void setModelsLoading(FormModel *form, bool loading);
    QCoro::Task<> saveTempData();
    const kovanta::records::purchaseInvoice::PurchaseInvoice *
    loadedBill(const QString &billId) const;
    // The bill's sub-total as it was when its edit form opened.
    void saveInvoiceEdit(double subTotal);
    QCoro::Task<> confirmLineRemoval(QString billId, QString lineId);
    QCoro::Task<> saveLaterUnit();
    void myFormTempUnit(const QString &unitId);
    FormModel *makeTempUnitForm(const QString &sku, bool skuEditable);
    void tempTypePicked(FormModel *form, int opening);
    void tempModelPicked(FormModel *form, int opening);
    QCoro::Task<> saveTempUnit();

    QString m_fromDate;
    QString m_toDate;
    QString m_filterDay;
    FormModel *m_filtersForm;
    SpeedDialActions *m_actions;
    bool m_syncingFilters = false;
    NotedSheet m_sheet;

    CartList<PurchaseCart> m_baseCart;
    QString m_selectedTypeId;
    std::vector<kovanta::records::ProductModel> m_typeModels;
    QVariantList m_modelEntries;
    std::optional<kovanta::records::ProductModel> m_chosenModel;
    QVariantList m_colorItems;
    bool m_isModelsLoading = false;
    bool m_isColorsLoading = false;
    int m_modelGeneration = 0;

    QString m_memberType = QStringLiteral("Vendor");
    double m_billDiscount = 0;
    double m_billCharges = 0;
    PurchaseTotals m_totals;
    std::vector<nlohmann::ordered_json> m_finalCart;
    bool m_lineRemoving = false;
    // "Save Temporary" is being asked: another press asks nothing.
    bool m_temporaryAsking = false;

    // The temporary unit's form. Each opening has its number: handlers and timers of an
    // older opening do nothing.
    QPointer<FormModel> m_tempForm;
    int m_tempFormOpening = 0;
    int m_typeChangeCount = 0;
    int m_modelChangeCount = 0;
    std::optional<SearchableDropDown> m_presetModelEntry;
    QString m_presetColorId;
};
