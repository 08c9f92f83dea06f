/*
 * Builds tab-separated text from a table's selection, or from its visible cells when nothing is
 * selected, and puts it on the clipboard at the copy key. An event filter on the widget catches
 * the key and calls a stored function, so the text reflects the table at that moment.
 */
#include "ui/common/table_copy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableView>
#include <map>

namespace {

// Takes Ctrl+C before the table's own handling, which copies the current
// cell alone, and before any shortcut of the window.
class CopyKey : public QObject {
 public:
  // The watched widget is also the parent, so it deletes the filter.
  CopyKey(QWidget* widget, std::function<QString()> text) : QObject(widget), text_(std::move(text)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!key || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
      return QObject::eventFilter(watched, event);
    }
    // Accepting the ShortcutOverride makes Qt send the keys on as a KeyPress instead of firing a
    // shortcut; copying only on the latter sets the clipboard once.
    if (event->type() == QEvent::KeyPress) QGuiApplication::clipboard()->setText(text_());
    event->accept();
    return true;
  }

 private:
  std::function<QString()> text_;
};

QString CellText(const QAbstractItemModel& model, int row, int column) {
  return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

}  // namespace

QString TabSeparatedText(const QList<QStringList>& rows) {
  QString text;
  for (const QStringList& row : rows) {
    QStringList cells;
    for (QString cell : row) {
      // Each character is replaced singly, so "\r\n" becomes two spaces.
      cell.replace(QLatin1Char('\t'), QLatin1Char(' '));
      cell.replace(QLatin1Char('\r'), QLatin1Char(' '));
      cell.replace(QLatin1Char('\n'), QLatin1Char(' '));
      cells << cell;
    }
    text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  return text;
}

QString TableCopyText(const QTableView& table) {
  const QAbstractItemModel* model = table.model();
  if (!model) return {};
  QList<int> columns;
  for (int column = 0; column < model->columnCount(); ++column) {
    if (!table.isColumnHidden(column)) columns << column;
  }
  QList<QStringList> rows;
  const QModelIndexList selected =
      table.selectionModel() ? table.selectionModel()->selectedIndexes() : QModelIndexList();
  if (!selected.isEmpty()) {
    std::map<int, std::map<int, QString>> cells;  // sorted by row, then column
    for (const QModelIndex& index : selected) {
      // A selection wholly in hidden columns leaves the map empty and gives empty text, not the
      // whole table.
      if (!table.isColumnHidden(index.column())) cells[index.row()][index.column()] = index.data().toString();
    }
    for (const auto& [row, texts] : cells) {
      QStringList line;
      // Gaps close up: with columns 0 and 2 selected, their texts become neighbours with no empty
      // cell between.
      for (const auto& [column, text] : texts) line << text;
      rows << line;
    }
    return TabSeparatedText(rows);
  }
  QStringList header;
  for (int column : columns) header << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  rows << header;
  for (int row = 0; row < model->rowCount(); ++row) {
    if (table.isRowHidden(row)) continue;
    QStringList line;
    for (int column : columns) line << CellText(*model, row, column);
    rows << line;
  }
  return TabSeparatedText(rows);
}

void CopyOnCtrlC(QWidget* widget, std::function<QString()> text) {
  widget->installEventFilter(new CopyKey(widget, std::move(text)));
}

void EnableTableCopy(QTableView* table) {
  // The captured pointer stays valid because the filter holding it is the table's child.
  CopyOnCtrlC(table, [table] { return TableCopyText(*table); });
}
