/*
 * Turns a cell's share of 12 columns into a whole-number width.
 */
#include "formGrid.h"

#include "formCells.h"

#include <QtMath>

int FormGrid::columnsFor(const QVariantList &spans, qreal windowWidth) const
{
    return FormCells::columnsFor(spans, windowWidth);
}

qreal FormGrid::cellWidth(const QVariantList &spans, qreal windowWidth, qreal rowWidth,
                          qreal spacing) const
{
    const int columns = columnsFor(spans, windowWidth);
    // With spacing 10, 6 columns of a 605 row give 292.5, floored to 292; 12 columns lose no
    // spacing.
    const qreal width = rowWidth * columns / 12.0 - (columns < 12 ? spacing : 0);
    return qMax<qreal>(0, qFloor(width));
}
