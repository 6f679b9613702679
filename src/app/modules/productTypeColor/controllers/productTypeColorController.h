#pragma once

#include "app/modules/catalogueShared/controllers/catalogueController.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Catalogue: the product types of one GST rate (tab 1) and the colours (tab 2).
class ProductTypeColorController : public CatalogueController
{
    Q_OBJECT
    QML_ELEMENT
    // The GST percent, as text, whose types tab 1 lists.
    Q_PROPERTY(QString gstFilter READ gstFilter NOTIFY gstFilterChanged)

public:
    explicit ProductTypeColorController(QObject *parent = nullptr);

    // Lists the types of this GST percent; it goes to the server as the text.
    Q_INVOKABLE void filterHelper(const QString &percent);

    QString gstFilter() const { return m_gstFilter; }

signals:
    void gstFilterChanged();

protected:
    void ready() override;
    nlohmann::ordered_json pageFilter() const override;

private:
    QString m_gstFilter;
};
