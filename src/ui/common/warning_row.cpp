/*
 * Marks a warning in the value's text and on the cells of its row.
 */
#include "ui/common/warning_row.h"

#include <QTableWidget>

#include "analysis/analysis_rows.h"
#include "ui/common/chart_inks.h"

std::string WarningText(const std::string& value) { return std::string(kord::kWarningMarker) + " " + value; }

void MarkWarningRow(QTableWidget* table, int row) {
  constexpr int kRedHue = 0;
  // The ink is taken from the palette once; a later palette change does not recolour the row.
  const QColor ink = InkOfHue(kRedHue, table->palette());
  const QString description = QString::fromStdString(kord::WarningDescription());
  for (int column = 0; column < table->columnCount(); ++column) {
    QTableWidgetItem* cell = table->item(row, column);
    // A position without an item is null and stays unmarked.
    if (!cell) continue;
    cell->setForeground(ink);
    cell->setData(Qt::AccessibleDescriptionRole, description);
    cell->setToolTip(description);
  }
}
