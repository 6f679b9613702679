#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Cell widths of the form renderer: the columns (of 12) a cell takes at a window width.
class FormGrid : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE int columnsFor(const QVariantList &spans, qreal windowWidth) const;
    // The width of such a cell in a row this wide, less the spacing between cells.
    Q_INVOKABLE qreal cellWidth(const QVariantList &spans, qreal windowWidth, qreal rowWidth,
                                qreal spacing) const;
};
