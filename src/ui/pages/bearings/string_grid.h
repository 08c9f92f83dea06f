#pragma once
// The bearing grids: 4 x 2 cells of text, column 0 the row titles.

#include <QString>

class QAbstractItemModel;
class QModelIndex;
class QTableWidget;

// Gives the grid its look: no headers or scroll bars, column 0 shaded like a
// fixed title column, cells not editable, and the grid as large as its
// cells, with rows no lower than its font needs.
void StyleAsStringGrid(QTableWidget* grid);

// A cell's whole text, as the calculation reads it; the cell itself shows
// only its start when it is long.
QString GridCell(const QTableWidget* grid, int column, int row);
void SetGridCell(QTableWidget* grid, int column, int row, const QString& text);

// The same through the model of a grid's view, as an item delegate has it.
QString CellText(const QModelIndex& index);
void SetCellText(QAbstractItemModel* model, const QModelIndex& index, const QString& text);
