#pragma once
// A design: every input of one calculation as plain data, exactly as the
// user typed or chose it. The window builds one from its controls; a batch
// or a test writes one by hand. Texts stay texts: they become numbers only
// when the run parses them, as the window always did.

#include <string>

#include "io/bearing_file.h"
#include "model/bending_model.h"
#include "model/calc_selections.h"
#include "model/solvers.h"

namespace kord {

// Design{} is the start-up design: what the window shows when it starts and
// after «Новый», and what the command line calculates without a design file.
// A new input has its row in design_fields.h as well.
struct Design {
  std::string stiffness;    // J, daN/um
  std::string precision;    // Eps
  int rear = 2;             // index in the rear support list: "3"
  int front = 3;            // index in the front support list: "3"
  std::string bore = "0";   // the bore list's text, mm
  int method = kLagrange;   // an InterpolationMethod
  int solver = kBisection;  // a Solver
  // Per-bearing stiffness of types 1 to 3 at 50, 100 and 150 mm, as the
  // data file's lines are numbered (bearing_file.h).
  BearingFileLines bearings;
  int bending = kMethodBending;           // a BendingModel
  std::string elasticModulus = "210000";  // E, MPa: steel's
  // The diameter the engineer accepted for the spindle, mm, as typed on
  // «Анализ»; empty: the bore series' size next to the one found.
  std::string acceptedDiameter;

  bool operator==(const Design&) const = default;
};

// The design's own selections, fixed for the whole run: what a batch
// calculates with. The window hands the run its live controls instead.
class DesignSelections : public CalcSelections {
 public:
  explicit DesignSelections(const Design& design) : design_(design) {}
  int RearArrangementIndex() const override { return design_.rear; }
  int FrontArrangementIndex() const override { return design_.front; }
  int InterpolationMethodIndex() const override { return design_.method; }
  std::string BoreText() const override { return design_.bore; }
  int BendingModelIndex() const override { return design_.bending; }
  std::string ElasticModulusText() const override { return design_.elasticModulus; }

 private:
  const Design& design_;
};

}  // namespace kord
