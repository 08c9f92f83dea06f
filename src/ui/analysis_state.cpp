/*
 * Derives one analysis, or the reasons for having none, from the latest run's input and two
 * settings kept as typed text. Each change of run, setting or decimal separator goes through
 * Analyse, which recomputes everything and then emits Changed. Heading, AcceptedPlaceholder and
 * Record only read what is stored, so a listener can call them as soon as the signal arrives.
 */
#include "ui/analysis_state.h"

#include "analysis/analysis_record.h"
#include "number/number_text.h"
#include "ui/texts.h"

// Nothing is analysed or emitted here; the first result comes with the first call that reaches
// Analyse.
AnalysisState::AnalysisState(QObject* parent)
    : QObject(parent), noneText_(ui_texts::kAnalysisNothingYet), modulusText_(ui_texts::kAnalysisModulusDefault) {}

void AnalysisState::ShowNone(const QString& why) {
  input_.reset();
  noneText_ = why;
  Analyse();
}

void AnalysisState::ShowRun(const kord::Design& design, const kord::DesignOutcome& outcome) {
  try {
    input_ = kord::AnalysisInputOf(design, outcome);
  } catch (const kord::Error& e) {  // a bearing text that the run read and now does not parse
    // The previous run's input goes too, or its figures would stand in for the run that could not
    // be read.
    input_.reset();
    noneText_ = QString::fromStdString(e.Message());
  }
  Analyse();
}

void AnalysisState::SetAcceptedText(const QString& text) {
  // An unchanged text emits nothing, which also ends the loop if a listener of Changed writes the
  // same text back.
  if (text == acceptedText_) return;
  acceptedText_ = text;
  Analyse();
}

void AnalysisState::SetModulusText(const QString& text) {
  if (text == modulusText_) return;
  modulusText_ = text;
  Analyse();
}

// The texts themselves are unchanged, so the setters would return early; going straight to Analyse
// parses them again and makes listeners fetch newly formatted numbers.
void AnalysisState::FollowDecimalSeparator() { Analyse(); }

// Every refusal is found, also without a run; an analysis only with one and
// with both settings taken, so that no figure shows for a refused value.
void AnalysisState::Analyse() {
  kord::AnalysisSettings settings;
  acceptedRefusal_.clear();
  modulusRefusal_.clear();
  const std::string accepted = acceptedText_.trimmed().toStdString();
  try {
    // An empty text is no refusal: the setting keeps its default. Without a run the bore is passed
    // as 0.
    if (!accepted.empty()) settings.acceptedDiameter = kord::ParseAcceptedDiameter(accepted, input_ ? input_->bore : 0);
  } catch (const kord::Error& e) {
    acceptedRefusal_ = QString::fromStdString(e.Message());
  }
  try {
    settings.elasticModulus = kord::ParseElasticModulus(modulusText_.trimmed().toStdString());
  } catch (const kord::Error& e) {
    modulusRefusal_ = QString::fromStdString(e.Message());
  }
  // Cleared before the test, so a refusal never leaves the previous analysis behind.
  analysis_.reset();
  if (input_ && acceptedRefusal_.isEmpty() && modulusRefusal_.isEmpty()) {
    analysis_ = kord::AnalyseDesign(*input_, settings);
  }
  emit Changed();
}

QString AnalysisState::Heading() const {
  if (!input_) return noneText_;
  return ui_texts::kAnalysisHeader.arg(QString::fromStdString(kord::FormatNumber(input_->J)),
                                       QString::fromStdString(kord::FormatNumber(input_->Eps)));
}

QString AnalysisState::AcceptedPlaceholder() const {
  if (!input_) return {};
  const std::optional<kord::Extended> size = kord::NextBoreSize(input_->diameter);
  return size ? QString::fromStdString(kord::FormatNumber(*size)) : QString();
}

void AnalysisState::Record(kord::CalculationRecord& record) const {
  // Both fields are emptied first, so a reused record ends with either an analysis or a reason,
  // not a mix of old and new.
  record.analysis.clear();
  record.analysisReason.clear();
  if (analysis_) {
    // Uses the separator stored in the record, which need not be the current one.
    record.analysis = kord::RecordedAnalysis(*analysis_, record.decimalSeparator);
  } else {
    // The field's name tells which setting: a number's refusal does not.
    QString reason = Heading();
    if (!acceptedRefusal_.isEmpty())
      reason = ui_texts::kAnalysisAcceptedLabel + QStringLiteral(": ") + acceptedRefusal_;
    // Tested last, so when both settings are refused the modulus reason is the one recorded;
    // either refusal replaces the heading.
    if (!modulusRefusal_.isEmpty()) reason = ui_texts::kAnalysisModulusLabel + QStringLiteral(": ") + modulusRefusal_;
    record.analysisReason = reason.toStdString();
  }
}
