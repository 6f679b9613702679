#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// Where a zoomed picture sits while its scale animates from one value to another.
// Zooming in keeps the focus point (the tap or the pinch centre) under the finger; at 1x or
// smaller the picture ends centred in its box.
class DoubleTapZoom : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // Starts a zoom of a picture drawn at `fromOffset` (top-left origin) and `fromScale`.
    Q_INVOKABLE void begin(QPointF focus, qreal fromScale, QPointF fromOffset, qreal toScale,
                           QSizeF box);
    // The picture's top-left position for a scale between the two ends of the zoom.
    Q_INVOKABLE QPointF offsetFor(qreal scale) const;

private:
    qreal m_fromScale = 1.0;
    qreal m_toScale = 1.0;
    QPointF m_fromOffset;
    QPointF m_toOffset;
};
