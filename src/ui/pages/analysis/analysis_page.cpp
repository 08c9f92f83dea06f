/*
 * Lays out the analysis page in a scroll area and writes an AnalysisState into it. The constructor
 * builds the widgets once; Render only refills them, at the end of construction and after each
 * Changed signal. Typing goes the other way: the accepted field's text is handed to the state, and
 * the page shows what the state then reports. Captions, tables and row lists are arrays that share
 * one index, the section's value. Without an analysis the results are emptied and hidden, while
 * the heading, the field and its refusal are still brought up to date.
 */
#include "ui/pages/analysis/analysis_page.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "number/errors.h"
#include "number/number_text.h"
#include "ui/common/action_button.h"
#include "ui/common/plots_library.h"
#include "ui/common/texts.h"
#include "ui/common/warning_row.h"
#include "ui/common/whole_table.h"
#include "ui/pages/analysis/analysis_state.h"

namespace {

using kord::AnalysisSection;

// In their order down the page. The curve is left out because its table is of another type and
// comes after the chart. Any other section missing here would leave a null caption and table,
// which the loops over all slots dereference.
constexpr AnalysisSection kTableSections[] = {AnalysisSection::kAccepted, AnalysisSection::kBreakdown,
                                              AnalysisSection::kModulus, AnalysisSection::kSpan,
                                              AnalysisSection::kSensitivity};
// The least the chart and the curve's table get; they grow with the window.
constexpr int kChartHeight = 250;
constexpr int kCurveTableHeight = 200;

// The section's value is the index itself, so the values have to stay within 0 to kSections - 1.
std::size_t IndexOf(AnalysisSection section) { return static_cast<std::size_t>(section); }

// Outside text (a typed value quoted in a refusal) never reads as markup.
QLabel* PlainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

QLabel* CaptionLabel(QWidget* parent) {
  QLabel* caption = PlainLabel(QString(), parent);
  QFont font = caption->font();
  font.setBold(true);
  caption->setFont(font);
  return caption;
}

// An empty refusal hides the label, so that it takes no room under the field; AcceptedRefusal()
// reads that hidden state back.
void ShowRefusal(QLabel* label, const QString& refusal) {
  label->setText(refusal);
  label->setVisible(!refusal.isEmpty());
}

}  // namespace

AnalysisPage::AnalysisPage(AnalysisState& state, QAction* exportAct, QWidget* parent) : QWidget(parent), state_(state) {
  setObjectName(QStringLiteral("AnalysisPage"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  // The content is resized with the view and its wrapping labels adapt to the width; what is still
  // wider has no bar to reach it.
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  outer->addWidget(scroll);

  auto* content = new QWidget(scroll);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);

  heading_ = PlainLabel(QString(), content);
  heading_->setObjectName(QStringLiteral("AnalysisHeading"));
  layout->addWidget(heading_);

  auto* settings = new QFormLayout;
  settings->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  // Adds one settings row and hands the edit and its refusal label back through the reference
  // parameters. The refusal shares the edit's column, so it appears directly below the edit.
  const auto field = [&](const QString& title, QLineEdit*& edit, QLabel*& refusal) {
    edit = new QLineEdit(content);
    refusal = PlainLabel(QString(), content);
    refusal->hide();
    QLabel* label = PlainLabel(title, content);
    label->setWordWrap(false);
    label->setBuddy(edit);
    edit->setAccessibleName(title);
    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    column->addWidget(edit, 0, Qt::AlignLeft);  // a number's width, not the page's
    column->addWidget(refusal);
    settings->addRow(label, column);
  };
  field(ui_texts::kAnalysisAcceptedLabel, accepted_, acceptedRefusal_);
  accepted_->setObjectName(QStringLiteral("AcceptedDiameterEdit"));
  acceptedRefusal_->setObjectName(QStringLiteral("AcceptedDiameterRefusal"));
  layout->addLayout(settings);
  // Set before textChanged is connected below, so this first text is not sent back to the state.
  accepted_->setText(state_.AcceptedText());

  export_ = new QPushButton(content);
  export_->setObjectName(QStringLiteral("ExportCsvBtn"));
  LinkButtonToAction(export_, exportAct);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(export_);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  results_ = new QWidget(content);
  auto* results = new QVBoxLayout(results_);
  results->setContentsMargins(0, 0, 0, 0);
  results->setSpacing(4);
  const QStringList header = {ui_texts::kAnalysisQuantityTitle, ui_texts::kAnalysisValueTitle,
                              ui_texts::kAnalysisUnitTitle};
  for (const AnalysisSection section : kTableSections) {
    const std::size_t i = IndexOf(section);
    captions_[i] = CaptionLabel(results_);
    tables_[i] = new WholeTable(header, results_);
    results->addWidget(captions_[i]);
    results->addWidget(tables_[i]);
    if (section == AnalysisSection::kModulus) {
      modulusNote_ = PlainLabel(QString(), results_);
      modulusNote_->setObjectName(QStringLiteral("BendingNote"));
      results->addWidget(modulusNote_);
    }
  }
  const std::size_t curve = IndexOf(AnalysisSection::kCurve);
  captions_[curve] = CaptionLabel(results_);
  results->addWidget(captions_[curve]);
  QWidget* chart = nullptr;
  try {
    // A failure here leaves chart_ null, which each later use tests first.
    chart_ = Plots().newAnalysisChart(results_);
    chart = chart_->Widget();
  } catch (const kord::Error& e) {  // the tables stay; the chart's place says why it is missing
    chart = PlainLabel(QString::fromStdString(e.Message()), results_);
  }
  chart->setMinimumHeight(kChartHeight);
  results->addWidget(chart, 1);
  results->addWidget(PlainLabel(ui_texts::kAnalysisChartKey, results_));
  QStringList curveHeader;
  for (const std::string& title : kord::CurveHeader()) curveHeader << QString::fromStdString(title);
  auto* curveTable = new QTableWidget(0, static_cast<int>(curveHeader.size()), results_);
  curveTable->setHorizontalHeaderLabels(curveHeader);
  MakeReadOnlyTable(curveTable);
  curveTable->setMinimumHeight(kCurveTableHeight);
  curveTable->setWordWrap(false);
  // The third title is long: the titles wrap, in a header of two lines.
  QHeaderView* titles = curveTable->horizontalHeader();
  titles->setSectionResizeMode(QHeaderView::Stretch);
  titles->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
  const QFontMetrics metrics = titles->fontMetrics();
  const int twoLines = metrics.boundingRect(QRect(0, 0, 1000, 1000), 0, QStringLiteral("X\nX")).height();
  // The header's own height allows for one line of text; replacing that line's height with two
  // keeps the rest of it, such as margins. With a hint of 21, a line of 15 and two lines of 30,
  // the minimum is 21 - 15 + 30 = 36.
  titles->setMinimumHeight(titles->sizeHint().height() - metrics.height() + twoLines);
  // Row heights come from the font, not from the cells; with wrapping off, one line is enough.
  curveTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  curveTable->verticalHeader()->setDefaultSectionSize(curveTable->fontMetrics().lineSpacing() + 6);
  tables_[curve] = curveTable;
  results->addWidget(curveTable, 1);
  // A larger window gives the chart and the curve's table more room; with
  // no analysis shown, the stretch below keeps the settings at the top.
  layout->addWidget(results_, 1);
  layout->addStretch(0);
  scroll->setWidget(content);

  // Only now are all six slots filled: five by the loop above, the last by the curve's table.
  for (QTableWidget* table : tables_) table->setObjectName(QStringLiteral("AnalysisTable"));
  // textChanged fires for setText as well as for typing, so Render's own write also reaches the
  // state, with the text the state has just given.
  connect(accepted_, &QLineEdit::textChanged, this, [this](const QString& text) { state_.SetAcceptedText(text); });
  // The page holds the state by reference, so the state has to outlive it.
  connect(&state_, &AnalysisState::Changed, this, [this] { Render(); });
  // Shows what the state already held before the page was built, for which no Changed signal will
  // come.
  Render();
}

void AnalysisPage::Render() {
  heading_->setText(state_.Heading());
  // A design shown puts its accepted diameter here; the field's own edits
  // come back unchanged and leave the cursor where it is.
  if (accepted_->text() != state_.AcceptedText()) accepted_->setText(state_.AcceptedText());
  accepted_->setPlaceholderText(state_.AcceptedPlaceholder());
  ShowRefusal(acceptedRefusal_, state_.AcceptedRefusal());

  const std::optional<kord::DesignAnalysis>& analysis = state_.Analysis();
  if (!analysis) {
    // Never figures of an old value: the tables go empty, not just hidden.
    for (QTableWidget* table : tables_) FillTable(table, {});
    if (chart_) chart_->ShowNothing();
    results_->hide();
    return;
  }
  const char separator = kord::DecimalSeparator;
  std::array<std::vector<std::vector<std::string>>, kSections> rows;
  std::array<std::vector<int>, kSections> warnings;  // the rows of each table that are
  for (const kord::AnalysisRow& row : kord::AnalysisRows(*analysis, separator)) {
    std::vector<std::vector<std::string>>& table = rows[IndexOf(row.section)];
    // The table's size before the row is added is the row's index: with three rows in place, a
    // warning is noted as row 3, counted from 0.
    if (row.warning) warnings[IndexOf(row.section)].push_back(static_cast<int>(table.size()));
    table.push_back({row.quantity, row.warning ? WarningText(row.value) : row.value, row.unit});
  }
  rows[IndexOf(AnalysisSection::kCurve)] = kord::CurveRows(*analysis, separator);
  for (std::size_t i = 0; i < kSections; ++i) {
    const auto section = static_cast<AnalysisSection>(i);
    captions_[i]->setText(QString::fromStdString(kord::SectionTitle(section, *analysis, separator)));
    tables_[i]->setAccessibleName(captions_[i]->text());  // a screen reader names the table by its caption
    // The curve's table is a plain QTableWidget, so the cast gives null and FillTable fills it
    // instead.
    if (auto* whole = qobject_cast<WholeTable*>(tables_[i])) {
      whole->ShowRows(rows[i]);
    } else {
      FillTable(tables_[i], rows[i]);
    }
    // Marked after the filling, when the noted row numbers exist in the table.
    for (const int row : warnings[i]) MarkWarningRow(tables_[i], row);
  }
  modulusNote_->setText(QString::fromStdString(kord::BendingNote(*analysis, separator)));
  if (chart_) chart_->ShowAnalysis(*analysis);
  results_->show();
}

void AnalysisPage::FollowDecimalSeparator() {
  if (chart_) chart_->FollowDecimalSeparator();
}

QWidget* AnalysisPage::Chart() const { return chart_ ? chart_->Widget() : nullptr; }

QString AnalysisPage::HeadingText() const { return heading_->text(); }

QString AnalysisPage::AcceptedRefusal() const {
  // isHidden() is the label's own flag, so the answer also holds while the page itself is not on
  // screen, when isVisible() would be false.
  return acceptedRefusal_->isHidden() ? QString() : acceptedRefusal_->text();
}

bool AnalysisPage::ShowsAnalysis() const { return !results_->isHidden(); }

QTableWidget* AnalysisPage::Table(AnalysisSection section) const { return tables_[IndexOf(section)]; }

QString AnalysisPage::Caption(AnalysisSection section) const { return captions_[IndexOf(section)]->text(); }

QString AnalysisPage::ModulusNote() const { return modulusNote_->text(); }
