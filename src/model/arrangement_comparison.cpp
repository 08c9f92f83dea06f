/*
 * Runs the quiet bisection for each rear and front index pair by laying that pair over the
 * caller's selections. An Error raised for one pair becomes an unsolved outcome, so the remaining
 * pairs are still tried, and a final sort ranks the results.
 */
#include "model/arrangement_comparison.h"

#include <algorithm>

#include "model/solvers.h"
#include "number/errors.h"

namespace kord {

namespace {

// The caller's bore, method and bending with one arrangement pair of our choosing.
class PairSelections : public CalcSelections {
 public:
  // Holds a reference to `base`, not a copy, so it must not outlive it; SolvePair needs it only
  // for one call.
  PairSelections(const CalcSelections& base, int rear, int front) : base_(base), rear_(rear), front_(front) {}
  int RearArrangementIndex() const override { return rear_; }
  int FrontArrangementIndex() const override { return front_; }
  int InterpolationMethodIndex() const override { return base_.InterpolationMethodIndex(); }
  std::string BoreText() const override { return base_.BoreText(); }
  int BendingModelIndex() const override { return base_.BendingModelIndex(); }
  std::string ElasticModulusText() const override { return base_.ElasticModulusText(); }

 private:
  const CalcSelections& base_;
  int rear_;
  int front_;
};

ArrangementOutcome SolvePair(const CalcSelections& base, int rear, int front, Extended J, Extended Eps) {
  ArrangementOutcome outcome;
  outcome.rear = rear;
  outcome.front = front;
  try {
    outcome.diameter = SolveBisectionQuietly(PairSelections(base, rear, front), J, Eps, &outcome.iterations);
    outcome.solved = true;
  } catch (const Error& e) {
    // The bisection stores its count after each step, so a refusal of the final diameter would
    // otherwise leave a nonzero count on an unsolved pair.
    outcome.iterations = 0;
    outcome.message = e.Message();
  }
  return outcome;
}

}  // namespace

std::vector<ArrangementOutcome> CompareArrangements(const CalcSelections& selections, Extended J, Extended Eps) {
  std::vector<ArrangementOutcome> outcomes;
  outcomes.reserve(kRearArrangementCount * kFrontArrangementCount);
  for (int rear = 0; rear < kRearArrangementCount; ++rear) {
    for (int front = 0; front < kFrontArrangementCount; ++front) {
      outcomes.push_back(SolvePair(selections, rear, front, J, Eps));
    }
  }
  // Stability keeps the loop order for equal diameters and for unsolved pairs, which compare
  // equal: 90, unsolved, 80 becomes 80, 90, unsolved.
  std::stable_sort(outcomes.begin(), outcomes.end(), [](const ArrangementOutcome& a, const ArrangementOutcome& b) {
    if (a.solved != b.solved) return a.solved;
    return a.solved && a.diameter < b.diameter;
  });
  return outcomes;
}

}  // namespace kord
