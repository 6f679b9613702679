#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// How the home page's card grid follows the window width (logical pixels): four cards in a
// row from 600, else two rows of two; wider cards from 1400.
class AnalyticGridLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal spacing READ spacing CONSTANT)
public:
    static constexpr qreal fourColumnsFrom = 600;
    static constexpr qreal wideCardsFrom = 1400;

    static constexpr int columns(qreal windowWidth)
    {
        return windowWidth >= fourColumnsFrom ? 4 : 2;
    }
    // Card width divided by card height.
    static constexpr qreal aspectRatio(qreal windowWidth)
    {
        return windowWidth >= wideCardsFrom ? 2.1 : 1.5;
    }

    explicit AnalyticGridLayout(QObject *parent = nullptr)
        : QObject(parent)
    {}

    Q_INVOKABLE int columnsFor(qreal windowWidth) const { return columns(windowWidth); }
    Q_INVOKABLE qreal aspectRatioFor(qreal windowWidth) const { return aspectRatio(windowWidth); }
    qreal spacing() const { return 16; }
};
