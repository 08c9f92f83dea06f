/*
 * Gathers a finished run into one flat record, with list indices turned into the captions the
 * caller supplies. Result texts and most selections come from the outcome, while the solver and
 * the bearing stiffness texts come from the design. The supports, the captions and the marking of
 * comparison rows all rest on the same end-of-run selections, so they agree with each other.
 */
#include "calculation/record_of_run.h"

#include "calculation/comparison_rows.h"
#include "io/bearing_table_loader.h"
#include "model/bearing_table.h"
#include "number/number_text.h"

namespace kord {
namespace {

RecordedSupport SupportOf(Support which, int index, const std::vector<std::string>& names) {
  RecordedSupport recorded;
  recorded.listIndex = index;
  recorded.name = CaptionOf(names, index);
  const Arrangement arrangement = SupportArrangement(which, index);
  recorded.bearingType = arrangement.bearingType;
  recorded.bearingCount = arrangement.count;
  return recorded;
}

}  // namespace

// An index outside the list gives its one-based number instead of failing: index 4 in a list of
// three names becomes "5".
std::string CaptionOf(const std::vector<std::string>& names, int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < names.size()) return names[static_cast<std::size_t>(index)];
  return IntToStr(index + 1);
}

CalculationRecord RecordOfRun(const Design& design, const DesignOutcome& outcome, const RecordCaptions& captions,
                              std::chrono::system_clock::time_point completedAt) {
  CalculationRecord record;
  record.completedAt = completedAt;
  record.decimalSeparator = DecimalSeparator;
  record.stiffness = outcome.stiffnessText;
  record.precision = outcome.precisionText;

  // The selections are read at every step: the record holds those of the
  // run's end, and says when they differ from its start.
  const RunSelectionsSeen& end = outcome.selectionsAtEnd;
  record.selectionsChangedDuringRun = outcome.selectionsAtStart != end;
  record.rear = SupportOf(Support::Rear, end.rear, captions.rearNames);
  record.front = SupportOf(Support::Front, end.front, captions.frontNames);
  record.boreText = end.bore;
  record.method = end.method;
  // A negative index leaves the name empty; without this test CaptionOf would turn -1 into "0".
  record.methodName = end.method >= 0 ? CaptionOf(captions.methodNames, end.method) : std::string();
  record.solverName = design.solver >= 0 ? CaptionOf(captions.solverNames, design.solver) : std::string();
  record.bendingName = end.bending >= 0 ? CaptionOf(captions.bendingNames, end.bending) : std::string();
  record.elasticModulus = end.elasticModulus;

  for (std::size_t type = 0; type < 3; ++type) {
    RecordedBearingType& bearing = record.bearings[type];
    bearing.title = captions.bearingTitles[type];
    for (std::size_t column = 0; column < 3; ++column) {
      bearing.diameters[column] = IntToStr(kSampleDiameterStep * static_cast<int>(column + 1));
      // The design keeps the three types one after another in a flat array, three columns each:
      // type 2, column 1 reads element 7. The diameter beside it is the step times column + 1, so
      // the columns stand for one, two and three steps.
      bearing.stiffness[column] = design.bearings[3 * type + column];
    }
  }

  record.diameter = outcome.diameterText;
  record.diameterValue = outcome.diameter;
  record.iterations = outcome.iterationsText;
  // Without a tabulation in the outcome the record keeps its default one.
  if (outcome.tabulation) record.tabulation = *outcome.tabulation;

  // The rows of «Сравнение» as the page words them.
  for (ComparisonRow& row : ComparisonRows(outcome.comparison, captions.rearNames, captions.frontNames)) {
    RecordedComparisonRow recorded;
    recorded.rear = std::move(row.rear);
    recorded.front = std::move(row.front);
    recorded.solved = row.pair.solved;
    recorded.diameter = std::move(row.diameter);
    recorded.iterations = std::move(row.iterations);
    recorded.reason = std::move(row.reason);
    // Marks the row whose two indices both equal the run's final supports. Indices are compared,
    // not captions, so equal names cannot mark a wrong row.
    recorded.runPair = row.pair.rear == end.rear && row.pair.front == end.front;
    record.comparison.push_back(std::move(recorded));
  }
  return record;
}

}  // namespace kord
