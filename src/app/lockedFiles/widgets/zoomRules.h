#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Sizes and scale limits shared by ZoomImage and ZoomDoubleTapImage.
class ZoomRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal minimumScale READ minimumScale CONSTANT)
    Q_PROPERTY(qreal maximumScale READ maximumScale CONSTANT)
    Q_PROPERTY(qreal gestureMinimumScale READ gestureMinimumScale CONSTANT)
    Q_PROPERTY(qreal gestureMaximumScale READ gestureMaximumScale CONSTANT)
    Q_PROPERTY(int animationMs READ animationMs CONSTANT)
public:
    using QObject::QObject;

    static qreal minimumScale() { return 0.9; }
    static qreal maximumScale() { return 3.0; }
    // A pinch may overshoot these, then springs back into [minimumScale, maximumScale].
    static qreal gestureMinimumScale() { return 0.7; }
    static qreal gestureMaximumScale() { return 3.5; }
    static int animationMs() { return 200; }

    // A double tap zooms in to 2x from exactly 1x, otherwise back to 1x.
    Q_INVOKABLE static qreal doubleTapTarget(qreal currentScale);
    // Where a pinch comes to rest.
    Q_INVOKABLE static qreal settledScale(qreal gestureScale);
    // Pictures are as wide as the window, or half of it on windows wider than 1000.
    Q_INVOKABLE static qreal pictureWidth(qreal windowWidth);
};
