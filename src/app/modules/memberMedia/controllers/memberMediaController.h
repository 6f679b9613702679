#pragma once

#include "app/lockedFiles/listPage/listPageController.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <nlohmann/json_fwd.hpp>

class MemberProfileController;
class UploadTarget;

// The documents of the customer whose profile is open: pictures with a date and remarks.
class MemberMediaController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mediaTitle READ mediaTitle CONSTANT)
    // The document's picture (slot "firstImage", folder "documents").
    Q_PROPERTY(UploadTarget *picture READ picture CONSTANT)

public:
    explicit MemberMediaController(QObject *parent = nullptr);
    ~MemberMediaController() override;

    // The page is on screen: the first page of documents loads.
    Q_INVOKABLE void onReady();
    // A document's "_id"; "" outside the rows.
    Q_INVOKABLE QString recordId(int row) const;

    std::vector<nlohmann::ordered_json> tabFilters(int tabIndex) const override;
    void myFormTab(int tabIndex, const QString &formMode, const QString &editReference) override;

    QString mediaTitle() const { return m_mediaTitle; }
    UploadTarget *picture() const { return m_picture; }
    QCoro::Task<bool> saveDocument();

private:
    void openDocumentForm(const QString &formMode, const QString &editReference);

    QPointer<MemberProfileController> m_profile;
    UploadTarget *m_picture;
    QString m_mediaTitle;
    bool m_ready = false;
};
