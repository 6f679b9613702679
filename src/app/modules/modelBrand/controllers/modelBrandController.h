#pragma once

#include "app/modules/catalogueShared/controllers/catalogueController.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Catalogue: the models of one product type (tab 1) and the brands (tab 2).
class ModelBrandController : public CatalogueController
{
    Q_OBJECT
    QML_ELEMENT
    // The "_id" of the product type whose models tab 1 lists (empty before one is chosen).
    Q_PROPERTY(QString productTypeFilter READ productTypeFilter NOTIFY productTypeFilterChanged)

public:
    explicit ModelBrandController(QObject *parent = nullptr);

    // Lists the models of the app-wide product type with this "_id"; an unknown one
    // changes nothing.
    Q_INVOKABLE void filterHelper(const QString &typeId);

    QString productTypeFilter() const { return m_productTypeFilter; }

signals:
    void productTypeFilterChanged();

protected:
    void ready() override;
    nlohmann::ordered_json pageFilter() const override;

private:
    QString m_productTypeFilter;
};
