#pragma once
// Ctrl+C on the window's tables: tab-separated text on the clipboard, as a
// spreadsheet pastes it. Cells go as the table shows them.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QTableView;
class QWidget;

// Rows of cells as tab-separated lines, each ended by a line break. A tab or
// a line break inside a cell becomes a space, so that a cell stays one.
QString TabSeparatedText(const QList<QStringList>& rows);

// What Ctrl+C copies from a table: the selected cells, row by row; with
// nothing selected, the whole table under its header row.
QString TableCopyText(const QTableView& table);

// Ctrl+C on `widget`, while it has the focus, puts `text()` on the clipboard.
void CopyOnCtrlC(QWidget* widget, std::function<QString()> text);

// CopyOnCtrlC with TableCopyText.
void EnableTableCopy(QTableView* table);
