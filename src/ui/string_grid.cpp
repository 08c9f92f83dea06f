/*
 * Fills a table with cells the user cannot edit, accesses their text by column then row, and
 * decodes Windows-1251 bytes.
 */
#include "string_grid.h"

#include <QStringDecoder>
#include <QTableWidget>

void StyleAsStringGrid(QTableWidget* grid) {
  for (int row = 0; row < grid->rowCount(); ++row) {
    for (int column = 0; column < grid->columnCount(); ++column) {
      auto* item = new QTableWidgetItem;
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (column == 0) item->setBackground(grid->palette().button());
      // The table owns the item and deletes the one it replaces, so styling again empties the
      // cells.
      grid->setItem(row, column, item);
    }
  }
}

QString GridCell(const QTableWidget* grid, int column, int row) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text() : QString();
}

void SetGridCell(QTableWidget* grid, int column, int row, const QString& text) {
  QTableWidgetItem* item = grid->item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    grid->setItem(row, column, item);
  }
  item->setText(text);
}

QString DecodeCp1251(const QByteArray& bytes) {
  QStringDecoder decoder("windows-1251");
  // Latin-1 keeps ASCII right and gives one character per byte, but 0xC0 becomes "À", not the
  // Cyrillic "А".
  if (!decoder.isValid()) return QString::fromLatin1(bytes);  // Qt built without ICU
  return decoder.decode(bytes);
}
