/*
 * Fills a table with the outcomes of a comparison and keeps one pair marked in it. ShowComparison
 * turns the outcomes into rows_, and table rows follow its order, so one row number serves both:
 * the activation handler reads the pair to emit from it, and MarkPair finds the row to mark.
 * SetArrangementNames has to come before ShowComparison, which makes the row texts from the names.
 * The marked pair is kept apart from the rows and applied again after each filling.
 */
#include "ui/pages/comparison/comparison_page.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "calculation/comparison_rows.h"
#include "number/number_text.h"
#include "ui/common/table_copy.h"
#include "ui/common/texts.h"

namespace {

// The order has to match kord::ComparisonColumnTitles(), whose titles are assigned by position;
// kColumnCount stays last so that it equals the number of columns, 4.
enum Column { kRear, kFront, kDiameter, kIterations, kColumnCount };

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // These replace the default flags, which include editing and dragging; a cell can still be
  // selected, and so activated.
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

}  // namespace

ComparisonPage::ComparisonPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);

  header_ = new QLabel(ui_texts::kComparisonNothingYet, this);
  header_->setObjectName(QStringLiteral("ComparisonHeader"));
  header_->setWordWrap(true);
  note_ = new QLabel(QString::fromStdString(kord::ComparisonNote()), this);
  note_->setObjectName(QStringLiteral("ComparisonNote"));
  note_->setWordWrap(true);
  note_->hide();

  table_ = new QTableWidget(0, kColumnCount, this);
  table_->setObjectName(QStringLiteral("ComparisonGrid"));
  table_->setAccessibleName(ui_texts::kComparisonAccessibleName);
  QStringList titles;
  for (const std::string& title : kord::ComparisonColumnTitles()) titles << QString::fromStdString(title);
  table_->setHorizontalHeaderLabels(titles);
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setTabKeyNavigation(false);  // Tab leaves the table, arrows move in it
  // A row without a diameter shows the whole reason, wrapped, so rows take
  // the height of their text.
  table_->setWordWrap(true);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The pairs and the count as wide as their texts; the diameter, or a
  // row's reason, has the rest.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(kDiameter, QHeaderView::Stretch);
  table_->hide();
  EnableTableCopy(table_);

  layout->addWidget(header_);
  layout->addWidget(note_);
  layout->addWidget(table_, 1);
  // While the table is hidden this spacer takes the spare height and keeps the header at the top;
  // once shown, the table takes it through its stretch of 1.
  layout->addStretch(0);

  // Enter and a double click both activate a row.
  connect(table_, &QTableWidget::activated, this, [this](const QModelIndex& index) {
    const int row = index.row();
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    const kord::ArrangementOutcome& pair = rows_[static_cast<std::size_t>(row)].pair;
    emit PairChosen(pair.rear, pair.front);
  });
}

// Rows already in the table keep their old names until the next ShowComparison.
void ComparisonPage::SetArrangementNames(const QStringList& rear, const QStringList& front) {
  rearNames_.clear();
  frontNames_.clear();
  for (const QString& name : rear) rearNames_.push_back(name.toStdString());
  for (const QString& name : front) frontNames_.push_back(name.toStdString());
}

void ComparisonPage::ShowComparison(const std::vector<kord::ArrangementOutcome>& outcomes, const QString& stiffness,
                                    const QString& precision) {
  rows_ = kord::ComparisonRows(outcomes, rearNames_, frontNames_);
  header_->setText(ui_texts::kComparisonHeader.arg(
      QString::fromStdString(kord::ComparisonConditions(stiffness.toStdString(), precision.toStdString()))));
  note_->show();

  // A row that failed last time may be solved now; its old span would cover the iteration count.
  table_->clearSpans();
  table_->setRowCount(static_cast<int>(rows_.size()));
  for (int row = 0; row < table_->rowCount(); ++row) {
    const kord::ComparisonRow& words = rows_[static_cast<std::size_t>(row)];
    table_->setItem(row, kRear, Cell(QString::fromStdString(words.rear)));
    table_->setItem(row, kFront, Cell(QString::fromStdString(words.front)));
    if (words.pair.solved) {
      table_->setItem(row, kDiameter, Cell(QString::fromStdString(words.diameter)));
      table_->setItem(row, kIterations, Cell(QString::fromStdString(words.iterations)));
    } else {
      // The reason takes the room of both the diameter and the count.
      QTableWidgetItem* reason = Cell(QString::fromStdString(words.reason));
      table_->setItem(row, kDiameter, reason);
      // Lies hidden under the span, and replaces a count left by an earlier comparison.
      table_->setItem(row, kIterations, Cell(QString()));
      table_->setSpan(row, kDiameter, 1, 2);
    }
  }
  table_->show();

  // Each cell is a new, unmarked item by now, and the old index may lie beyond the last row, so it
  // is dropped before the remembered pair is marked again.
  markedRow_ = -1;
  MarkPair(markedRear_, markedFront_);
}

// With no row for the pair, nothing is marked, but the pair is still remembered for the next
// comparison.
void ComparisonPage::MarkPair(int rear, int front) {
  markedRear_ = rear;
  markedFront_ = front;
  if (markedRow_ >= 0) SetRowMarked(markedRow_, false);
  markedRow_ = -1;
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (rows_[row].pair.rear == rear && rows_[row].pair.front == front) {
      markedRow_ = static_cast<int>(row);
      SetRowMarked(markedRow_, true);
    }
  }
}

void ComparisonPage::SetRowMarked(int row, bool marked) {
  for (int column = 0; column < kColumnCount; ++column) {
    QTableWidgetItem* item = table_->item(row, column);
    if (!item) continue;
    QFont font = item->font();
    font.setBold(marked);
    item->setFont(font);
    // Heard by a screen reader beside the cell's text.
    item->setData(Qt::AccessibleDescriptionRole, marked ? ui_texts::kComparisonMarkedPair : QString());
  }
  QTableWidgetItem* first = table_->item(row, kRear);
  if (first) first->setIcon(marked ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
}

QString ComparisonPage::HeaderText() const { return header_->text(); }

// Asks whether the table itself was hidden; isVisible() would also be false while the page is off
// screen.
bool ComparisonPage::HasTable() const { return !table_->isHidden(); }
