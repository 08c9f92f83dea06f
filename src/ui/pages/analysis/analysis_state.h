#pragma once
// What the «Анализ» page shows, kept by the window whether the page exists
// or not: the last completed run's analysis input (with the bending model
// and the elastic modulus it ran with), the accepted diameter as typed, and
// the analysis they give, or the line that says why there is none. The page is built on first sight from it; the report
// and «Экспорт CSV…» read it too. Changed() follows every change.

#include <QObject>
#include <QString>
#include <optional>

#include "analysis/design_analysis.h"
#include "calculation/calculation_record.h"
#include "calculation/design.h"
#include "calculation/run_design.h"

class AnalysisState : public QObject {
  Q_OBJECT

 public:
  explicit AnalysisState(QObject* parent = nullptr);

  // No run to analyse, and the line that says why.
  void ShowNone(const QString& why);
  // A completed run of `design`, analysed with the accepted diameter as
  // typed. `saved`: the result a design file keeps, not a run of now.
  void ShowRun(const kord::Design& design, const kord::DesignOutcome& outcome, bool saved = false);
  // The accepted diameter as typed (the design keeps it); each change
  // analyses again.
  void SetAcceptedText(const QString& text);
  // The decimal separator changed: the settings are read, the numbers
  // written again.
  void FollowDecimalSeparator();

  // The analysis on show; none without a run or while a setting is refused.
  const std::optional<kord::DesignAnalysis>& Analysis() const { return analysis_; }
  bool HasRun() const { return input_.has_value(); }
  // The page's first line: the run analysed, or why there is none.
  QString Heading() const;
  const QString& AcceptedText() const { return acceptedText_; }
  // The bore series' size that an empty accepted diameter stands for.
  QString AcceptedPlaceholder() const;
  // Why the accepted diameter is refused; empty when it is taken.
  const QString& AcceptedRefusal() const { return acceptedRefusal_; }

  // Puts the analysis' tables into a completed run's record, in its
  // separator, or the reason why there are none.
  void Record(kord::CalculationRecord& record) const;

 signals:
  void Changed();
  // The accepted diameter's text changed, by the page or by a design shown.
  void AcceptedTextChanged();

 private:
  void Analyse();

  std::optional<kord::AnalysisInput> input_;
  QString noneText_;
  bool saved_ = false;
  QString acceptedText_;
  QString acceptedRefusal_;
  std::optional<kord::DesignAnalysis> analysis_;
};
