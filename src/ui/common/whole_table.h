#pragma once
// A read-only table of text that is as tall as its rows, for a page that
// scrolls as a whole: no scroll bar of its own, rows as high as their
// wrapped text. Cells can be selected and copied (table_copy.h).

#include <QStringList>
#include <QTableWidget>
#include <string>
#include <vector>

class WholeTable : public QTableWidget {
  Q_OBJECT

 public:
  // The last column is as wide as its texts; the others share the rest,
  // their texts wrapped.
  explicit WholeTable(const QStringList& header, QWidget* parent = nullptr);

  // The rows' cells as plain text; an empty list empties the table.
  void ShowRows(const std::vector<std::vector<std::string>>& rows);

 private:
  void FitHeight();
};

// Makes a table read-only with cells to select and copy, as the page's
// tables are.
void MakeReadOnlyTable(QTableWidget* table);

// Puts the rows' cells into `table` as plain, read-only text.
void FillTable(QTableWidget* table, const std::vector<std::vector<std::string>>& rows);
