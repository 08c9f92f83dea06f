#include "ui/pages/bearings/string_grid.h"

#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

namespace {

// A cell keeps its whole text for the calculation and shows a copy cut to a
// length no cell can show whole: laying out a line of megabytes on every
// paint froze the window, and past some length Qt drew the cell blank.
constexpr int kWholeTextRole = Qt::UserRole;
constexpr qsizetype kLongestShownText = 100;

QString ShownText(const QString& text) {
  if (text.size() <= kLongestShownText) return text;
  return text.left(kLongestShownText) + QChar(0x2026);  // "…"
}

}  // namespace

void StyleAsStringGrid(QTableWidget* grid) {
  for (int row = 0; row < grid->rowCount(); ++row) {
    for (int column = 0; column < grid->columnCount(); ++column) {
      auto* item = new QTableWidgetItem;
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (column == 0) item->setBackground(grid->palette().button());
      grid->setItem(row, column, item);
    }
  }
  QHeaderView* rows = grid->verticalHeader();
  rows->setDefaultSectionSize(std::max(rows->defaultSectionSize(), grid->fontMetrics().height() + 6));
  const int frame = 2 * grid->frameWidth();
  grid->setFixedSize(grid->horizontalHeader()->length() + frame, rows->length() + frame);
}

QString GridCell(const QTableWidget* grid, int column, int row) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->data(kWholeTextRole).toString() : QString();
}

void SetGridCell(QTableWidget* grid, int column, int row, const QString& text) {
  QTableWidgetItem* item = grid->item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    grid->setItem(row, column, item);
  }
  item->setData(kWholeTextRole, text);
  item->setText(ShownText(text));
}

QString CellText(const QModelIndex& index) { return index.data(kWholeTextRole).toString(); }

void SetCellText(QAbstractItemModel* model, const QModelIndex& index, const QString& text) {
  model->setData(index, text, kWholeTextRole);
  model->setData(index, ShownText(text), Qt::DisplayRole);
}
