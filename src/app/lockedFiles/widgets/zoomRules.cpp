/*
 * Plain arithmetic on scales and widths, with no state between calls.
 */
#include "zoomRules.h"

#include <algorithm>

qreal ZoomRules::doubleTapTarget(qreal currentScale)
{
    return currentScale == 1.0 ? 2.0 : 1.0;
}

qreal ZoomRules::settledScale(qreal gestureScale)
{
    return std::clamp(gestureScale, minimumScale(), maximumScale());
}

qreal ZoomRules::pictureWidth(qreal windowWidth)
{
    // A width of 1000 stays 1000, while 1200 gives 600.
    return windowWidth > 1000 ? windowWidth / 2 : windowWidth;
}
