/*
 * Sets up read-only text tables, fills them, and keeps a WholeTable tall enough to show its rows
 * without scroll bars. A new width is divided among the columns, which rewraps the text, so the
 * height is fitted after it. New rows leave the columns alone and refit only the height.
 */
#include "ui/whole_table.h"

#include <QHeaderView>
#include <QResizeEvent>

#include "ui/table_copy.h"

void MakeReadOnlyTable(QTableWidget* table) {
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table->setTabKeyNavigation(false);  // Tab leaves the table, arrows move in it
  table->horizontalHeader()->setHighlightSections(false);
  EnableTableCopy(table);
}

void FillTable(QTableWidget* table, const std::vector<std::vector<std::string>>& rows) {
  // Clearing first keeps old text out of cells that a shorter new row does not reach; the header
  // labels stay.
  table->clearContents();
  table->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < table->rowCount(); ++row) {
    const std::vector<std::string>& cells = rows[static_cast<std::size_t>(row)];
    for (int column = 0; column < table->columnCount() && column < static_cast<int>(cells.size()); ++column) {
      auto* item = new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(column)]));
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      table->setItem(row, column, item);
    }
  }
}

WholeTable::WholeTable(const QStringList& header, std::vector<double> shares, QWidget* parent)
    : QTableWidget(0, static_cast<int>(header.size()), parent), shares_(std::move(shares)) {
  setHorizontalHeaderLabels(header);
  MakeReadOnlyTable(this);
  setWordWrap(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
  FitHeight();
}

void WholeTable::ShowRows(const std::vector<std::vector<std::string>>& rows) {
  FillTable(this, rows);
  FitHeight();
}

void WholeTable::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  // FitHeight changes the height and so brings another resize event; testing the width alone ends
  // that loop.
  if (event->size().width() != event->oldSize().width()) FitColumns();
}

void WholeTable::FitColumns() {
  const int width = viewport()->width();
  int rest = width;
  for (int column = 0; column + 1 < columnCount(); ++column) {
    // Shares are fractions of the width, rounded down: 401 pixels with shares 0.25 and 0.25 give
    // 100 and 100, leaving 201 for a third column, whose own share is never read.
    const int share = static_cast<int>(width * shares_[static_cast<std::size_t>(column)]);
    setColumnWidth(column, share);
    rest -= share;
  }
  setColumnWidth(columnCount() - 1, rest);
  FitHeight();
}

// Rows as high as their text wrapped to the columns of now, and the table as
// high as its rows.
void WholeTable::FitHeight() {
  // Must come first: length() below sums the row heights, even with the header hidden.
  resizeRowsToContents();
  setFixedHeight(2 * frameWidth() + horizontalHeader()->sizeHint().height() + verticalHeader()->length());
}
