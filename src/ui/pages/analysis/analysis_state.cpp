/*
 * Keeps the last run's input and the typed accepted diameter, and derives the analysis from the
 * two. Each setter changes its part and then calls Analyse(), which rebuilds the refusal and the
 * analysis and emits Changed(). Heading() and Record() only read that result, so a setter has to
 * store everything before it calls Analyse().
 */
#include "ui/pages/analysis/analysis_state.h"

#include "analysis/analysis_record.h"
#include "analysis/design_analysis.h"
#include "analysis/setting_refusal.h"
#include "number/number_text.h"
#include "ui/common/texts.h"

AnalysisState::AnalysisState(QObject* parent) : QObject(parent), noneText_(ui_texts::kAnalysisNothingYet) {}

void AnalysisState::ShowNone(const QString& why) {
  input_.reset();
  noneText_ = why;
  Analyse();
}

void AnalysisState::ShowRun(const kord::Design& design, const kord::DesignOutcome& outcome, bool saved) {
  saved_ = saved;
  try {
    input_ = kord::AnalysisInputOf(design, outcome);
  } catch (const kord::Error& e) {  // a bearing text that does not parse now, a refused elastic modulus
    input_.reset();
    noneText_ = QString::fromStdString(e.Message());
  }
  Analyse();
}

void AnalysisState::SetAcceptedText(const QString& text) {
  if (text == acceptedText_) return;
  acceptedText_ = text;
  // Emitted before Analyse(), so a slot connected here still sees the old analysis; Changed()
  // follows with the new one.
  emit AcceptedTextChanged();
  Analyse();
}

void AnalysisState::FollowDecimalSeparator() { Analyse(); }

// The refusal is found also without a run; an analysis only with one and
// with the accepted diameter taken, so that no figure shows for a refused
// value.
void AnalysisState::Analyse() {
  kord::AnalysisSettings settings;
  acceptedRefusal_.clear();
  const std::string accepted = acceptedText_.trimmed().toStdString();
  if (!accepted.empty()) {
    // Without a run the bore is passed as 0. ParseNumber is reached only by a text that was not
    // refused.
    if (const auto refusal = kord::AcceptedDiameterRefusal(accepted, input_ ? input_->bore : 0)) {
      acceptedRefusal_ = QString::fromStdString(*refusal);
    } else {
      settings.acceptedDiameter = kord::ParseNumber(accepted);
    }
  }
  // Cleared first, so that no earlier analysis outlives a refusal, a missing run or an exception
  // from AnalyseDesign.
  analysis_.reset();
  if (input_ && acceptedRefusal_.isEmpty()) {
    analysis_ = kord::AnalyseDesign(*input_, settings);
  }
  emit Changed();
}

QString AnalysisState::Heading() const {
  if (!input_) return noneText_;
  return (saved_ ? ui_texts::kAnalysisSavedHeader : ui_texts::kAnalysisHeader)
      .arg(QString::fromStdString(kord::FormatNumber(input_->J)),
           QString::fromStdString(kord::FormatNumber(input_->Eps)));
}

QString AnalysisState::AcceptedPlaceholder() const {
  if (!input_) return {};
  const std::optional<kord::Extended> size = kord::NextBoreSize(input_->diameter);
  return size ? QString::fromStdString(kord::FormatNumber(*size)) : QString();
}

void AnalysisState::Record(kord::CalculationRecord& record) const {
  record.analysis.clear();
  record.analysisReason.clear();
  if (analysis_) {
    record.analysis = kord::RecordedAnalysis(*analysis_, record.decimalSeparator);
  } else {
    // A refusal names its setting itself.
    QString reason = Heading();
    // With a run, Heading() describes that run and gives no reason, so the refusal takes its
    // place.
    if (!acceptedRefusal_.isEmpty()) reason = acceptedRefusal_;
    record.analysisReason = reason.toStdString();
  }
}
