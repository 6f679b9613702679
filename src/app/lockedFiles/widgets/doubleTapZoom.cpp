/*
 * Fixes both end offsets once, then interpolates between them by scale. Zooming from 1 to 2 at
 * focus 100 with offset 0 ends at -100; scale 1.5 gives -50.
 */
#include "doubleTapZoom.h"

void DoubleTapZoom::begin(QPointF focus, qreal fromScale, QPointF fromOffset, qreal toScale,
                          QSizeF box)
{
    m_fromScale = fromScale;
    m_toScale = toScale;
    m_fromOffset = fromOffset;
    if (toScale <= 1.0) {
        m_toOffset = QPointF(box.width(), box.height()) * ((1.0 - toScale) / 2);
        return;
    }
    // The picture point under the focus stays there: offset = focus - point * scale.
    const QPointF pointUnderFocus = (focus - fromOffset) / fromScale;
    m_toOffset = focus - pointUnderFocus * toScale;
}

QPointF DoubleTapZoom::offsetFor(qreal scale) const
{
    // Equal ends would divide by zero below.
    if (m_toScale == m_fromScale)
        return m_toOffset;
    const qreal progress = (scale - m_fromScale) / (m_toScale - m_fromScale);
    return m_fromOffset + (m_toOffset - m_fromOffset) * progress;
}
