#pragma once

#include "app/lockedFiles/listPage/listPageController.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <nlohmann/json_fwd.hpp>

class FormModel;
class UploadTarget;

// Member register: customers, vendors and barter firms, one tab each, and the member form
// that adds, edits and deletes them. Lives as long as the dashboard.
class RegisterEnquiryController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dobLabel READ dobLabel NOTIFY dobLabelChanged)
    // The member photo of the open form (slot "firstImage", folder "profilePicture").
    Q_PROPERTY(UploadTarget *photo READ photo CONSTANT)
    // The drawers: "Show Data" with its date range (Customer), and the same with
    // "Enquiry Type" (Vendor). Their values are kept; no list query reads them.
    Q_PROPERTY(FormModel *customerFilters READ customerFilters CONSTANT)
    Q_PROPERTY(FormModel *vendorFilters READ vendorFilters CONSTANT)
    Q_PROPERTY(QString filter1DateType READ filter1DateType NOTIFY filtersChanged)
    Q_PROPERTY(QString filter2DateType READ filter2DateType NOTIFY filtersChanged)
    Q_PROPERTY(QString filter2EnquiryType READ filter2EnquiryType NOTIFY filtersChanged)
    Q_PROPERTY(QString filter1FromDate READ filter1FromDate NOTIFY filtersChanged)
    Q_PROPERTY(QString filter1ToDate READ filter1ToDate NOTIFY filtersChanged)
    Q_PROPERTY(QString filter2FromDate READ filter2FromDate NOTIFY filtersChanged)
    Q_PROPERTY(QString filter2ToDate READ filter2ToDate NOTIFY filtersChanged)

public:
    explicit RegisterEnquiryController(QObject *parent = nullptr);
    ~RegisterEnquiryController() override;

    // The page is on screen: the selected tab loads.
    Q_INVOKABLE void onReady();
    // Reloads the selected tab from its first page ("filter").
    Q_INVOKABLE void filterHelper();
    // A row tapped: on "Customer" it opens the member's profile; elsewhere nothing.
    Q_INVOKABLE void rowTapped(int row);
    // The profile page's arguments for a row: {"member": the record's JSON text}; empty
    // outside the "Customer" tab's rows.
    QVariantMap profileArguments(int row) const;
    // The "_id" of a row of the selected tab ("" outside the rows).
    Q_INVOKABLE QString recordId(int row) const;

    std::vector<nlohmann::ordered_json> tabFilters(int tabIndex) const override;
    void myFormTab(int tabIndex, const QString &formMode, const QString &editReference) override;

    QString dobLabel() const { return m_dobLabel; }
    UploadTarget *photo() const { return m_photo; }
    FormModel *customerFilters() const { return m_customerFilters; }
    FormModel *vendorFilters() const { return m_vendorFilters; }
    QString filter1DateType() const { return m_filter1DateType; }
    QString filter2DateType() const { return m_filter2DateType; }
    QString filter2EnquiryType() const { return m_filter2EnquiryType; }
    QString filter1FromDate() const { return m_filter1From; }
    QString filter1ToDate() const { return m_filter1To; }
    QString filter2FromDate() const { return m_filter2From; }
    QString filter2ToDate() const { return m_filter2To; }

signals:
    void dobLabelChanged();
    void filtersChanged();

private:
    void openMemberForm(const QString &formMode, const QString &editReference);
    void saveMember();
    void setDobLabel(const QString &label);
    FormModel *makeFilters(bool vendor);

    UploadTarget *m_photo;
    FormModel *m_customerFilters;
    FormModel *m_vendorFilters;
    QString m_dobLabel;
    QString m_filter1DateType;
    QString m_filter2DateType;
    QString m_filter2EnquiryType;
    QString m_filter1From;
    QString m_filter1To;
    QString m_filter2From;
    QString m_filter2To;
    bool m_ready = false;
};
