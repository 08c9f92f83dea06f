#include "ui/common/whole_table.h"

#include <QHeaderView>

#include "ui/common/table_copy.h"

void MakeReadOnlyTable(QTableWidget* table) {
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table->setTabKeyNavigation(false);  // Tab leaves the table, arrows move in it
  table->horizontalHeader()->setHighlightSections(false);
  EnableTableCopy(table);
}

void FillTable(QTableWidget* table, const std::vector<std::vector<std::string>>& rows) {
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

WholeTable::WholeTable(const QStringList& header, QWidget* parent)
    : QTableWidget(0, static_cast<int>(header.size()), parent) {
  setHorizontalHeaderLabels(header);
  MakeReadOnlyTable(this);
  setWordWrap(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
  // The last column (the unit) as wide as its texts; the others share the
  // rest and wrap.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  horizontalHeader()->setSectionResizeMode(columnCount() - 1, QHeaderView::ResizeToContents);
  // Other column widths wrap the texts to another number of lines.
  // The header lays its sections out after it resized: the rows follow once
  // it has, for all sections at once.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this] { QMetaObject::invokeMethod(this, &WholeTable::FitHeight, Qt::QueuedConnection); });
  FitHeight();
}

void WholeTable::ShowRows(const std::vector<std::vector<std::string>>& rows) {
  FillTable(this, rows);
  FitHeight();
}

// Rows as high as their text wrapped to the columns of now, and the table as
// high as its rows.
void WholeTable::FitHeight() {
  resizeRowsToContents();
  setFixedHeight(2 * frameWidth() + horizontalHeader()->sizeHint().height() + verticalHeader()->length());
}
