#include <cmath>

#include "analysis/analysis_texts.h"
#include "analysis/design_analysis.h"
#include "io/bearing_table_loader.h"
#include "model/solver_errors.h"
#include "number/number_text.h"

namespace kord {

AnalysisInput AnalysisInputOf(const Design& design, const DesignOutcome& outcome) {
  AnalysisInput input;
  input.bearings = BearingTableOf(design.bearings);
  input.rear = outcome.selectionsAtEnd.rear;
  input.front = outcome.selectionsAtEnd.front;
  input.method = outcome.selectionsAtEnd.method;
  // As the equation reads the bore: a text that is not a number is no bore.
  try {
    input.bore = ParseNumber(outcome.selectionsAtEnd.bore);
  } catch (const Error&) {
    input.bore = 0;
  }
  input.J = outcome.J;
  input.Eps = outcome.Eps;
  input.diameter = outcome.diameter;
  return input;
}

Extended ParseAcceptedDiameter(const std::string& text, Extended bore) {
  const Extended value = ParseNumber(text);
  if (!(value > 0)) throw Error(analysis_texts::Translated(analysis_texts::kAcceptedNotPositive));
  if (!WiderThanBore(value, bore)) {
    throw Error(analysis_texts::Translated(analysis_texts::kAcceptedWithinBore, FormatNumber(std::fabs(bore))));
  }
  return value;
}

Extended ParseElasticModulus(const std::string& text) {
  const Extended value = ParseNumber(text);
  if (!(value > 0)) throw Error(analysis_texts::Translated(analysis_texts::kModulusNotPositive));
  return value;
}

}  // namespace kord
