#pragma once
// The «Анализ» page: why the last completed run's diameter is what it is and
// what would change it. The accepted diameter (empty for the bore series'
// size), the tables of sections 1 to 6 in the core's words and formats, a
// row that is not met marked in words and colour, the stiffness-diameter chart and the
// button of «Экспорт CSV…». It shows an AnalysisState, which the window
// keeps; the window builds the page the first time it is shown.

#include <QWidget>
#include <array>

#include "analysis/analysis_rows.h"

class AnalysisPlot;
class AnalysisState;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class WholeTable;

class AnalysisPage : public QWidget {
  Q_OBJECT

 public:
  AnalysisPage(AnalysisState& state, QAction* exportAct, QWidget* parent = nullptr);

  // Writes the numbers again after the decimal separator changed.
  void FollowDecimalSeparator();

  // What the page shows, for the window's tests.
  QString HeadingText() const;
  QLineEdit* AcceptedField() const { return accepted_; }
  // The accepted diameter's refusal; empty while it is taken.
  QString AcceptedRefusal() const;
  bool ShowsAnalysis() const;
  // The table of a section, the curve's for AnalysisSection::kCurve.
  QTableWidget* Table(kord::AnalysisSection section) const;
  QString Caption(kord::AnalysisSection section) const;
  QString ModulusNote() const;
  // The chart of the stiffness-diameter curve; none when the plots library
  // could not be opened, and a line in its place says why.
  QWidget* Chart() const;
  QPushButton* ExportButton() const { return export_; }

 private:
  void Render();

  static constexpr std::size_t kSections = 6;
  AnalysisState& state_;
  QLabel* heading_ = nullptr;
  QLineEdit* accepted_ = nullptr;
  QLabel* acceptedRefusal_ = nullptr;
  QPushButton* export_ = nullptr;
  QWidget* results_ = nullptr;  // the tables and the chart, shown with an analysis
  std::array<QLabel*, kSections> captions_{};
  std::array<QTableWidget*, kSections> tables_{};
  QLabel* modulusNote_ = nullptr;
  AnalysisPlot* chart_ = nullptr;
};
