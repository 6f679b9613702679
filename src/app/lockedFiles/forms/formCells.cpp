/*
 * Serves a form's cells to QML as a flat list model that grows only at its end. A row is either a
 * field or a group, told apart by whether its field pointer is set, and a group points to a
 * further FormCells with its own rows. The renderer passes a row's spans back to columnsFor() with
 * the window width to learn how wide to draw it.
 */
#include "formCells.h"

#include "app/theme/appResponsiveWidget.h"
#include "formField.h"

namespace {
QVariantList spanList(const CellSpans &spans)
{
    QVariantList list;
    for (int columns : spans.columns)
        list.append(columns);
    return list;
}
} // namespace

FormCells::FormCells(QObject *parent)
    : QAbstractListModel(parent)
{}

int FormCells::rowCount(const QModelIndex &parent) const
{
    // A list has no child rows; groups nest through their "cells" role, not through model parents.
    return parent.isValid() ? 0 : int(m_cells.size());
}

QVariant FormCells::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_cells.size()))
        return {};
    const Cell &cell = m_cells[std::size_t(index.row())];
    switch (role) {
    case KindRole:
        return cell.field ? cell.field->kindName() : QStringLiteral("group");
    case FieldRole:
        // Null in a group row, as "cells" is in a field row.
        return QVariant::fromValue(static_cast<QObject *>(cell.field));
    case TitleRole:
        return cell.field ? cell.field->label() : cell.title;
    case IconRole:
        return cell.icon;
    case CellsRole:
        return QVariant::fromValue(static_cast<QObject *>(cell.cells));
    case SpansRole:
        return spanList(cell.field ? cell.field->spans() : cell.spans);
    default:
        return {};
    }
}

QHash<int, QByteArray> FormCells::roleNames() const
{
    return {{KindRole, "kind"}, {FieldRole, "field"}, {TitleRole, "title"},
            {IconRole, "icon"}, {CellsRole, "cells"}, {SpansRole, "spans"}};
}

void FormCells::appendField(FormField *field)
{
    const int row = int(m_cells.size());
    // Views need the begin call before the vector changes and the end call after it, with the row
    // the new cell will have.
    beginInsertRows({}, row, row);
    // The field must not be null, since its spans are read here. The cell keeps a bare pointer and
    // the model does not delete it.
    m_cells.push_back({field, {}, {}, field->spans(), nullptr});
    endInsertRows();
}

void FormCells::appendGroup(const QString &title, const QUrl &icon, const CellSpans &spans,
                            FormCells *cells)
{
    const int row = int(m_cells.size());
    beginInsertRows({}, row, row);
    m_cells.push_back({nullptr, title, icon, spans, cells});
    endInsertRows();
}

int FormCells::columnsFor(const QVariantList &spans, qreal windowWidth)
{
    using W = AppResponsiveWidget;
    int widthClass = 1; // mobile
    // The first test that matches wins, so mini is settled first and the rest go from widest to
    // narrowest. With the default spans a tablet window gives class 2 and 6 columns.
    if (W::miniScreenWidth(windowWidth))
        widthClass = 0;
    else if (W::extraLargeScreenWidth(windowWidth))
        widthClass = 5;
    else if (W::largeScreenWidth(windowWidth))
        widthClass = 4;
    else if (W::desktopWidth(windowWidth))
        widthClass = 3;
    else if (W::tabletWidth(windowWidth))
        widthClass = 2;
    if (widthClass >= spans.size())
        return 12;
    // Text that is no number reads as 0 and is raised to 1, so a cell keeps some width.
    return qBound(1, spans.at(widthClass).toInt(), 12);
}
