#include "analysis/design_analysis.h"
#include "io/bearing_table_loader.h"
#include "model/bending_model.h"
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
  input.bending = outcome.selectionsAtEnd.bending;
  input.elasticModulus = ElasticModulusOf(outcome.selectionsAtEnd.elasticModulus);
  return input;
}

}  // namespace kord
