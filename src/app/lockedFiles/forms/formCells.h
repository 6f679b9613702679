#pragma once

#include "fieldDeclaration.h"

#include <QAbstractListModel>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <vector>

class FormField;

// The cells of a form (or of one titled group) in order, as the renderer's model: a field
// row has its kind as "kind" and the field as "field"; a group row has "kind" "group", its
// "title", "icon" and its own cells as "cells". "spans" gives the columns per width class.
class FormCells : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by FormModel")
public:
    enum Role { KindRole = Qt::UserRole, FieldRole, TitleRole, IconRole, CellsRole, SpansRole };

    explicit FormCells(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void appendField(FormField *field);
    void appendGroup(const QString &title, const QUrl &icon, const CellSpans &spans,
                     FormCells *cells);

    // Columns of 12 that a cell with these spans takes in a window this wide.
    Q_INVOKABLE static int columnsFor(const QVariantList &spans, qreal windowWidth);

private:
    struct Cell
    {
        FormField *field = nullptr;
        QString title;
        QUrl icon;
        CellSpans spans;
        FormCells *cells = nullptr;
    };
    std::vector<Cell> m_cells;
};
