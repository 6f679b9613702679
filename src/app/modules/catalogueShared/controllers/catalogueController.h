#pragma once

#include "app/lockedFiles/listPage/listPageController.h"
#include "catalogueRows.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

class FormModel;
class UploadTarget;

// One tab of a catalogue page, as its controller states it.
struct CatalogueTab
{
    TabSpec list; // title, model, sort, message, search fields
    // The condition after the search and before the status ({"valueType": "brand"}); null
    // for none.
    nlohmann::ordered_json condition;
    // The fixed keys of the save's "useData" after "profileImage" ({"valueType": "brand"}).
    nlohmann::ordered_json fixedData;
    // The form's picture slot ("firstImage", "secondImage"); empty: the form has no picture
    // and its save sends no "profileImage".
    QString imageSlot;
    catalogueRows::Kind row = catalogueRows::Kind::namedValue;
    // The form's fields after the picture, in order; built when the form opens.
    std::function<std::vector<FieldSpec>()> fields;
    // The save refuses an empty "pcolors" ("No Color Selected").
    bool needsColour = false;
};

// The catalogue pages (models and brands, product types and colours, finance companies and
// payment methods): two tabs of 1000 records, each with a form on the generic form page.
//
// The app-wide catalogue lists (GlobalController) are what every other form offers, so they
// are reloaded whenever the catalogue may have changed: the first row built after the
// controller is made, after an edit form opened and after each save starts one reload.
class CatalogueController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Base of the catalogue page controllers")
    // The pictures of the open form.
    Q_PROPERTY(UploadTarget *uploads READ uploads CONSTANT)
    // 0: the next row built reloads the app-wide catalogue lists; 1: done.
    Q_PROPERTY(int recordsRefreshed READ recordsRefreshed NOTIFY recordsRefreshedChanged)
    // Tab 1's filter drawer (null for a page without one).
    Q_PROPERTY(FormModel *filterForm READ filterForm CONSTANT)

public:
    explicit CatalogueController(QObject *parent = nullptr);
    ~CatalogueController() override;

    // The page is on screen: its first list is asked for. Once per controller.
    Q_INVOKABLE void onReady();
    // Every row calls this as it is made: armed, it starts the catalogue reload once.
    Q_INVOKABLE void rowBuilt();
    // A row's edit action: the edit form of its record.
    Q_INVOKABLE void rowEdit(int tabIndex, int row);

    UploadTarget *uploads() const { return m_uploads; }
    int recordsRefreshed() const { return m_recordsRefreshed; }
    FormModel *filterForm() const { return m_filterForm; }

    std::vector<nlohmann::ordered_json> tabFilters(int tabIndex) const override;
    void myFormTab(int tabIndex, const QString &formMode, const QString &editReference) override;
    void saveFormData1() override { saveForm(0); }
    void saveFormData2() override { saveForm(1); }

signals:
    void recordsRefreshedChanged();

protected:
    template <class T> void addCatalogueTab(CatalogueTab catalogueTab)
    {
        const int tabIndex = addTab<T>(catalogueTab.list).tabIndex();
        RecordList<T> *records = recordsOf<T>(tabIndex);
        // A row's texts come from its record as the server sent it.
        records->setRowTexts([kind = catalogueTab.row, records](const T &, std::size_t row) {
            return catalogueRows::texts(kind, records->recordJson(int(row)));
        });
        m_tabs.push_back(std::move(catalogueTab));
    }
    // The page's first load (onReady runs it once).
    virtual void ready() = 0;
    // Tab 1's own condition, before the search (null for none).
    virtual nlohmann::ordered_json pageFilter() const;
    // Owned; made by the page that has a drawer.
    void setFilterForm(FormModel *form);
    void setRecordsRefreshed(int value);

private:
    void saveForm(int tabIndex);
    QCoro::Task<> sendSave(int tabIndex, QString command, QString method,
                           nlohmann::ordered_json body);
    FormModel *buildForm(const CatalogueTab &catalogueTab) const;

    std::vector<CatalogueTab> m_tabs;
    UploadTarget *m_uploads;
    FormModel *m_filterForm = nullptr;
    int m_recordsRefreshed = 0;
    bool m_ready = false;
};
