/*
 * Gathers the texts of a widget tree into one flat list, and searches such lists. ShownTexts
 * passes the root and its descendants to Collector::Widget, which reads the common properties and
 * then those of the widget's class, going on to item models and charts where there are any.
 * Actions are gathered in a second pass. Every text enters the list through Add, and a text
 * reachable by two ways can be listed twice. CyrillicTexts and Shows work on the finished list
 * alone.
 */
#include "support/window_texts.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSeries>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTextEdit>
#include <QWindow>
#include <algorithm>

namespace {

// Appends to a list owned by the caller, which must outlive the collector.
class Collector {
 public:
  explicit Collector(std::vector<ShownText>& texts) : texts_(texts) {}

  // Empty texts are dropped here, so callers can offer a property without checking it. The entry
  // keeps a bare pointer to the object and is good for looking at it only while that object lives.
  void Add(const QObject& object, const char* what, const QString& text) {
    if (text.isEmpty()) return;
    texts_.push_back({&object,
                      QStringLiteral("%1 %2 %3")
                          .arg(QString::fromLatin1(object.metaObject()->className()), object.objectName(),
                               QString::fromLatin1(what)),
                      text});
  }

  void Widget(const QWidget& widget) {
    Add(widget, "window title", widget.windowTitle());
    // As the window system shows it: the modified mark in place of "[*]".
    if (widget.isWindow() && widget.windowHandle()) Add(widget, "shown title", widget.windowHandle()->title());
    Add(widget, "tooltip", widget.toolTip());
    Add(widget, "status tip", widget.statusTip());
    Add(widget, "what's this", widget.whatsThis());
    Add(widget, "accessible name", widget.accessibleName());
    Add(widget, "accessible description", widget.accessibleDescription());
    // Texts are stored as set, with mnemonic ampersands and any markup still in them.
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) Add(widget, "text", label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) Add(widget, "text", button->text());
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) Add(widget, "title", box->title());
    if (const auto* menu = qobject_cast<const QMenu*>(&widget)) Add(widget, "title", menu->title());
    if (const auto* field = qobject_cast<const QLineEdit*>(&widget)) {
      Add(widget, "text", field->text());
      Add(widget, "placeholder", field->placeholderText());
    }
    if (const auto* edit = qobject_cast<const QTextEdit*>(&widget)) Add(widget, "text", edit->toPlainText());
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(&widget)) Add(widget, "text", edit->toPlainText());
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget)) {
      // Read from the tab widget, so captions of pages not on show are included.
      for (int i = 0; i < tabs->count(); ++i) {
        Add(widget, "tab caption", tabs->tabText(i));
        Add(widget, "tab tooltip", tabs->tabToolTip(i));
      }
    }
    // A table's headers are views of the table's own model: read once, by the table.
    const auto* view = qobject_cast<const QAbstractItemView*>(&widget);
    if (view && !qobject_cast<const QHeaderView*>(&widget)) Model(widget, view->model());
    // A drop-down list's items live in a model the list does not show as a view child.
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) Model(widget, list->model());
    if (const auto* view = qobject_cast<const QChartView*>(&widget)) Chart(widget, *view);
  }

  // Reads headers and cells straight from the model, so rows scrolled away or hidden in the view
  // count too. A model of 2 rows and 3 columns gives 5 header sections and 6 cells, each asked for
  // its text and tooltip. Only top-level rows are walked, not the children of a tree.
  void Model(const QObject& owner, const QAbstractItemModel* model) {
    if (!model) return;
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
      const int count = orientation == Qt::Horizontal ? model->columnCount() : model->rowCount();
      for (int section = 0; section < count; ++section) {
        Add(owner, "header", model->headerData(section, orientation, Qt::DisplayRole).toString());
        Add(owner, "header tooltip", model->headerData(section, orientation, Qt::ToolTipRole).toString());
      }
    }
    for (int row = 0; row < model->rowCount(); ++row) {
      for (int column = 0; column < model->columnCount(); ++column) {
        const QModelIndex index = model->index(row, column);
        Add(owner, "item", model->data(index, Qt::DisplayRole).toString());
        Add(owner, "item tooltip", model->data(index, Qt::ToolTipRole).toString());
        Add(owner, "item accessible text", model->data(index, Qt::AccessibleTextRole).toString());
      }
    }
  }

  // Reads the chart's own properties first, then the text items in the scene, which also catches
  // captions drawn there by hand. A title can thus appear under both "chart title" and "chart
  // text".
  void Chart(const QWidget& owner, const QChartView& view) {
    if (const QChart* chart = view.chart()) {
      Add(owner, "chart title", chart->title());
      for (const QAbstractAxis* axis : chart->axes()) Add(owner, "axis title", axis->titleText());
      for (const QAbstractSeries* series : chart->series()) Add(owner, "series name", series->name());
    }
    if (!view.scene()) return;
    for (const QGraphicsItem* item : view.scene()->items()) {
      // Graphics items in general are not QObjects, so qobject_cast cannot be used on them. The
      // two text classes are unrelated to each other and need a test each.
      if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) {
        Add(owner, "chart text", simple->text());
      } else if (const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item)) {
        Add(owner, "chart text", rich->toPlainText());
      }
    }
  }

  void Action(const QAction& action) {
    Add(action, "text", action.text());
    // Qt makes a tooltip from the action's text when none is set, so an action usually yields both
    // entries.
    Add(action, "tooltip", action.toolTip());
    Add(action, "status tip", action.statusTip());
    Add(action, "what's this", action.whatsThis());
  }

 private:
  std::vector<ShownText>& texts_;
};

}  // namespace

std::vector<ShownText> ShownTexts(const QWidget& root) {
  std::vector<ShownText> texts;
  Collector collector(texts);
  collector.Widget(root);
  for (const QWidget* widget : root.findChildren<QWidget*>()) collector.Widget(*widget);
  // A widget's actions need not be its children: a menu shows the window's.
  QSet<const QAction*> actions;
  // The set keeps an action that is both a child and attached to several widgets from being read
  // more than once. Its order is unspecified, so the order of the action entries in the result is
  // too.
  for (const QAction* action : root.findChildren<QAction*>()) actions.insert(action);
  for (const QWidget* widget : root.findChildren<QWidget*>()) {
    for (const QAction* action : widget->actions()) actions.insert(action);
  }
  for (const QAction* action : actions) collector.Action(*action);
  return texts;
}

QStringList CyrillicTexts(const std::vector<ShownText>& texts) {
  // The range is Unicode's basic Cyrillic block. One such letter is enough, so a mixed text like
  // "Stop Б" is found. Built once and reused by later calls.
  static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  QStringList found;
  for (const ShownText& shown : texts) {
    if (shown.text.contains(cyrillic)) found << shown.where + QStringLiteral(": ") + shown.text;
  }
  return found;
}

// The whole text must match, case and ampersands included: "&Open" does not count as "Open".
bool Shows(const std::vector<ShownText>& texts, const QString& text) {
  return std::any_of(texts.begin(), texts.end(), [&](const ShownText& shown) { return shown.text == text; });
}
