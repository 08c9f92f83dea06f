/*
 * Walks a widget tree and reports the texts that need more pixels than they are given. CutTexts
 * hands the visible widgets to Finder::Visit, which picks a measuring method by class. That method
 * works out the rectangle left for the text, mostly by asking the widget's style, and Fit compares
 * it with the size the font metrics ask for. Table cells go another way: there the delegate's size
 * hint is held against the cell. What does not fit passes through Report into `cut`, which
 * CutTexts returns.
 */
#include "support/text_fit.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <climits>

namespace {

// The widgets' own style options are protected; these make them reachable
// without copying how each widget fills them.
struct ButtonOption : QPushButton {
  using QPushButton::initStyleOption;
};
// The using-declaration republishes the base member, so &RadioOption::initStyleOption is a pointer
// to a member of QRadioButton itself. It can be called on a plain radio button, and no RadioOption
// object is needed. The structs below work the same way.
struct RadioOption : QRadioButton {
  using QRadioButton::initStyleOption;
};
struct CheckOption : QCheckBox {
  using QCheckBox::initStyleOption;
};
struct ComboOption : QComboBox {
  using QComboBox::initStyleOption;
};
struct LineEditOption : QLineEdit {
  using QLineEdit::initStyleOption;
};
struct GroupBoxOption : QGroupBox {
  using QGroupBox::initStyleOption;
};
struct TabOption : QTabBar {
  using QTabBar::initStyleOption;
};
struct HeaderOption : QHeaderView {
  using QHeaderView::initStyleOptionForIndex;
};
struct ViewOption : QTableView {
  using QTableView::initViewItemOption;
};

// The text as drawn: "&&" is one ampersand, a single one marks the mnemonic.
QString Shown(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Skips the marker and keeps the character after it: "Save &As" gives "Save As", "A && B"
    // gives "A & B". An ampersand at the very end has nothing to mark and stays.
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// Measures widgets one at a time and gathers the misfits. It only reads the widgets; `cut` is its
// whole state and grows in the order of the visits.
class Finder {
 public:
  std::vector<std::string> cut;

  void Report(const QWidget* widget, const QString& text, const QSize& need, const QRect& room) {
    QString name = widget->objectName();
    // A widget without a name, such as one Qt creates inside another, is reported under its
    // nearest named ancestor, while the class shown stays its own.
    for (const QWidget* w = widget; name.isEmpty() && w; w = w->parentWidget()) name = w->objectName();
    cut.push_back(QStringLiteral("%1 (%2): «%3» needs %4×%5, has %6×%7")
                      .arg(name, QString::fromLatin1(widget->metaObject()->className()), text)
                      .arg(need.width())
                      .arg(need.height())
                      .arg(room.width())
                      .arg(room.height())
                      .toStdString());
  }

  // One line of text, or wrapped lines when `wrap`, in `room`.
  void Fit(const QWidget* widget, const QFont& font, const QString& text, const QRect& room, bool wrap) {
    // Without this an empty text would still need the font's line height and be reported in a low
    // room.
    if (text.isEmpty()) return;
    const QFontMetrics metrics(font);
    const QString shown = Shown(text);
    QSize need;
    if (wrap) {
      // The width is fixed and the height left practically open, so extra lines show up as height;
      // the width goes over only when something that cannot be broken is wider than the room. Half
      // of INT_MAX leaves space for sums on the rectangle's edges.
      need = metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX / 2), Qt::TextWordWrap, shown).size();
    } else {
      need = QSize(metrics.horizontalAdvance(shown), metrics.height());
    }
    // One dimension too small is enough. An exact fit passes: 60 pixels of text in 60 are whole,
    // 61 are cut.
    if (need.width() > room.width() || need.height() > room.height()) Report(widget, text, need, room);
  }

  void Label(const QLabel* label) {
    // Text declared as rich is left out, because its tags would be measured as if they were drawn.
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return;
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    // The indent is taken off the left side only. Contents of 100×20 with a margin of 2 leave
    // 96×16, and an indent of 5 then leaves 91×16. A negative indent, Qt's default, takes nothing
    // off here.
    if (label->indent() > 0) room.adjust(label->indent(), 0, 0, 0);
    Fit(label, label->font(), label->text(), room, label->wordWrap());
  }

  void Button(const QAbstractButton* button) {
    if (button->text().isEmpty()) return;
    QStyle* style = button->style();
    QRect room;
    int iconRoom = 0;
    // The style keeps a separate contents rectangle for each kind of button; for radio buttons and
    // check boxes it leaves out the indicator. Other buttons have no such branch and are measured
    // against their plain contents rectangle.
    if (const auto* radio = qobject_cast<const QRadioButton*>(button)) {
      QStyleOptionButton option;
      (radio->*(&RadioOption::initStyleOption))(&option);
      room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    } else if (const auto* check = qobject_cast<const QCheckBox*>(button)) {
      QStyleOptionButton option;
      (check->*(&CheckOption::initStyleOption))(&option);
      room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    } else if (const auto* push = qobject_cast<const QPushButton*>(button)) {
      QStyleOptionButton option;
      (push->*(&ButtonOption::initStyleOption))(&option);
      room = style->subElementRect(QStyle::SE_PushButtonContents, &option, push);
      // Icon and text share the contents rectangle, so the icon's width and a gap of 4 come off
      // the left: a 16 pixel icon leaves 80 of 100.
      if (!option.icon.isNull()) iconRoom = option.iconSize.width() + 4;
    } else {
      room = button->contentsRect();
    }
    room.adjust(iconRoom, 0, 0, 0);
    Fit(button, button->font(), button->text(), room, false);
  }

  void Tabs(const QTabBar* bar) {
    for (int i = 0; i < bar->count(); ++i) {
      if (!bar->isTabVisible(i)) continue;
      QStyleOptionTab option;
      (bar->*(&TabOption::initStyleOption))(&option, i);
      // The text after elision is what shows: measure the tab's own text.
      option.text = bar->tabText(i);
      QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
      // An empty rectangle measures 0×0, so Fit reports the caption of a tab that lies even partly
      // outside the bar, however wide its own text rectangle is.
      if (!bar->rect().contains(bar->tabRect(i))) room = QRect();  // past the bar's end
      Fit(bar, bar->font(), bar->tabText(i), room, false);
    }
  }

  void GroupBox(const QGroupBox* box) {
    if (box->title().isEmpty()) return;
    QStyleOptionGroupBox option;
    (box->*(&GroupBoxOption::initStyleOption))(&option);
    QRect room = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The style may place the label beyond the box, where it is clipped. A label of 120 pixels
    // starting at 10 in a box 100 wide has only 90 to show in.
    if (!box->rect().contains(room)) room = room.intersected(box->rect());
    Fit(box, box->font(), box->title(), room, false);
  }

  void Combo(const QComboBox* combo) {
    if (combo->isEditable()) return;  // its line edit shows the text
    QStyleOptionComboBox option;
    (combo->*(&ComboOption::initStyleOption))(&option);
    QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    if (!option.currentIcon.isNull()) room.adjust(option.iconSize.width() + 4, 0, 0, 0);
    // Only the current entry is measured; longer entries in the list do not count.
    Fit(combo, combo->font(), combo->currentText(), room, false);
  }

  void LineEdit(const QLineEdit* edit) {
    // The placeholder is on show only while the field is empty. Otherwise displayText() is what is
    // drawn, which differs from text() under a password echo mode.
    const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->displayText();
    QStyleOptionFrame option;
    (edit->*(&LineEditOption::initStyleOption))(&option);
    // As QLineEdit lays its text out: inside the style's contents, less the
    // text margins and two pixels each side, one for the cursor.
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // Takes five pixels off the width in all: contents of 100 with no text margins leave 95.
    room = room.marginsRemoved(edit->textMargins()).adjusted(2, 0, -3, 0);
    Fit(edit, edit->font(), text, room, false);
  }

  void Header(const QHeaderView* header) {
    const QAbstractItemModel* model = header->model();
    if (!model) return;
    for (int section = 0; section < header->count(); ++section) {
      if (header->isSectionHidden(section)) continue;
      QStyleOptionHeader option;
      (header->*(&HeaderOption::initStyleOptionForIndex))(&option, section);
      const int position = header->sectionViewportPosition(section);
      const int size = header->sectionSize(section);
      // The style needs the whole section as its starting rectangle: the section's size along the
      // header, the header's full thickness across it.
      option.rect = header->orientation() == Qt::Horizontal ? QRect(position, 0, size, header->height())
                                                            : QRect(0, position, header->width(), size);
      // The caption is read from the model again, so that a text already shortened in the option
      // is not the one measured.
      option.text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
      const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
      // Word wrap travels as a flag among the alignment bits; with it set, the caption may use as
      // many lines as the section's height holds.
      Fit(header, header->font(), option.text, room, (option.textAlignment & Qt::TextWordWrap) != 0);
    }
  }

  // A cell needs what its delegate asks for at the cell's width.
  void Table(const QTableView* table) {
    const QAbstractItemModel* model = table->model();
    if (!model) return;
    for (int row = 0; row < model->rowCount(); ++row) {
      if (table->isRowHidden(row)) continue;
      for (int column = 0; column < model->columnCount(); ++column) {
        if (table->isColumnHidden(column)) continue;
        const QModelIndex index = model->index(row, column);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty()) continue;
        QStyleOptionViewItem option;
        (table->*(&ViewOption::initViewItemOption))(&option);
        // Must be set before the size hint is asked for, since a wrapping delegate derives the
        // height from this width. A hint of 80×34 for a cell of 80×20 is then reported for its
        // height.
        option.rect = table->visualRect(index);
        const QSize need = table->itemDelegateForIndex(index)->sizeHint(option, index);
        if (need.width() > option.rect.width() || need.height() > option.rect.height()) {
          Report(table, text, need, option.rect);
        }
      }
    }
  }

  // The tests are independent, not a chain; a widget of none of these classes passes through
  // unmeasured.
  void Visit(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) Label(label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) Button(button);
    if (const auto* bar = qobject_cast<const QTabBar*>(widget)) Tabs(bar);
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) GroupBox(box);
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) Combo(combo);
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) LineEdit(edit);
    if (const auto* header = qobject_cast<const QHeaderView*>(widget)) Header(header);
    if (const auto* table = qobject_cast<const QTableView*>(widget)) Table(table);
  }
};

}  // namespace

std::vector<std::string> CutTexts(QWidget* root) {
  Finder finder;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  // findChildren returns descendants at every depth but not the root itself.
  widgets.prepend(root);
  for (const QWidget* widget : widgets) {
    // A widget counts as visible only when its ancestors are too. The window must therefore be
    // shown first, and pages behind the current tab are skipped; a window never shown gives an
    // empty result.
    if (widget->isVisible()) finder.Visit(widget);
  }
  return finder.cut;
}
